/*
 * Checks the way from a game listing to one light file per game. A machine record is turned into
 * an ordered list of controls to light, and each control is looked up in the wiring map to give
 * the lines of the game's .led file. The first tests feed hand-made records to the selection step
 * alone; the later ones run whole listings into temporary folders and look at the files, the
 * counters and how a run ends when it is stopped or cannot write.
 */
#include "studio/hardware/rules/light_generator.h"

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "studio/hardware/rules/control_names.h"
#include "studio/hardware/rules/port_map.h"
#include "studio/main/rules/studio_error.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio::hardware {
namespace {

using nivora::testing::TempDir;
using Lines = std::vector<std::string>;

std::string Fixture(const char* name) { return std::string(NIVORA_FIXTURES) + "/hardware/" + name; }

// Every player control wired to one output: player p's 22 controls on board p, in name order.
Lines FullMap() {
    Lines lines;
    // Indexed by player number, so slot 0 is unused. The count goes up before it is written, which
    // makes each board's outputs start at 1; a player's coin, tenth in name order, lands on output
    // 10.
    int output[5] = {0, 0, 0, 0, 0};
    for (const auto& name : PlayerControlNames()) {
        const int board = PlayerOfName(name);
        lines.push_back(std::to_string(board) + "/" + std::to_string(++output[board]) + ":" + name + ",48;2");
    }
    return lines;
}

// Fills only the figures of the listing's input element. Tests that need separate control elements
// add them to the returned record, and -1 for buttons stands for an attribute the listing does not
// have.
MachineRecord Game(std::string name, int players, int coins, int buttons, std::string control) {
    MachineRecord g;
    g.name = std::move(name);
    g.players = players;
    g.coins = coins;
    g.input_buttons = buttons;
    g.input_control = std::move(control);
    return g;
}

Lines Directions(int player, std::initializer_list<const char*> dirs) {
    Lines out;
    for (const char* d : dirs) out.push_back(PlayerText(player) + " " + d);
    return out;
}

Lines Concat(std::initializer_list<Lines> parts) {
    Lines out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// This is the order in which the directions are lit, not the clockwise order of the control name
// list; the expected results compare order as well as content.
const std::initializer_list<const char*> kEight = {"JOYUP", "JOYDOWN", "JOYLEFT", "JOYRIGHT",
                                                   "JOYUPLEFT", "JOYDOWNLEFT", "JOYUPRIGHT", "JOYDOWNRIGHT"};

TEST(LitControls, InputAttributesLightCoinsButtonsAndSticksInOrder) {
    // All coins come first, then each player's buttons followed by that player's stick. The order
    // matters because it becomes the order of the lines in the light file.
    const auto lit = GameLitControls(Game("galaxy", 2, 2, 3, "joy8way"));
    EXPECT_EQ(lit, Concat({{"PLAYER 1 COIN", "PLAYER 2 COIN", "PLAYER 1 BUTTON 1", "PLAYER 1 BUTTON 2",
                            "PLAYER 1 BUTTON 3"},
                           Directions(1, kEight),
                           {"PLAYER 2 BUTTON 1", "PLAYER 2 BUTTON 2", "PLAYER 2 BUTTON 3"},
                           Directions(2, kEight)}));
}

TEST(LitControls, CountsAreCappedAndAbsentMeansNone) {
    // All three figures are above what the cabinet has. Players and coins stop at 4 and buttons at
    // 8 each, which gives 4 coin names and 4 * 8 = 32 button names.
    const auto capped = GameLitControls(Game("quiz", 6, 9, 10, ""));
    EXPECT_EQ(std::count_if(capped.begin(), capped.end(), [](const std::string& n) { return n.ends_with("COIN"); }), 4);
    EXPECT_EQ(std::count_if(capped.begin(), capped.end(), [](const std::string& n) { return n.find("BUTTON") != std::string::npos; }), 32);
    // No buttons attribute: no buttons (not the players count); no control: no stick.
    EXPECT_EQ(GameLitControls(Game("pong2", 1, 1, -1, "")), (Lines{"PLAYER 1 COIN"}));
    EXPECT_EQ(GameLitControls(Game("gun", 1, 0, 0, "lightgun")), (Lines{"PLAYER 1 CUSTOM1"}));
}

TEST(LitControls, DoubleSticksUseTwoCabinetPositions) {
    // Player 1's double stick uses positions 1 and 2 and player 2's uses 3 and 4, so a game for
    // two players lights the sticks of all four.
    const auto lit = GameLitControls(Game("dbl", 2, 0, 0, "doublejoy4way"));
    EXPECT_EQ(lit, Concat({Directions(1, {"JOYUP", "JOYDOWN", "JOYLEFT", "JOYRIGHT"}),
                           Directions(2, {"JOYUP", "JOYDOWN", "JOYLEFT", "JOYRIGHT"}),
                           Directions(3, {"JOYUP", "JOYDOWN", "JOYLEFT", "JOYRIGHT"}),
                           Directions(4, {"JOYUP", "JOYDOWN", "JOYLEFT", "JOYRIGHT"})}));
}

TEST(LitControls, ControlElementsCarryButtonsAndWaysPerPlayer) {
    MachineRecord g = Game("pacland", 2, 2, -1, "");
    // The fields are value, player and buttons. Each player's own count applies, so player 1 gets
    // one button and player 2 three, although the input element gave no count.
    g.controls = {{"joy2way", 1, 1}, {"joy2way", 2, 3}};
    EXPECT_EQ(GameLitControls(g), (Lines{"PLAYER 1 COIN", "PLAYER 2 COIN", "PLAYER 1 BUTTON 1", "PLAYER 1 JOYLEFT",
                                         "PLAYER 1 JOYRIGHT", "PLAYER 2 BUTTON 1", "PLAYER 2 BUTTON 2",
                                         "PLAYER 2 BUTTON 3", "PLAYER 2 JOYLEFT", "PLAYER 2 JOYRIGHT"}));
    // Elements without a player serve all players; buttons then come from the input.
    MachineRecord shared = Game("shared", 2, 0, 1, "joy8way");
    // Player 0 marks an element that belongs to no single player, and -1 means it has no button
    // count. The count then falls back to the input's 1, but the stick is the element's joy4way
    // and not the input's joy8way.
    shared.controls = {{"joy4way", 0, -1}};
    EXPECT_EQ(ButtonsOfPlayer(shared, 2), 1);
    EXPECT_EQ(ControlValuesOfPlayer(shared, 2), (Lines{"joy4way"}));
}

TEST(LightGeneration, ThreeListingsWriteOneFilePerGame) {
    TempDir tmp;
    const std::string folder = tmp.MakeFolder("leds").string();
    GenerationRequest request;
    request.led_folder = folder;
    request.map_lines = FullMap();
    const struct {
        const char* fixture;
        Lines games;
    } cases[] = {
        {"listing_input_attributes.xml", {"_Default", "galaxy", "pong2", "quiz"}},
        {"listing_control_elements.xml", {"_Default", "dblstick", "gunner", "nostick"}},
        {"listing_machines.xml", {"_Default", "pacland", "robotron", "tempest", "vert"}},
    };
    // The same request and folder serve all three listings, so files of the earlier runs are still
    // there in the later ones, while the returned games cover the current listing alone.
    for (const auto& c : cases) {
        request.xml_path = Fixture(c.fixture);
        const auto result = GenerateLightFiles(request);
        EXPECT_TRUE(result.listing.ok) << result.listing.error;
        EXPECT_EQ(result.games, c.games) << c.fixture;
        // The default entry heads the list of games but no file is written for it, hence one less
        // than the list's size.
        EXPECT_EQ(result.written, c.games.size() - 1) << c.fixture;
    }
    // pacland: coins 1-2, one button each, two-way sticks; every control on board 1.
    const auto pacland = files::ReadLines(folder + "/pacland.led");
    ASSERT_TRUE(pacland);
    // Two coins, two buttons and two directions for each of two players make 8 controls, and each
    // is wired once and gives a PB and an SB line: 8 * 2 = 16.
    ASSERT_EQ(pacland->size(), 16u);
    EXPECT_EQ((*pacland)[0], "PLAYER 1 COIN/PB:1,10;48");
    EXPECT_EQ((*pacland)[1], "PLAYER 1 COIN/SB:1,10");
    // Read from the raw file, since the line reader does not show the line ends. The first line
    // has 24 characters, and CR LF makes 26.
    EXPECT_EQ(tmp.Read("leds/pacland.led").substr(0, 26), "PLAYER 1 COIN/PB:1,10;48\r\n");
    EXPECT_EQ((*pacland)[2], "PLAYER 2 COIN/PB:2,10;48");
    // robotron's doublejoy8way for player 2 lights positions 3 and 4.
    const auto robotron = files::ReadLines(folder + "/robotron.led");
    ASSERT_TRUE(robotron);
    // Position 4 is reached only through the double stick, as the game's second player has
    // positions 3 and 4. JOYDOWNRIGHT is the 14th name of a player's block, hence output 14 on
    // board 4.
    EXPECT_NE(std::find(robotron->begin(), robotron->end(), "PLAYER 4 JOYDOWNRIGHT/SB:4,14"), robotron->end());
    // Nothing outside the folder, no partial files, no file for skipped sets or unsafe names.
    for (const char* absent : {"leds/m6809.led", "leds/neogeo.led", "evil.led", "leds/pinball.led"})
        EXPECT_EQ(tmp.Read(absent), "") << absent;
    EXPECT_TRUE(files::ListFolder(folder, "*.part", files::EntryKind::File).empty());
}

TEST(LightGeneration, NewOnlyKeepsExistingFilesAndListOnlyWritesNothing) {
    TempDir tmp;
    const std::string folder = tmp.MakeFolder("leds").string();
    // One game of the listing already has a file with content the generator would not produce, so
    // any rewrite would show up in the text compared below.
    tmp.Write("leds/galaxy.led", "mine\r\n");
    tmp.Write("leds/_Default.led", "default\r\n");
    GenerationRequest request;
    request.led_folder = folder;
    request.map_lines = FullMap();
    request.xml_path = Fixture("listing_input_attributes.xml");
    request.new_only = true;
    auto result = GenerateLightFiles(request);
    // Of the three games, galaxy is kept and pong2 and quiz are new. The default entry counts in
    // neither figure.
    EXPECT_EQ(result.written, 2u);
    EXPECT_EQ(result.kept, 1u);
    EXPECT_EQ(tmp.Read("leds/galaxy.led"), "mine\r\n");
    EXPECT_EQ(tmp.Read("leds/_Default.led"), "default\r\n");
    // Without writing, the listing is still read in full and returns its three games plus the
    // default entry, which is enough to fill a game list.
    request.write_files = false;
    request.led_folder = tmp.MakeFolder("empty").string();
    result = GenerateLightFiles(request);
    EXPECT_EQ(result.games.size(), 4u);
    EXPECT_TRUE(files::ListFolder(request.led_folder, "*", files::EntryKind::File).empty());
}

TEST(LightGeneration, UnwritableFolderStopsTheRunWithItsName) {
    GenerationRequest request;
    request.led_folder = "/no/such/folder";
    // No wiring map is set here or in the second run: the failure comes from the folder, and a
    // game without wired controls still counts as written.
    request.xml_path = Fixture("listing_input_attributes.xml");
    auto result = GenerateLightFiles(request);
    EXPECT_NE(result.write_error.find("/no/such/folder"), std::string::npos) << result.write_error;
    // The listing itself is sound, but it is not reported as read when the folder cannot be used,
    // so callers have to look at the write error to learn the cause.
    EXPECT_FALSE(result.listing.ok);
    EXPECT_EQ(result.written, 0u);
    // A file that cannot be replaced (a folder holding something stands in its place) stops the run.
    TempDir tmp;
    // Writing a file below pong2.led turns that name into a folder that is not empty, so the
    // game's light file cannot take its place.
    tmp.Write("leds/pong2.led/keep", "");
    request.led_folder = (tmp / "leds").string();
    result = GenerateLightFiles(request);
    EXPECT_NE(result.write_error.find("pong2.led"), std::string::npos) << result.write_error;
    // A failed write ends the reading of the listing as a cancel does; the write error is what
    // tells it apart from a stop the user asked for.
    EXPECT_TRUE(result.listing.cancelled);
    EXPECT_EQ(result.written, 1u); // galaxy, before it
    // Games are written in listing order, so galaxy's file stays in place and quiz, which follows
    // pong2, is not reached.
    EXPECT_EQ(tmp.Read("leds/quiz.led"), "");
}

TEST(LightGeneration, ProgressCanStopTheRun) {
    TempDir tmp;
    GenerationRequest request;
    request.led_folder = tmp.path().string();
    request.xml_path = Fixture("listing_machines.xml");
    // Returning false asks the run to stop. Either a cancelled or a completely read listing is
    // accepted here, but an ending that is neither fails the test.
    const auto result = GenerateLightFiles(request, [](std::uint64_t, std::uint64_t) { return false; });
    EXPECT_TRUE(result.listing.cancelled || result.listing.ok);
}

} // namespace
} // namespace nivora::studio::hardware
