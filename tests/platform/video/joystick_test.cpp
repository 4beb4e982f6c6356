#include "platform/video/joystick.h"

#include <gtest/gtest.h>

namespace nivora::video {
namespace {

TEST(Joystick, TestSourceStandsInForTheDevice) {
    int reads = 0;
    SetJoystickSourceForTesting(JoystickRange{}, [&]() -> std::optional<JoystickPosition> {
        ++reads;
        return JoystickPosition{0, 65535, 0b0101};
    });
    const auto range = OpenJoystick();
    ASSERT_TRUE(range);
    EXPECT_EQ(range->x_max, 65535);
    const auto pos = ReadJoystick();
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->y, 65535u);
    EXPECT_EQ(pos->buttons, 5u);
    EXPECT_EQ(reads, 1);

    SetJoystickSourceForTesting(std::nullopt, [] { return std::optional<JoystickPosition>{}; });
    EXPECT_FALSE(OpenJoystick());
    EXPECT_FALSE(ReadJoystick());
    SetJoystickSourceForTesting(std::nullopt, {});
}

TEST(Joystick, NoDeviceUnderTestsMeansNoJoystick) {
    // CI machines have no joystick; the real path must answer "none" rather than fail.
    if (OpenJoystick()) GTEST_SKIP() << "a joystick is attached";
    EXPECT_FALSE(ReadJoystick());
}

}  // namespace
}  // namespace nivora::video
