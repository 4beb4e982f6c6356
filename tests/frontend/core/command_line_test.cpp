#include "frontend/core/command_line.h"

#include <gtest/gtest.h>

namespace {

struct TailCase {
    const char* tail;
    const char* config;
    bool given;
    bool preview;
    const char* layout;
    int variant;
};

TEST(CommandTail, RecognisesTheOptionsAfterTheFirstCharacter) {
    const TailCase cases[] = {
        {"", "", false, false, "", 1},
        {"-testscreen:C:\\Proj\\A.LIST.CFG", "C:\\Proj\\A.LIST.CFG", true, false, "", 1},
        {"-testscreen:My Project\\A B.CFG", "My Project\\A B.CFG", true, false, "", 1},
        {"testscreen:A.CFG", "", false, false, "", 1},
        {"-preview:C:\\L\\Layout.cfg", "DONT_TOUCH.CFG", true, true, "C:\\L\\Layout.cfg", 1},
        {"O:3 -preview:C:\\L\\Layout.cfg", "DONT_TOUCH.CFG", true, true, "C:\\L\\Layout.cfg", 3},
        {"-preview:C:\\L\\Layout.cfg O:2", "DONT_TOUCH.CFG", true, true, "C:\\L\\Layout.cfg O:2", 2},
        {"O:2 O:3 -preview:x", "DONT_TOUCH.CFG", true, true, "x", 3},
        {"-testscreen:A.CFG -preview:L.cfg", "DONT_TOUCH.CFG", true, true, "L.cfg", 1},
        {"preview:L.cfg", "", false, false, "", 1},
    };
    for (const auto& c : cases) {
        const auto tail = ParseCommandTail(c.tail);
        EXPECT_EQ(tail.start_config_arg, c.config) << c.tail;
        EXPECT_EQ(tail.start_config_given, c.given) << c.tail;
        EXPECT_EQ(tail.preview_mode, c.preview) << c.tail;
        EXPECT_EQ(tail.preview_layout_path, c.layout) << c.tail;
        EXPECT_EQ(tail.preview_variant, c.variant) << c.tail;
    }
}

TEST(CommandTail, ArgumentsJoinWithBlanks) {
    const char* argv[] = {"nivora", "-testscreen:My", "Project\\A.CFG"};
    EXPECT_EQ(JoinCommandTail(3, argv), "-testscreen:My Project\\A.CFG");
    EXPECT_EQ(JoinCommandTail(1, argv), "");
}

}  // namespace

#include "frontend/core/preview_capture.h"

namespace {

TEST(PreviewCapture, LandsBesideThePreviewedLayout) {
    EXPECT_EQ(PreviewCaptureFileName("C:\\Layouts\\Neon\\Layout.cfg"), "C:\\Layouts\\Neon\\preview.bmp");
    EXPECT_EQ(PreviewCaptureFileName("Layouts/Neon/Layout.cfg"), "Layouts/Neon/preview.bmp");
    EXPECT_EQ(PreviewCaptureFileName("Layout.cfg"), "preview.bmp") << "no folder: the cabinet folder, not the root";
    EXPECT_EQ(PreviewCaptureFileName(""), "preview.bmp");
}

}  // namespace
