// platform/keytrap test source: key events a test makes by hand.
//
// Copies of a TestKeySource share one state, so a test keeps a copy and hands another to the
// selection (keytrap/testing.h). Events are delivered on the caller's thread, at once, while the
// source is started; before Start and after Stop they are dropped, as a real keyboard's would be.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/keytrap/key_source.h"

namespace nivora::keytrap {

class TestKeySource final : public KeySource {
  public:
    TestKeySource();

    std::string Describe() const override;
    bool Start(KeyHandler handler) override;
    void Stop() override;

    // A press and a release of VK.
    void Press(std::uint16_t vk);
    void Down(std::uint16_t vk);
    void Repeat(std::uint16_t vk);
    void Up(std::uint16_t vk);
    // True while started.
    bool started() const;

  private:
    void Send(const KeyEvent& event);
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace nivora::keytrap
