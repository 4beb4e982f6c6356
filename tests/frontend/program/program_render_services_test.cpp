#include <gtest/gtest.h>

#include "frontend/program/program_render_services.h"

TEST(CreditLine, TextForTheCountTheRendererPasses) {
    const struct {
        const char* given;
        const char* shown;
    } cases[] = {
        {"0", "Insert Coin"},
        {"2", "Credits:2"},
        {"10", "Credits:10"},
        {"FREE PLAY!", "Credits:FREE PLAY!"},
        {"-3", "Credits:-3"},
    };
    for (const auto& c : cases) EXPECT_EQ(CreditLineText(c.given), c.shown) << c.given;
}
