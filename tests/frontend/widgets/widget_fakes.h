// A drawing sink that records what the widgets draw, pictures that count their loads, and videos
// that open on a name list.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frontend/lists/text_list_sink.h"

struct DrawnText {
    ListFont font;
    nivora::video::Rect rect;
    std::string text;
    std::uint32_t color = 0;
    std::uint32_t format = 0;
};

struct DrawnPicture {
    std::string file;
    ListPlace place;
    int alpha = 0;
    float angle = 0.0F;
};

struct WrittenTitle {
    std::string file;
    std::string text;
    ListFont font;
};

class FakeVideo : public IListVideo {
public:
    explicit FakeVideo(std::string path) : m_strPath(std::move(path)) {}
    bool HasEnded() const override { return ended; }
    int FrameWidth() const override { return 320; }
    int FrameHeight() const override { return 240; }
    std::string m_strPath;
    bool ended = false;
};

class RecordingSink;

class FakePicture : public IListPicture {
public:
    FakePicture(RecordingSink& sink, ListPictureLoad load, bool failed, int w, int h)
        : m_Sink(sink), m_Load(std::move(load)), m_bFailed(failed), m_nW(w), m_nH(h) {}
    bool IsLoadFailed() const override { return m_bFailed; }
    int NaturalWidth() const override { return m_nW; }
    int NaturalHeight() const override { return m_nH; }
    void Draw(const ListPlace& place, int alpha, float angle, bool, bool) override;
    void WriteText(std::string_view text, const ListFont& font, std::uint32_t, std::uint32_t) override;
    void Fill(std::uint32_t) override { ++fills; }
    bool TakeVideoFrame(IListVideo&, int inset) override {
        ++video_frames;
        last_inset = inset;
        return true;
    }
    bool TakeVideoFrameAt(IListVideo&, const nivora::video::Rect& area) override {
        ++video_frames;
        last_area = area;
        return true;
    }
    RecordingSink& m_Sink;
    ListPictureLoad m_Load;
    nivora::video::Rect last_area{};
    bool m_bFailed;
    int m_nW, m_nH;
    int fills = 0;
    int video_frames = 0;
    int last_inset = -1;
};

class RecordingSink : public IListDrawSink {
public:
    void DrawText(const ListFont& font, const nivora::video::Rect& rect, std::string_view text, std::uint32_t color,
                  std::uint32_t format) override {
        texts.push_back(DrawnText{font, rect, std::string(text), color, format});
    }
    // Every character is 10 pixels wide.
    int MeasureText(const ListFont&, std::string_view text) override { return static_cast<int>(text.size()) * 10; }
    std::unique_ptr<IListPicture> LoadPicture(const ListPictureLoad& load) override {
        loads.push_back(load.file);
        const bool exists = files.count(load.file) != 0;
        auto size = sizes.count(load.file) ? sizes[load.file] : std::pair<int, int>{400, 100};
        if (!exists) size = {320, 50};
        auto picture = std::make_unique<FakePicture>(*this, load, !exists, size.first, size.second);
        last_picture = picture.get();
        return picture;
    }
    bool FileExists(const std::string& path) override {
        ++exists_tests;
        return files.count(path) != 0;
    }
    std::unique_ptr<IListVideo> OpenVideo(const std::string& path, bool, int slot) override {
        opened_videos.push_back(path);
        opened_slots.push_back(slot);
        if (!files.count(path)) return nullptr;
        auto video = std::make_unique<FakeVideo>(path);
        videos.push_back(video.get());
        return video;
    }
    void DrawVideo(IListVideo& video, const ListPlace& place) override {
        drawn_videos.emplace_back(static_cast<FakeVideo&>(video).m_strPath, place);
    }
    void ClearBack() override { ++clears; }
    void ClearRecords() {
        texts.clear();
        pictures.clear();
        loads.clear();
        titles.clear();
        exists_tests = 0;
    }

    std::set<std::string> files;
    std::map<std::string, std::pair<int, int>> sizes;
    std::vector<DrawnText> texts;
    std::vector<DrawnPicture> pictures;
    std::vector<std::string> loads;
    std::vector<WrittenTitle> titles;
    std::vector<std::string> opened_videos;
    std::vector<int> opened_slots;
    int exists_tests = 0;
    int clears = 0;
    std::vector<std::pair<std::string, ListPlace>> drawn_videos;
    FakePicture* last_picture = nullptr;
    // Every video opened, in order (the fake keeps them to let tests end them).
    std::vector<FakeVideo*> videos;
};

inline void FakePicture::Draw(const ListPlace& place, int alpha, float angle, bool, bool) {
    m_Sink.pictures.push_back(DrawnPicture{m_Load.file, place, alpha, angle});
}
inline void FakePicture::WriteText(std::string_view text, const ListFont& font, std::uint32_t, std::uint32_t) {
    m_Sink.titles.push_back(WrittenTitle{m_Load.file, std::string(text), font});
}
