#include "frontend/scripting/lights/led_script.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using Kind = LedScriptStep::Kind;

std::string Levels(int first, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i == 0 ? "" : ",") + std::to_string(first + i);
    return text;
}

TEST(LedScript, TimingLines) {
    const auto steps = ParseLedScript("WAIT:100\nFDEL: 25ms\nwait:100\nWAIT 5\nWAIT:\n//WAIT:7\n");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].kind, Kind::WAIT);
    EXPECT_EQ(steps[0].value, 100);
    EXPECT_EQ(steps[1].kind, Kind::FDEL);
    EXPECT_EQ(steps[1].value, 25);
    EXPECT_EQ(steps[2].value, 0);
}

TEST(LedScript, SbaLines) {
    struct Case {
        const char* line;
        std::array<int, 5> values;
    };
    const Case cases[] = {
        {"SBA:1,255,0,255,0,2", {255, 0, 255, 0, 2}},
        {"SBA:1,255,0,255,0,2,9,9", {255, 0, 255, 0, 2}},  // fields past the speed are ignored
        {"SBA:1,255,0", {255, 0, 0, 0, 0}},                // missing fields read 0
        {"SBA:1,1,2,3,4,5678", {1, 2, 3, 4, 567}},         // the last field: 3 characters at most
        {"SBA:1,", {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto steps = ParseLedScript(c.line);
        ASSERT_EQ(steps.size(), 1u) << c.line;
        EXPECT_EQ(steps[0].kind, Kind::SBA);
        EXPECT_EQ(steps[0].board, 1) << c.line;
        for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(steps[0].values[i], c.values[i]) << c.line << " #" << i;
        for (std::size_t i = c.values.size(); i < 32; ++i) EXPECT_EQ(steps[0].values[i], 0) << c.line;
    }
    EXPECT_TRUE(ParseLedScript("SBA:1").empty()) << "no comma: no board field";
    EXPECT_TRUE(ParseLedScript("SBA 1,2,3").empty());
    EXPECT_TRUE(ParseLedScript("sba:1,2,3").empty());
}

TEST(LedScript, PbaAndFadLines) {
    // As the studio writes them: the board, then 32 levels, no trailing comma.
    const auto steps = ParseLedScript("PBA:2," + Levels(1, 32) + "\r\nFAD:3," + Levels(10, 40) + "\r\nPBA:1,5,6");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].kind, Kind::PBA);
    EXPECT_EQ(steps[0].board, 2);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(steps[0].values[static_cast<std::size_t>(i)], i + 1);
    EXPECT_EQ(steps[1].kind, Kind::FAD);
    EXPECT_EQ(steps[1].board, 3);
    EXPECT_EQ(steps[1].values[31], 41) << "fields past 32 levels are ignored";
    EXPECT_EQ(steps[2].values[0], 5);
    EXPECT_EQ(steps[2].values[1], 6);
    EXPECT_EQ(steps[2].values[2], 0);
}

TEST(LedScript, MalformedLinesAreSkippedNotReadPast) {
    const char* lines[] = {"", ":", "PBA", "PBA:", "FAD:12", "XYZ:1,2,3", "//PBA:1,1", " PBA:1,2", "\x80\xff:,,,"};
    for (const char* line : lines) EXPECT_TRUE(ParseLedScript(line).empty()) << line;
}

}  // namespace

namespace {

std::string ReadFixture(const char* name) {
    std::ifstream in(std::string(NIVORA_FIXTURES) + "/lights/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(LedScript, FixtureFiles) {
    const auto attract = ParseLedScript(ReadFixture("attract.seq"));
    ASSERT_EQ(attract.size(), 6u);
    EXPECT_EQ(attract[2].values[31], 32);
    EXPECT_EQ(attract[4].kind, LedScriptStep::Kind::FAD);
    const auto malformed = ParseLedScript(ReadFixture("malformed_fields.seq"));
    ASSERT_EQ(malformed.size(), 3u);
    EXPECT_EQ(malformed[0].values[4], 5678) << "not the last field of its line: read whole (the library clamps it)";
    EXPECT_EQ(malformed[1].values[31], 48);
    EXPECT_EQ(malformed[2].value, INT_MAX);
}

}  // namespace
