// Tests of platform/keytrap/private/evdev_source.cpp with a virtual keyboard (uinput). Machines
// without /dev/uinput (CI) skip them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/keytrap/private/evdev_source.h"

namespace nivora::keytrap {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Owns one uinput keyboard for the length of a test. The constructor reports no error; it leaves
// device_ null, and ready() has to be asked before node() or Key() is used.
class VirtualKeyboard {
  public:
    VirtualKeyboard() {
        // Opened only to see whether this user may use uinput at all; libevdev opens its own
        // descriptor later.
        const int probe = ::open("/dev/uinput", O_RDWR | O_CLOEXEC);
        if (probe < 0)
            return;
        ::close(probe);
        libevdev* evdev = libevdev_new();
        libevdev_set_name(evdev, "nivora test keyboard");
        libevdev_enable_event_type(evdev, EV_KEY);
        // The kernel drops events for codes that a device has not announced, so a test that
        // presses another key must add it here.
        for (unsigned code : {KEY_5, KEY_6, KEY_ESC, KEY_A})
            libevdev_enable_event_code(evdev, EV_KEY, code, nullptr);
        // With the managed option libevdev opens the uinput descriptor and closes it again on
        // destroy.
        if (libevdev_uinput_create_from_device(evdev, LIBEVDEV_UINPUT_OPEN_MANAGED, &device_) != 0)
            device_ = nullptr;
        // The created device does not depend on this description, so it can be freed whether or
        // not the creation worked.
        libevdev_free(evdev);
    }
    ~VirtualKeyboard() {
        if (device_ != nullptr)
            libevdev_uinput_destroy(device_);
    }
    // A copy would destroy the same device twice.
    VirtualKeyboard(const VirtualKeyboard&) = delete;
    VirtualKeyboard& operator=(const VirtualKeyboard&) = delete;

    bool ready() const { return device_ != nullptr && libevdev_uinput_get_devnode(device_) != nullptr; }
    fs::path node() const { return libevdev_uinput_get_devnode(device_); }

    void Key(unsigned code, int value) {
        // Readers get key events in frames, and the SYN_REPORT completes the frame. Without it the
        // key would stay in the kernel's buffer.
        libevdev_uinput_write_event(device_, EV_KEY, code, value);
        libevdev_uinput_write_event(device_, EV_SYN, SYN_REPORT, 0);
    }

  private:
    libevdev_uinput* device_ = nullptr;
};

// Passes events from the source's thread to the test thread. The handler keeps a pointer to this
// object, so the source must be stopped before the collector goes away.
class Collector {
  public:
    KeyHandler Handler() {
        return [this](const KeyEvent& event) {
            std::lock_guard lock(mutex_);
            events_.push_back(event);
            changed_.notify_all();
        };
    }
    // The events so far, once there are COUNT of them or five seconds passed.
    std::vector<KeyEvent> WaitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        // A timeout is not reported, so the caller has to check the size of what it gets. With a
        // count of 0 the condition already holds and the call returns at once.
        changed_.wait_for(lock, 5s, [&] { return events_.size() >= count; });
        return events_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<KeyEvent> events_;
};

// The node can appear, or become readable, a little after the device is created. This polls for up
// to 200 x 10 ms, about two seconds, and then gives the final answer.
bool WaitForNode(const fs::path& node) {
    for (int i = 0; i < 200 && ::access(node.c_str(), R_OK) != 0; ++i)
        std::this_thread::sleep_for(10ms);
    return ::access(node.c_str(), R_OK) == 0;
}

TEST(EvdevUinputTest, KeysArriveAndTheKeyboardIsNotGrabbed) {
    VirtualKeyboard keyboard;
    if (!keyboard.ready())
        GTEST_SKIP() << "no /dev/uinput";
    ASSERT_TRUE(WaitForNode(keyboard.node()));
    std::string why_not;
    auto source = OpenEvdevKeyboards(keyboard.node().parent_path(), why_not);
    ASSERT_NE(source, nullptr) << why_not;
    EXPECT_NE(source->Describe().find("nivora test keyboard"), std::string::npos) << source->Describe();
    Collector collected;
    ASSERT_TRUE(source->Start(collected.Handler()));
    std::this_thread::sleep_for(50ms);
    keyboard.Key(KEY_5, 1);
    keyboard.Key(KEY_5, 2);
    keyboard.Key(KEY_5, 0);
    const auto events = collected.WaitFor(3);
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], (KeyEvent{53, true, false}));
    EXPECT_EQ(events[1], (KeyEvent{53, true, true}));
    EXPECT_EQ(events[2], (KeyEvent{53, false, false}));

    // The emulator may still grab the keyboard for itself: nobody holds it.
    const int fd = ::open(keyboard.node().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // Only one open handle can hold the grab, and the ioctl fails while another one has it.
    // Success here shows that the running source did not take it, and the grab is released
    // straight away.
    EXPECT_EQ(::ioctl(fd, EVIOCGRAB, 1), 0) << "the keyboard was grabbed";
    ::ioctl(fd, EVIOCGRAB, 0);
    ::close(fd);
    // collected is declared after source and so is destroyed first; stopping here keeps the
    // handler from being called on a dead collector.
    source->Stop();
}

TEST(EvdevUinputTest, KeyboardPluggedInLaterIsPickedUp) {
    VirtualKeyboard first;
    if (!first.ready())
        GTEST_SKIP() << "no /dev/uinput";
    ASSERT_TRUE(WaitForNode(first.node()));
    std::string why_not;
    auto source = OpenEvdevKeyboards(first.node().parent_path(), why_not);
    ASSERT_NE(source, nullptr) << why_not;
    Collector collected;
    ASSERT_TRUE(source->Start(collected.Handler()));
    VirtualKeyboard second;
    ASSERT_TRUE(second.ready());
    ASSERT_TRUE(WaitForNode(second.node()));
    // Presses made before the next look at the folder are not seen; keep pressing until one is.
    std::vector<KeyEvent> events;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Each round sends a press and a release, waits 200 ms and takes a snapshot with WaitFor(0),
    // which does not block. The ten-second deadline ends the loop if the second keyboard is not
    // picked up.
    while (events.empty() && std::chrono::steady_clock::now() < deadline) {
        second.Key(KEY_ESC, 1);
        second.Key(KEY_ESC, 0);
        std::this_thread::sleep_for(200ms);
        events = collected.WaitFor(0);
    }
    ASSERT_FALSE(events.empty()) << "the second keyboard was never read";
    EXPECT_EQ(events.front(), (KeyEvent{27, true, false}));
    source->Stop();
}

} // namespace
} // namespace nivora::keytrap
