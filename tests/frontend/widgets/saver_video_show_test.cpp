/*
 * Checks the arithmetic of the saver windows on its own and then whole shows driven frame by
 * frame. CSaverVideoShow gets its sink, stop key, clock and Present call from an ISaverShowHost,
 * and the fake host here counts the calls and decides when the stop key is down. A test builds the
 * show from a host and settings, calls Frame until it returns false or for a set number of frames,
 * and then reads the windows, the video index and the sink's records.
 */
#include <gtest/gtest.h>

#include "frontend/lists/saver_video_show.h"
#include "tests/frontend/widgets/widget_fakes.h"

namespace {

class FakeShowHost : public ISaverShowHost {
public:
    IListDrawSink& Sink() override { return sink; }
    bool StopKeyDown() override {
        // The poll is counted before the comparison, so with a limit of 3 the first three polls
        // return false and the fourth returns true. A negative limit means the key is never down.
        ++key_polls;
        return stop_after_polls >= 0 && key_polls > stop_after_polls;
    }
    void Present() override { ++presents; }
    // A fixed time keeps anything taken from the clock the same in each run.
    std::uint32_t Now() override { return 12345; }
    RecordingSink sink;
    int key_polls = 0;
    int stop_after_polls = -1;
    int presents = 0;
};

SaverShowSettings Settings(int mode, std::vector<std::string> videos) {
    SaverShowSettings s;
    s.mode = mode;
    s.videos = std::move(videos);
    s.folder = "V";
    s.video_max = 5;
    return s;
}

// A motion lists x, y, size, direction, dx and dy. Direction 0 moves right and down, 1 left and
// down, 2 right and up, 3 left and up. The step is taken first and the edge tested afterwards, so
// a window may stand a little outside, as at x -1, and only its direction is turned.
TEST(SaverShowArithmetic, BouncesOffEachEdge) {
    struct Case {
        SaverWindowMotion from;
        SaverWindowMotion want;
    };
    const Case cases[] = {
        {{488, 10, 150, 0, 3, 1}, {491, 11, 150, 1, 3, 1}},  // passes 490 on a 640-wide screen: turns back
        {{487, 10, 150, 0, 3, 1}, {490, 11, 150, 0, 3, 1}},  // at 490 it goes on
        {{1, 10, 150, 1, 2, 1}, {-1, 11, 150, 0, 2, 1}},
        {{10, 329, 150, 0, 1, 2}, {11, 331, 150, 2, 1, 2}},   // the bottom edge (480 - 150)
        {{495, 329, 150, 0, 1, 2}, {496, 331, 150, 2, 1, 2}},  // both edges: the later test wins
        {{10, 1, 150, 2, 1, 3}, {11, -2, 150, 0, 1, 3}},
        {{1, 1, 150, 3, 2, 2}, {-1, -1, 150, 1, 2, 2}},       // both: up wins over left
    };
    for (const auto& c : cases) {
        SaverWindowMotion w = c.from;
        MoveSaverWindow(w, 640, 480);
        EXPECT_EQ(w, c.want) << c.from.x << "," << c.from.y << " dir " << c.from.direction;
    }
}

TEST(SaverShowArithmetic, GridCellsCoverTheScreen) {
    EXPECT_EQ(SaverGridCell(0, 640, 480), (ListPlace{0, 0, 128, 160}));
    EXPECT_EQ(SaverGridCell(4, 640, 480), (ListPlace{512, 0, 128, 160}));
    // The grid has 5 columns and 3 rows, so a cell is 640 / 5 = 128 by 480 / 3 = 160. Cell 7 is
    // column 2 of row 1, at 256,160.
    EXPECT_EQ(SaverGridCell(7, 640, 480), (ListPlace{256, 160, 128, 160}));
    EXPECT_EQ(SaverGridCell(14, 640, 480), (ListPlace{512, 320, 128, 160}));
}

TEST(SaverShowArithmetic, RandomWindowsStayInTheirRangesAndEmptyRangesAreSafe) {
    CSaverRandom random(7);
    for (int i = 0; i < 500; ++i) {
        const SaverWindowMotion w = NewSaverWindow(random, 640, 480);
        EXPECT_GE(w.x, 0);
        EXPECT_LT(w.x, 640);
        EXPECT_GE(w.size, 100);
        EXPECT_LT(w.size, 200);
        // New windows start in directions 0 to 2; moving left and up comes about only through a
        // bounce.
        EXPECT_NE(w.direction, 3);
        EXPECT_GE(w.dx, 1);
        EXPECT_LE(w.dx, 3);
        EXPECT_GE(w.dy, 1);
        EXPECT_LE(w.dy, 3);
    }
    const SaverWindowMotion none = NewSaverWindow(random, 0, 0);  // a layout of no size
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
    // An empty or reversed range gives back its lower bound, which is why a screen of no size puts
    // the window at 0,0.
    EXPECT_EQ(random.InRange(5, 5), 5);
    EXPECT_EQ(random.InRange(5, 2), 5);
    CSaverRandom a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.InRange(0, 1000), b.InRange(0, 1000));
    // The count is held between 0 and 15, the number of grid cells.
    EXPECT_EQ(SaverWindowCount(20), 15);
    EXPECT_EQ(SaverWindowCount(-3), 0);
}

TEST(SaverShow, MovingWindowsStartOnTheVideoAfterTheirOwn) {
    FakeShowHost host;
    host.sink.files = {"V\\a.avi", "V\\b.avi"};
    CSaverVideoShow show(host, Settings(1, {"a.avi", "b.avi"}));
    ASSERT_EQ(show.Windows().size(), 5U);
    ASSERT_TRUE(show.Frame());
    std::vector<int> first;
    for (const auto& w : show.Windows()) first.push_back(w.video_index);
    // Window i starts on video i + 1, or on 0 when that is past the end. With two videos window 0
    // gets 1, while windows 1 to 4 would get 2 to 5 and so fall back to 0.
    EXPECT_EQ(first, (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(host.sink.opened_videos.front(), "V\\b.avi");
    EXPECT_EQ(host.sink.last_picture->last_area, (nivora::video::Rect{8, 8, 313, 313}));
    EXPECT_EQ(host.presents, 1);
    EXPECT_EQ(host.sink.clears, 1);
}

TEST(SaverShow, AStopKeyEndsEveryModeWithinOneFrame) {
    for (int mode : {0, 1, 2}) {
        FakeShowHost host;
        host.sink.files = {"V\\a.avi"};
        // In modes 1 and 2 the 20 wanted windows are cut to 15. The first frame uses 15 polls and
        // the 21st poll, inside the second frame, reports the key, so 20 / 15 = 1 frame completes.
        host.stop_after_polls = mode == 0 ? 3 : 20;
        SaverShowSettings s = Settings(mode, {"a.avi"});
        s.video_max = 20;
        CSaverVideoShow show(host, s);
        int frames = 0;
        while (show.Frame()) ++frames;
        // Each frame polls once (plain) or once per window; the stop comes inside the next frame.
        const int per_frame = mode == 0 ? 1 : 15;
        EXPECT_EQ(frames, host.stop_after_polls / per_frame) << "mode " << mode;
        EXPECT_TRUE(show.Windows().empty());
        EXPECT_FALSE(show.Frame());
    }
}

TEST(SaverShow, PlainShowPlaysTheListInOrderAndAgain) {
    FakeShowHost host;
    host.sink.files = {"V\\a.avi", "V\\b.avi"};
    SaverShowSettings s = Settings(0, {"a.avi", "b.avi"});
    s.layout_width = 800;
    s.layout_height = 600;
    CSaverVideoShow show(host, s);
    std::vector<int> order;
    for (int frame = 0; frame < 6; ++frame) {
        ASSERT_TRUE(show.Frame());
        order.push_back(show.VideoIndex());
        // Set after frames 1, 3 and 5, so the following Frame call finds the video over and opens
        // the next one, going back to index 0 after the last.
        host.sink.videos.back()->ended = frame % 2 == 1;  // each video lasts two frames
    }
    EXPECT_EQ(order, (std::vector<int>{0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(host.sink.opened_slots.front(), 7);
    EXPECT_EQ(host.sink.drawn_videos.front().second, (ListPlace{0, 0, 800, 600}));
    FakeShowHost empty_host;
    CSaverVideoShow empty(empty_host, Settings(1, {}));
    EXPECT_FALSE(empty.Frame());
    EXPECT_EQ(empty_host.presents, 0);
}

}  // namespace
