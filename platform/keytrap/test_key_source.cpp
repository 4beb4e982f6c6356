// platform/keytrap test source.
#include "platform/keytrap/test_key_source.h"

#include <mutex>

namespace nivora::keytrap {

struct TestKeySource::State {
    std::mutex mutex;
    KeyHandler handler;
};

TestKeySource::TestKeySource() : state_(std::make_shared<State>()) {}

std::string TestKeySource::Describe() const {
    return "test source";
}

bool TestKeySource::Start(KeyHandler handler) {
    std::lock_guard lock(state_->mutex);
    state_->handler = std::move(handler);
    return true;
}

void TestKeySource::Stop() {
    std::lock_guard lock(state_->mutex);
    state_->handler = nullptr;
}

bool TestKeySource::started() const {
    std::lock_guard lock(state_->mutex);
    return static_cast<bool>(state_->handler);
}

void TestKeySource::Send(const KeyEvent& event) {
    std::lock_guard lock(state_->mutex);
    if (state_->handler)
        state_->handler(event);
}

void TestKeySource::Press(std::uint16_t vk) {
    Down(vk);
    Up(vk);
}

void TestKeySource::Down(std::uint16_t vk) {
    Send({vk, true, false});
}
void TestKeySource::Repeat(std::uint16_t vk) {
    Send({vk, true, true});
}
void TestKeySource::Up(std::uint16_t vk) {
    Send({vk, false, false});
}

} // namespace nivora::keytrap
