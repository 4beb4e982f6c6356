/*
 * Checks how a game listing becomes the control.gpwiz file. Each game's controls are reduced to
 * one control value, which gives a mode number; the base for the chosen make is added, and the
 * resulting name=mode lines are saved separately.
 */
#include "studio/hardware/rules/gpwiz_modes.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace nivora::studio::hardware {
namespace {

using Lines = std::vector<std::string>;
std::string Fixture(const char* name) { return std::string(NIVORA_FIXTURES) + "/hardware/" + name; }

TEST(GpWizModes, InformationListShowsBothMakes) {
    const auto info = GpWizInformationLines();
    ASSERT_EQ(info.size(), 22u);
    EXPECT_EQ(info[0], "HAPP / MIDWAY Type modes :");
    EXPECT_EQ(info[3], "1= Raw 49 Mode");
    EXPECT_EQ(info[9], "7= 2 way Veritical Mode");
    EXPECT_EQ(info[12], "WILLIAMS Type modes :");
    EXPECT_EQ(info[15], "12= Progressive 49 Mode");
    EXPECT_EQ(info[21], "18= 16 way Mode");
}

TEST(GpWizModes, OneLinePerGameWithEitherMake) {
    // The base shifts the whole numbering to the other make: galaxy is 3 with base 0 and 3 + 10 =
    // 13 with base 10.
    const struct {
        const char* fixture;
        int base;
        Lines lines;
    } cases[] = {
        {"listing_input_attributes.xml", 0, {"galaxy=3", "pong2=1", "quiz=4"}},
        {"listing_input_attributes.xml", 10, {"galaxy=13", "pong2=11", "quiz=14"}},
        {"listing_control_elements.xml", 0, {"dblstick=4", "gunner=1", "nostick=4"}},
        {"listing_machines.xml", 0, {"pacland=6", "robotron=3", "tempest=3", "vert=7"}},
    };
    for (const auto& c : cases) {
        const auto generated = GenerateGpWizModes(Fixture(c.fixture), c.base);
        EXPECT_TRUE(generated.listing.ok) << generated.listing.error;
        EXPECT_EQ(generated.lines, c.lines) << c.fixture << " base " << c.base;
    }
}

TEST(GpWizModes, SeveralControlElementsDecideByTheFirstStick) {
    MachineRecord game;
    game.name = "mixed";
    // The pedal comes first but is no stick, so it is passed over. The first stick then decides,
    // and player 2's joy2way cannot override it.
    game.controls = {{"pedal", 1, 1}, {"joy", 1, -1}, {"joy2way", 2, -1}};
    game.controls[1].value = "vjoy2way";
    EXPECT_EQ(GpWizControlOf(game), "vjoy2way");
    // With no stick among the elements, the pedal's own value is used instead of an empty one.
    game.controls = {{"pedal", 1, 1}};
    EXPECT_EQ(GpWizControlOf(game), "pedal");
}

TEST(GpWizModes, SavedWithCrLfInTheGivenFolder) {
    nivora::testing::TempDir tmp;
    SaveGpWizModes(tmp.path().string(), {"galaxy=3", "pong2=1"});
    EXPECT_EQ(tmp.Read("control.gpwiz"), "galaxy=3\r\npong2=1\r\n");
    // Saving an empty list still replaces the file, so no lines of the earlier save remain.
    SaveGpWizModes(tmp.path().string(), {});
    EXPECT_EQ(tmp.Read("control.gpwiz"), "");
}

} // namespace
} // namespace nivora::studio::hardware
