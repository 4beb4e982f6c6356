// Tests of platform/keytrap/private/xinput_source.cpp on a private Xvfb server, keys made with XTest.
// Machines without Xvfb skip them.
#include "platform/keytrap/private/xinput_source.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/xvfb_test.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace nivora::keytrap {
namespace {

using namespace std::chrono_literals;

using nivora::testing::XvfbTest;

TEST_F(XvfbTest, RawKeysArriveAsVirtualKeys) {
    std::string why_not;
    auto source = OpenXInputKeys(why_not);
    ASSERT_NE(source, nullptr) << why_not;
    EXPECT_NE(source->Describe().find("xinput"), std::string::npos);

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<KeyEvent> events;
    ASSERT_TRUE(source->Start([&](const KeyEvent& event) {
        std::lock_guard lock(mutex);
        events.push_back(event);
        changed.notify_all();
    }));

    // Another client types, as the emulator's keyboard would.
    Display* typist = XOpenDisplay(nullptr);
    ASSERT_NE(typist, nullptr);
    XSync(typist, False);
    std::this_thread::sleep_for(100ms);
    for (unsigned code : {KEY_5, KEY_6, KEY_ESC}) {
        XTestFakeKeyEvent(typist, code + 8, True, 0);
        XTestFakeKeyEvent(typist, code + 8, False, 0);
    }
    XSync(typist, False);

    std::unique_lock lock(mutex);
    changed.wait_for(lock, 5s, [&] { return events.size() >= 6; });
    const std::vector<KeyEvent> expected = {{53, true, false},  {53, false, false}, {54, true, false},
                                            {54, false, false}, {27, true, false},  {27, false, false}};
    EXPECT_EQ(events, expected);
    lock.unlock();
    source->Stop();
    XCloseDisplay(typist);
}

TEST_F(XvfbTest, StopAndStartAgain) {
    std::string why_not;
    auto source = OpenXInputKeys(why_not);
    ASSERT_NE(source, nullptr) << why_not;
    ASSERT_TRUE(source->Start([](const KeyEvent&) {}));
    source->Stop();
    ASSERT_TRUE(source->Start([](const KeyEvent&) {}));
    source->Stop();
}

} // namespace
} // namespace nivora::keytrap
