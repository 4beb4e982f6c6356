/*
 * Checks the reader that walks a MAME XML listing and hands each usable set to a callback as a
 * MachineRecord. The callback's result decides whether reading goes on, and the returned
 * ListingSummary tells how it ended and what was left out. Fixture files cover three styles of
 * listing, while damaged XML, DTD defaults, early stop and entity expansion use text built in
 * place. Records passed on before an error stay with the caller.
 */
#include "studio/hardware/rules/mame_xml.h"

#include <gtest/gtest.h>

#include <string>

namespace nivora::studio::hardware {
namespace {

// Collects every record of a fixture by always returning true from the callback. The summary is
// copied out before the check on ok, and that check is an EXPECT, so a failed reading still
// returns what was gathered and the caller's own assertions run.
std::vector<MachineRecord> ReadAll(const std::string& fixture, ListingSummary* summary = nullptr) {
    std::vector<MachineRecord> games;
    const auto s = ReadMameListing(std::string(NIVORA_FIXTURES) + "/hardware/" + fixture, [&](const MachineRecord& g) {
        games.push_back(g);
        return true;
    });
    if (summary) *summary = s;
    EXPECT_TRUE(s.ok) << s.error;
    return games;
}

TEST(MameListing, OldInputAttributes) {
    ListingSummary summary;
    const auto games = ReadAll("listing_input_attributes.xml", &summary);
    // The three records leave out the BIOS set and the set with a path as its name. These two are
    // counted apart, as skipped and as a bad name, so neither count includes the other.
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].name, "galaxy");
    EXPECT_EQ(games[0].players, 2);
    EXPECT_EQ(games[0].input_buttons, 3);
    EXPECT_EQ(games[0].coins, 2);
    EXPECT_EQ(games[0].input_control, "joy8way");
    EXPECT_EQ(games[1].name, "pong2");
    EXPECT_EQ(games[1].input_buttons, -1); // absent means none
    EXPECT_EQ(games[2].input_control, "");
    EXPECT_EQ(summary.skipped, 1u);        // the BIOS set
    EXPECT_EQ(summary.bad_name_count, 1u); // "../evil"
    EXPECT_EQ(summary.bad_names, std::vector<std::string>{"../evil"});
}

TEST(MameListing, ControlElementsInsideInput) {
    const auto games = ReadAll("listing_control_elements.xml");
    ASSERT_EQ(games.size(), 3u);
    ASSERT_EQ(games[0].controls.size(), 1u);
    // The button count sits on the record (2, below), not on the control, whose own numbers stay
    // at 0 and -1.
    EXPECT_EQ(games[0].controls[0], (ListedControl{"doublejoy4way", 0, -1}));
    EXPECT_EQ(games[0].input_buttons, 2);
    EXPECT_TRUE(games[2].controls.empty());
}

TEST(MameListing, MachinesWithTypeAndWays) {
    ListingSummary summary;
    const auto games = ReadAll("listing_machines.xml", &summary);
    ASSERT_EQ(games.size(), 4u);
    EXPECT_EQ(games[0].name, "pacland");
    // Two players with the same stick give two entries, not one merged entry. The value is spelled
    // as in the older listings, such as "joy8way", so users of the record need not know which
    // style it came from.
    EXPECT_EQ(games[0].controls, (std::vector<ListedControl>{{"joy2way", 1, 1}, {"joy2way", 2, 1}}));
    EXPECT_EQ(games[1].controls[0].value, "doublejoy8way");
    EXPECT_EQ(games[2].controls[0], (ListedControl{"dial", 1, 2}));
    EXPECT_EQ(games[3].controls[0].value, "vjoy2way");
    EXPECT_EQ(summary.skipped, 2u); // the device and the set that cannot run
    EXPECT_EQ(summary.bad_name_count, 1u);
}

TEST(MameListing, DamagedXmlReportsTheLine) {
    std::vector<std::string> names;
    const auto s = ReadMameListingText("<mame>\n<machine name=\"a\"></machine>\n<machine name=\"b\">\n</mame>\n",
                                       [&](const MachineRecord& g) {
                                           names.push_back(g.name);
                                           return true;
                                       });
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.error.rfind("line 4:", 0), 0u) << s.error;
    EXPECT_EQ(names, std::vector<std::string>{"a"});
    // A file that cannot be opened is reported through ok as well, not by an exception.
    EXPECT_FALSE(ReadMameListing("/no/such/listing.xml", [](const MachineRecord&) { return true; }).ok);
}

TEST(MameListing, DefaultsFromTheListingsOwnDtdCount) {
    // MAME's listing declares attribute defaults in its internal DTD; a default "yes" of runnable
    // keeps a set, a set that says runnable="no" is still skipped.
    const std::string text =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE mame [\n<!ELEMENT mame (machine+)>\n"
        "<!ATTLIST machine name CDATA #REQUIRED>\n<!ATTLIST machine isbios (yes|no) \"no\">\n"
        "<!ATTLIST machine isdevice (yes|no) \"no\">\n<!ATTLIST machine runnable (yes|no) \"yes\">\n]>\n"
        "<mame><machine name=\"a\"><input players=\"1\"/></machine><machine name=\"b\" runnable=\"no\"/></mame>";
    std::vector<std::string> names;
    // "a" carries no runnable attribute and is kept through the declared default, while "b"
    // overrides it and becomes the one skipped set.
    const auto s = ReadMameListingText(text, [&](const MachineRecord& g) {
        names.push_back(g.name);
        return true;
    });
    EXPECT_TRUE(s.ok) << s.error;
    EXPECT_EQ(names, std::vector<std::string>{"a"});
    EXPECT_EQ(s.skipped, 1u);
}

TEST(MameListing, CallbackStopsTheReading) {
    int seen = 0;
    const auto s = ReadMameListingText("<mame><game name=\"a\"/><game name=\"b\"/><game name=\"c\"/></mame>",
                                       [&](const MachineRecord&) { return ++seen < 2; });
    EXPECT_TRUE(s.cancelled);
    EXPECT_EQ(seen, 2);
}

TEST(MameListing, EntityExpansionIsRefused) {
    // Entity a is ten characters and each of the nine after it repeats the previous one ten times,
    // so &j; would grow to 10,000,000,000 characters.
    std::string bomb = "<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY a \"aaaaaaaaaa\">";
    for (int i = 1; i < 10; ++i) {
        // For i = 1 this gives "&a;", which then forms the body of entity b.
        const std::string prev = "&" + std::string(1, static_cast<char>('a' + i - 1)) + ";";
        std::string body;
        for (int k = 0; k < 10; ++k) body += prev;
        bomb += "<!ENTITY " + std::string(1, static_cast<char>('a' + i)) + " \"" + body + "\">";
    }
    bomb += "]><mame><game name=\"x\"><description>&j;</description></game></mame>";
    const auto s = ReadMameListingText(bomb, [](const MachineRecord&) { return true; });
    EXPECT_FALSE(s.ok); // expat's amplification limit
}

} // namespace
} // namespace nivora::studio::hardware
