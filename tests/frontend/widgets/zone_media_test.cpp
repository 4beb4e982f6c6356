#include <gtest/gtest.h>

#include "frontend/core/front_end_config.h"
#include "frontend/core/front_end_state.h"
#include "frontend/display/layout_item.h"
#include "frontend/lists/zone_media.h"
#include "frontend/lists/zone_media_entry.h"
#include "tests/frontend/widgets/widget_fakes.h"

namespace {

class FakeZoneHost : public IZoneMediaHost {
public:
    IListDrawSink& Sink() override { return sink; }
    std::uint32_t Now() override { return now; }
    bool GameRunning() override { return game_running; }
    ZoneConfig Config(MediaZone) override { return config; }
    std::string CloneParent(std::string_view name) override {
        const auto it = parents.find(std::string(name));
        return it == parents.end() ? std::string() : it->second;
    }
    std::optional<ZoneFolders> EntryFolders(MediaZone) override { return entry; }
    bool TakeVideoStopped(MediaZone) override { return std::exchange(stopped, false); }
    void SetVideoOpen(MediaZone, bool open) override { video_open = open; }

    RecordingSink sink;
    std::uint32_t now = 1000;
    bool game_running = false;
    ZoneConfig config;
    std::map<std::string, std::string> parents;
    std::optional<ZoneFolders> entry;
    bool stopped = false;
    bool video_open = false;
};

ZoneMediaRequest Request(const std::string& key, int alpha = 255) {
    ZoneMediaRequest r;
    r.key = key;
    r.folder = "S\\";
    r.missing_name = "MissingSnapShot.png";
    r.x = 10;
    r.y = 20;
    r.width = 300;
    r.height = 100;
    r.alpha = alpha;
    return r;
}

class ZoneMediaTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.config.layout_folder = "L\\";
        host.config.video_folder = "V\\";
        zones.SetHost(&host);
    }
    FakeZoneHost host;
    CZoneMedia zones;
};

TEST(ZoneMediaFit, KeepRatioCentresAndTruncates) {
    struct Case {
        int w, h;
        ListPlace box, want;
    };
    const Case cases[] = {
        {400, 300, {10, 20, 300, 100}, {93, 20, 133, 100}},  // x + 150 - 66.67, 133.33
        {400, 300, {0, 0, 400, 300}, {0, 0, 400, 300}},
        {100, 400, {0, 0, 200, 200}, {75, 0, 50, 200}},
        {0, 0, {5, 6, 70, 80}, {5, 6, 70, 80}},  // no proportion: the box as it is
    };
    for (const auto& c : cases) EXPECT_EQ(FitKeepingRatio(c.w, c.h, c.box), c.want) << c.w << "x" << c.h;
}

TEST_F(ZoneMediaTest, PictureFallbacksInOrder) {
    struct Case {
        const char* name;
        std::string key;
        std::set<std::string> files;
        std::map<std::string, std::string> parents;
        std::string want_loaded;
    };
    const Case cases[] = {
        {"own picture", "pacman.png", {"S\\pacman.png"}, {}, "S\\pacman.png"},
        {"clone parent", "mspacmnf.png", {"S\\mspacman.PNG"}, {{"mspacmnf", "mspacman"}}, "S\\mspacman.PNG"},
        {"numbered series", "dragon.png", {"S\\dragon\\0000.png"}, {}, "S\\dragon\\0000.png"},
        {"name after the last backslash", "neogeo\\mslug.png", {"S\\mslug.png"}, {}, "S\\mslug.png"},
        {"fallback of the layout", "nothing.png", {}, {}, "L\\MissingSnapShot.png"},
    };
    for (const auto& c : cases) {
        FakeZoneHost h;
        h.config.layout_folder = "L\\";
        h.sink.files = c.files;
        h.parents = c.parents;
        CZoneMedia z(&h);
        z.Resolve(MediaZone::Snap, Request(c.key));
        ASSERT_EQ(h.sink.loads.size(), 1U) << c.name;
        EXPECT_EQ(h.sink.loads[0], c.want_loaded) << c.name;
        EXPECT_EQ(h.sink.last_picture->m_Load.use_color_key, c.want_loaded.rfind("L\\", 0) == 0) << c.name;
    }
}

TEST_F(ZoneMediaTest, NothingIsTestedOrLoadedWhileTheSelectionStays) {
    host.sink.files = {"S\\pacman.png", "S\\galaga.png"};
    zones.Resolve(MediaZone::Marquee, Request("pacman.png"));
    const int tests = host.sink.exists_tests;
    for (int frame = 0; frame < 5; ++frame) zones.Resolve(MediaZone::Marquee, Request("pacman.png"));
    EXPECT_EQ(host.sink.exists_tests, tests);
    EXPECT_EQ(host.sink.loads.size(), 1U);
    EXPECT_EQ(host.sink.pictures.size(), 6U);
    zones.Resolve(MediaZone::Marquee, Request("galaga.png"));
    EXPECT_EQ(host.sink.loads.size(), 2U);
    zones.ResetPictures();
    zones.Resolve(MediaZone::Marquee, Request("galaga.png"));
    EXPECT_EQ(host.sink.loads.size(), 3U);
}

TEST_F(ZoneMediaTest, AlphaAndKeepRatioReachTheDraw) {
    host.sink.files = {"S\\pacman.png"};
    host.sink.sizes["S\\pacman.png"] = {400, 300};
    host.config.keep_ratio = true;
    for (int alpha : {255, 254}) {
        host.sink.pictures.clear();
        zones.Resolve(MediaZone::Snap, Request("pacman.png", alpha));
        ASSERT_EQ(host.sink.pictures.size(), 1U);
        EXPECT_EQ(host.sink.pictures[0].alpha, alpha);
        EXPECT_EQ(host.sink.pictures[0].place, (ListPlace{93, 20, 133, 100}));
    }
    // The snapshot's fallback keeps the zone's rectangle.
    zones.Resolve(MediaZone::Snap, Request("other.png"));
    EXPECT_EQ(host.sink.pictures.back().place, (ListPlace{10, 20, 300, 100}));
}

TEST_F(ZoneMediaTest, SnapshotVideoWaitsForTheDelayAcrossTheTickWrap) {
    struct Case {
        const char* name;
        std::uint32_t change_at;
        std::vector<std::uint32_t> frames;
        bool game_running;
        bool want_open;
    };
    const Case cases[] = {
        {"before the delay", 1000, {2000, 4000}, false, false},
        {"after the delay", 1000, {2000, 4001}, false, true},
        {"never while a game runs", 1000, {9000}, true, false},
        {"across the wrap", 0xFFFFF000U, {0x00000500U}, false, true},
        {"just before, across the wrap", 0xFFFFFF00U, {0x00000AB0U}, false, false},
    };
    for (const auto& c : cases) {
        FakeZoneHost h;
        h.config.video_delay_ms = 3000;
        h.config.video_folder = "V\\";
        h.config.layout_folder = "L\\";
        h.sink.files = {"S\\pacman.png", "V\\pacman.AVI"};
        h.game_running = c.game_running;
        CZoneMedia z(&h);
        h.now = c.change_at;
        z.Resolve(MediaZone::Snap, Request("pacman.png"));
        EXPECT_FALSE(h.video_open) << c.name;
        for (std::uint32_t t : c.frames) {
            h.now = t;
            z.Resolve(MediaZone::Snap, Request("pacman.png"));
        }
        EXPECT_EQ(h.video_open, c.want_open) << c.name;
        if (c.want_open) {
            EXPECT_EQ(h.sink.opened_videos.back(), "V\\pacman.AVI");
            EXPECT_EQ(h.sink.opened_slots.back(), 8);
            EXPECT_GT(h.sink.last_picture->video_frames, 0);
        }
    }
}

TEST_F(ZoneMediaTest, ScrollingFasterThanTheDelayStartsNoVideoButCustomZonesStartAtOnce) {
    host.config.video_delay_ms = 3000;
    for (int i = 0; i < 10; ++i) host.sink.files.insert("V\\g" + std::to_string(i) + ".AVI");
    for (int i = 0; i < 10; ++i) {
        host.now += 2000;
        zones.Resolve(MediaZone::Snap, Request("g" + std::to_string(i) + ".png"));
    }
    EXPECT_TRUE(host.sink.opened_videos.empty());
    zones.Resolve(MediaZone::Custom1, Request("g3.png"));
    ASSERT_EQ(host.sink.opened_videos.size(), 1U);
    EXPECT_EQ(host.sink.opened_slots[0], 9);
}

TEST_F(ZoneMediaTest, CloneParentGivesItsVideoAndAStoppedVideoOpensAgain) {
    host.sink.files = {"S\\mspacman.PNG", "V\\mspacman.AVI"};
    host.parents = {{"mspacmnf", "mspacman"}};
    zones.Resolve(MediaZone::Custom2, Request("mspacmnf.png"));
    ASSERT_EQ(host.sink.opened_videos.size(), 1U);
    EXPECT_EQ(host.sink.opened_videos[0], "V\\mspacman.AVI");
    zones.Resolve(MediaZone::Custom2, Request("mspacmnf.png"));
    EXPECT_EQ(host.sink.opened_videos.size(), 1U);
    host.stopped = true;
    zones.Resolve(MediaZone::Custom2, Request("mspacmnf.png"));
    EXPECT_EQ(host.sink.opened_videos.size(), 2U);
}

TEST_F(ZoneMediaTest, EnhancedEntryFoldersReplaceTheZoneFolders) {
    host.entry = ZoneFolders{"E\\snap\\", "E\\video\\", "E\\layout\\"};
    host.sink.files = {"E\\snap\\pacman.png"};
    zones.Resolve(MediaZone::Snap, Request("pacman.png"));
    zones.Resolve(MediaZone::Marquee, Request("galaga.png"));
    ASSERT_EQ(host.sink.loads.size(), 2U);
    EXPECT_EQ(host.sink.loads[0], "E\\snap\\pacman.png");
    EXPECT_EQ(host.sink.loads[1], "E\\layout\\MissingSnapShot.png");
}

CLayoutItem ZoneItem() {
    CLayoutItem item;
    item.m_nLeft = 1;
    item.m_nTop = 2;
    item.m_nWidth = 30;
    item.m_nHeight = 40;
    item.m_nUseTrajectoryEnterItem = 1;
    item.m_nUseTrajectoryExitItem = 1;
    item.m_nTrajectoryDelayEnterItem = 10;
    item.m_nTrajectoryDelayExitItem = 10;
    item.m_aTrajectoryPointsEnterItem = {{100, 100}, {110, 100}, {120, 100}};
    item.m_aTrajectorySizesEnterItem = {{50, 50}, {50, 50}, {50, 50}};
    item.m_aTrajectoryValuesEnterItem = {0, 0, 0};
    item.m_aTrajectoryPointsExitItem = {{200, 0}, {210, 0}};
    item.m_aTrajectorySizesExitItem = {{60, 60}, {60, 60}};
    item.m_aTrajectoryValuesExitItem = {0, 90};
    return item;
}

TEST(ZoneTransitions, EnterThenExitEndsTheMoveAcrossTheTickWrap) {
    FakeZoneHost host;
    host.sink.files = {"S\\old.png", "S\\new.png"};
    g_ZoneMedia.SetHost(&host);
    g_ZoneMedia.ResetPictures();
    g_Config.m_strSnapDir = "S\\";
    g_bShowGameMedia = true;
    g_strLoadedSnapKey = "old.png";
    CLayoutItem stored = ZoneItem();
    stored.m_nTrajectoryLastTickEnterItem = static_cast<std::int32_t>(0xFFFFFFF0U);
    g_nMovePhase = 1;
    struct Step {
        std::uint32_t now;
        int phase;
        ListPlace want;
        float angle;
        std::string file;
        int phase_after;
    };
    const Step steps[] = {
        {0x00000005U, 1, {110, 100, 50, 50}, 0, "S\\old.png", 1},   // 21 ms after the last step
        {0x00000006U, 1, {110, 100, 50, 50}, 0, "S\\old.png", 1},   // too soon: same point
        {0x00000020U, 1, {120, 100, 50, 50}, 0, "S\\old.png", 1},   // the last point ends the enter
        {0x00000030U, 3, {210, 0, 60, 60}, 90, "S\\new.png", -1},  // the exit's last point ends the move
        {0x00000040U, -1, {1, 2, 30, 40}, 0, "S\\new.png", -1},    // then the item's own place
    };
    for (const auto& s : steps) {
        g_nMovePhase = s.phase;
        host.sink.pictures.clear();
        AssignAllZoneMediaTo(stored, stored, true, s.now, "new.png", 0);
        ASSERT_EQ(host.sink.pictures.size(), 1U) << s.now;
        EXPECT_EQ(host.sink.pictures[0].place, s.want) << s.now;
        EXPECT_EQ(host.sink.pictures[0].angle, s.angle) << s.now;
        EXPECT_EQ(host.sink.pictures[0].file, s.file) << s.now;
        EXPECT_EQ(g_nMovePhase, s.phase_after) << s.now;
    }
    EXPECT_FALSE(stored.m_bEnterItemMoving);
    EXPECT_FALSE(stored.m_bExitItemMoving);
    g_bShowGameMedia = false;
    host.sink.pictures.clear();
    AssignAllZoneMedia(stored, 9999, true, 0x50, "new.png", 0);
    EXPECT_TRUE(host.sink.pictures.empty());
    g_ZoneMedia.SetHost(nullptr);
}

TEST(SaverImage, KeepRatioCentresOnTheScreen) {
    RecordingSink sink;
    sink.files = {"D\\a.png"};
    sink.sizes["D\\a.png"] = {400, 300};
    g_Config.m_bScreenSaverKeepRatio = "YES";
    DrawSaverImage("a.png", "D\\", 5, 5, 800, 300, 255, &sink);
    ASSERT_EQ(sink.pictures.size(), 1U);
    EXPECT_EQ(sink.pictures[0].place, (ListPlace{200, 0, 400, 300}));
    g_Config.m_bScreenSaverKeepRatio = "NO";
    DrawSaverImage("a.png", "D\\", 5, 5, 800, 300, 128, &sink);
    EXPECT_EQ(sink.pictures[1].place, (ListPlace{5, 5, 800, 300}));
    EXPECT_EQ(sink.pictures[1].alpha, 128);
    DrawSaverImage("b.png", "D\\", 5, 5, 800, 300, 128, &sink);
    EXPECT_EQ(sink.pictures.size(), 2U);
}

}  // namespace

#include "frontend/core/session_start.h"
#include "frontend/lists/game_list.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(EntryConfiguration, AMissingEntryConfigurationRestoresTheRecordAndRefusesTheLaunch) {
    nivora::testing::TempDir dir;
    const std::string present = (dir / "other.cfg").string();
    dir.Write("other.cfg", "SNAPDIR=/other/snap\r\nMAMEEXE=other.exe\r\n");
    const CFrontEndConfig saved = g_Config;
    const CGameList saved_list = g_GameList;
    g_Config.m_bUseEnhanceList = "YES";
    g_Config.m_strSnapDir = "C:\\mine\\";
    g_GameList.Clear();
    g_GameList.Add(CGameEntry{"pacman", "zip", "Pac-Man", present});
    g_GameList.Add(CGameEntry{"galaga", "zip", "Galaga", (dir / "gone.cfg").string()});

    EXPECT_EQ(LoadEntryOriginConfigAt(7), EntryConfigResult::Missing);  // past the end: the last entry
    EXPECT_FALSE(IsConfigurationKept());
    EXPECT_EQ(g_Config.m_strSnapDir, "C:\\mine\\");
    EXPECT_EQ(g_Config.m_bUseEnhanceList, "YES");

    EXPECT_EQ(LoadEntryOriginConfigAt(-1), EntryConfigResult::Missing);  // a game not in the list
    EXPECT_FALSE(IsConfigurationKept());

    EXPECT_EQ(LoadEntryOriginConfigAt(0), EntryConfigResult::Switched);
    EXPECT_TRUE(IsConfigurationKept());
    EXPECT_NE(g_Config.m_strSnapDir, "C:\\mine\\");
    RestoreKeptConfiguration();
    EXPECT_EQ(g_Config.m_strSnapDir, "C:\\mine\\");

    g_Config.m_bUseEnhanceList = "NO";
    EXPECT_EQ(LoadEntryOriginConfigAt(0), EntryConfigResult::NotEnhanced);
    g_Config = saved;
    g_GameList = saved_list;
}

}  // namespace

namespace {

TEST(ZoneTransitions, RowsAreTakenInOrderAndARowWithoutItsTrajectoryDrawsInPlace) {
    struct Case {
        const char* name;
        int phase;
        bool enter2, exit2, active;
        ListPlace want;
        std::string file;
        int phase_after;
    };
    const Case cases[] = {
        {"second enter", 2, true, true, true, {300, 0, 20, 20}, "S\\old.png", 2},
        {"second enter not set: in place", 2, false, true, true, {1, 2, 30, 40}, "S\\new.png", 2},
        {"second exit ends the move", 4, true, true, true, {400, 0, 20, 20}, "S\\new.png", -1},
        {"hidden item: in place", 4, true, true, false, {1, 2, 30, 40}, "S\\new.png", 4},
        {"no move", -1, true, true, true, {1, 2, 30, 40}, "S\\new.png", -1},
    };
    for (const auto& c : cases) {
        FakeZoneHost host;
        host.sink.files = {"S\\old.png", "S\\new.png"};
        g_ZoneMedia.SetHost(&host);
        g_ZoneMedia.ResetPictures();
        g_Config.m_strSnapDir = "S\\";
        g_bShowGameMedia = true;
        g_strLoadedSnapKey = "old.png";
        g_nMovePhase = c.phase;
        CLayoutItem stored;
        stored.m_nLeft = 1;
        stored.m_nTop = 2;
        stored.m_nWidth = 30;
        stored.m_nHeight = 40;
        stored.m_nUseTrajectoryEnterItem2 = c.enter2 ? 1 : 0;
        stored.m_nUseTrajectoryExitItem2 = c.exit2 ? 1 : 0;
        stored.m_aTrajectoryPointsEnterItem2 = {{0, 0}, {300, 0}, {310, 0}};
        stored.m_aTrajectorySizesEnterItem2 = {{20, 20}, {20, 20}, {20, 20}};
        stored.m_aTrajectoryPointsExitItem2 = {{0, 0}, {400, 0}};
        stored.m_aTrajectorySizesExitItem2 = {{20, 20}, {20, 20}};
        AssignAllZoneMediaTo(stored, stored, c.active, 1000, "new.png", 0);
        ASSERT_EQ(host.sink.pictures.size(), 1U) << c.name;
        EXPECT_EQ(host.sink.pictures[0].place, c.want) << c.name;
        EXPECT_EQ(host.sink.pictures[0].file, c.file) << c.name;
        EXPECT_EQ(g_nMovePhase, c.phase_after) << c.name;
    }
    g_ZoneMedia.SetHost(nullptr);
    g_ZoneMedia.ResetPictures();
    g_bShowGameMedia = false;
    g_nMovePhase = -1;
}

}  // namespace
