// Tests of platform/keytrap/private/evdev_source.cpp on machines without keyboards (CI).
#include "platform/keytrap/private/evdev_source.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_dir.h"

namespace nivora::keytrap {
namespace {

using nivora::testing::TempDir;

bool Says(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A failed open returns null and puts the reason into why_not. The text has a general part and the
// particular cause, and each is looked for separately.
TEST(EvdevSourceTest, EmptyFolderHasNoReadableKeyboard) {
    TempDir tmp;
    std::string why_not;
    EXPECT_EQ(OpenEvdevKeyboards(tmp.path(), why_not), nullptr);
    EXPECT_TRUE(Says(why_not, "no readable keyboard")) << why_not;
    EXPECT_TRUE(Says(why_not, "no event device")) << why_not;
}

TEST(EvdevSourceTest, MissingFolderHasNoReadableKeyboard) {
    TempDir tmp;
    std::string why_not;
    // The subfolder was not created, so listing it fails; that must end in the same null and
    // reason, not in an exception.
    EXPECT_EQ(OpenEvdevKeyboards(tmp / "input", why_not), nullptr);
    EXPECT_TRUE(Says(why_not, "no readable keyboard")) << why_not;
}

// A matching name is not enough: "event0" is a plain file here and cannot answer as an input
// device.
TEST(EvdevSourceTest, FilesThatAreNotDevicesAreNoKeyboards) {
    TempDir tmp;
    tmp.Write("event0", "not a device");
    tmp.Write("mouse0", "ignored: not an event node");
    std::string why_not;
    EXPECT_EQ(OpenEvdevKeyboards(tmp.path(), why_not), nullptr);
    EXPECT_TRUE(Says(why_not, "no event device is a keyboard")) << why_not;
}

// The outcome depends on the machine and the user's rights, so both are accepted, but a null
// source has to come with its reason.
TEST(EvdevSourceTest, MachineKeyboardsOrAReason) {
    std::string why_not;
    auto source = OpenEvdevKeyboards("/dev/input", why_not);
    if (source) {
        EXPECT_TRUE(Says(source->Describe(), "evdev: ")) << source->Describe();
        EXPECT_TRUE(source->Start([](const KeyEvent&) {}));
        source->Stop();
    } else {
        EXPECT_TRUE(Says(why_not, "no readable keyboard")) << why_not;
    }
}

} // namespace
} // namespace nivora::keytrap
