// CPictureList: the game list shown as pictures. Every visible row is the picture of its entry
// from a picture folder, or a stand-by picture of the layout folder with the entry's title written
// across it; a selection picture (with an optional video in it) lies over the selected row.
// CMarqueeList (marquee_list.h) adds the columns of the two turned screens.
//
// Pictures are loaded in windows of entries around the first visible entry that has none, never
// one at a time, and kept by key. A window is at least twice the visible rows, so one window
// always holds every visible row; pictures still in the new window are kept, so no picture is
// loaded twice while it stays near the list's position and a frame on which the list stands
// still loads nothing. The per-row tables hold kMaxListRows rows; nothing is written past them.
// UI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frontend/lists/game_text_list.h"
#include "frontend/lists/list_widget.h"
#include "frontend/lists/text_list_sink.h"

class CDxDisplay;
class CLayoutItem;

// The title written across a stand-by picture of WIDTH x HEIGHT: a font as high as the picture
// and as wide as its width shared by the title's characters plus two.
ListFont StandByTitleFont(const std::string& face, int width, int height, std::string_view title);

// The pictures kept by a list: at least LEAST, at least twice the visible ROWS.
int PictureWindowSize(int rows, int least = 10);

// The layout-given settings of the picture list, all of them, so that no switch of one layout
// survives into the next.
struct PictureListLayout {
    int style = 1;  // ORIENTATION
    int x = 0, y = 0, width = 0, height = 0, rows = 0;
    bool spaced_rows = false;  // item layouts: rows lie `offset` apart
    int offset = 0;
    bool fixed_selection = false;
    bool include_offset = true;
    bool include_horizontal_offset = false;
    std::string dynamic_offsets;   // "v,"
    std::string row_places;        // "l,t,w,h;" (free layout)
    std::string row_alphas;        // "a[,x];" when per-row alphas are given, else ""
    bool row_alphas_given = false;
    std::string mask_file;         // in the layout folder; "" for none
    std::string missing_picture = "MissingMarquee.png";
    int sel_offset_left = 0, sel_offset_top = 0, sel_offset_right = 0, sel_offset_bottom = 0;
    int alpha = 255, selection_alpha = 255;
    std::string layout_folder;
    std::string selection_file;       // full path
    std::uint32_t color_key = 0;      // TRANSPARENT_COLOR
    std::string selection_mask_file;  // full path, "" for none
    int selection = 0;
    bool missing_text = false;        // ENABLEMISSINGMARQUEETEXT
    std::string missing_font = "Arial";
    std::uint32_t missing_text_color = 0xFFFFFF;
};

// The settings an item layout's `list` item gives.
PictureListLayout PictureListLayoutFromItem(const CLayoutItem& item, int orientation, const std::string& layout_folder,
                                            std::uint32_t transparent_color);

// The settings of a classic (fixed-key) layout whose list shows pictures: the list rectangle and
// rows, MARQUEELISTSPACE between rows, the layout folder's "Selection.png", the two list alphas.
PictureListLayout ClassicPictureListLayout(int orientation, int x, int y, int width, int height, int rows, int offset,
                                           const std::string& layout_folder, std::uint32_t transparent_color,
                                           int alpha, int selection_alpha);
// ENABLEMISSINGMARQUEETEXT, MISSINGMARQUEEFONT and MISSINGMARQUEETEXTCOLOR of g_Config.
void TakeMissingTitleSettings(PictureListLayout& layout);

class CPictureList : public IListWidget {
public:
    CPictureList();
    ~CPictureList() override;
    CPictureList(const CPictureList&) = delete;
    CPictureList& operator=(const CPictureList&) = delete;

    void SetSink(IListDrawSink* sink) { m_pSink = sink; }

    // Every layout-given field from LAYOUT, then the entries' position at the top: what a layout
    // does not give goes back to its default.
    void ApplyLayoutSettings(const PictureListLayout& layout);

    void SetGeometry(CDxDisplay* display, int x, int y, int width, int height, int rows, int spaced_rows);
    void SetStyle(int style) { m_nStyle = style; }
    void SetAlphas(int alpha, int selection_alpha) {
        m_nAlpha = alpha;
        m_nSelectionAlpha = selection_alpha;
    }
    void SetSelection(int row) { m_nSelection = row; }
    int GetSelection() const { return m_nSelection; }
    int GetCount() const override { return static_cast<int>(m_Items.size()); }
    void SetFolder(std::string mask_file) { m_strMaskFile = std::move(mask_file); }

    void AddItem(const std::string& key, const std::string& title) override { m_Items.emplace_back(key, title); }
    // Removes every entry; the pictures stay in the cache.
    void FreeSpriteArray() { m_Items.clear(); }

    std::string GetSelectedKey() const override;
    std::string GetSelectedTitle() const;
    int MoveUp();
    int MoveDown();

    void ApplyLayout(const std::string& selection_file, std::uint32_t color_key, const std::string& mask_file);
    void PlaySelectionVideo(const std::string& folder);

    void ParsePositions(std::string_view definition);  // dynamicoffset
    void ParseSizes(std::string_view definition);      // listalphadefinitions
    void ParseAlphas(std::string_view definition);     // listitemspositions

    // Loads the pictures of entries START to START + COUNT - 1 into the cache.
    void DrawTextRows(const std::string& folder, int start, int count, const std::string& layout_folder,
                      std::string missing_name);
    void DrawPlain(const std::string& folder, const std::string& layout_folder);
    // The free layout.
    void Draw(const std::string& folder, const std::string& layout_folder, std::string missing_name);

    static bool FileExists(const std::string& path);

    // The cached picture of KEY, or null.
    IListPicture* CachedPicture(const std::string& key) const;
    // Keys in the cache (tests and the benchmark look at the window).
    std::vector<std::string> CachedKeys() const;
    int PictureLoads() const { return m_nPictureLoads; }

    // IListWidget.
    void RemoveAll() override { FreeSpriteArray(); }
    int GetSelectedRow() const override { return m_nSelection; }
    void SetSelectedRow(int row) override { SetSelection(row); }
    int GetTop() const override { return m_nTop; }
    void SetTop(int top) override { m_nTop = top; }
    bool IsSelectionFixed() const override { return m_bFixedSelection != 0; }

    std::vector<std::pair<std::string, std::string>> m_Items;
    std::uint8_t m_bRowAlphas = 0;
    std::string m_strMaskFile;
    std::int32_t m_nX = 0, m_nY = 0, m_nWidth = 0, m_nHeight = 0;
    std::int32_t m_nRows = 0;
    float m_fRowHeight = 0.0F;
    std::int32_t m_nTop = 0;
    std::int32_t m_nSelection = 0;
    std::int32_t m_nPreloadCount = 10;
    std::unique_ptr<IListPicture> m_SelectionSprite;  // null until ApplyLayout
    std::int32_t m_nAlpha = 255;
    std::int32_t m_nSelectionAlpha = 255;
    std::uint8_t m_bMissingText = 1;
    std::string m_strMissingFont = "Arial";
    std::uint32_t m_crTextColor = 0xFFFFFF;
    std::string m_strMissingPicture = "MissingMarquee.png";
    std::int32_t m_nOffset = 0;
    std::uint8_t m_bFixedSelection = 0;
    std::uint8_t m_bIncludeOffset = 1;
    std::uint8_t m_bIncludeHorizontalOffset = 0;
    std::array<std::int32_t, kMaxListRows> m_anDynamicOffset{};
    std::array<ListPlace, kMaxListRows> m_arcRowPlace{};
    std::array<std::int32_t, kMaxListRows> m_anRowAlpha{};
    std::uint32_t m_crColorKey = 0;
    std::int32_t m_nSelOffsetLeft = 0, m_nSelOffsetTop = 0, m_nSelOffsetRight = 0, m_nSelOffsetBottom = 0;
    std::unique_ptr<IListVideo> m_SelectionVideo;
    std::uint8_t m_bSelectionVideoOpen = 0;
    std::uint8_t m_bSpacedRows = 0;
    float m_fColumnPitch = 0.0F;
    std::int32_t m_nStyle = 0;

protected:
    IListDrawSink& Sink() const;
    // The window of pictures, loaded plain (ORIENTATION 1) or turned.
    void LoadWindow(const std::string& folder, int start, int count, const std::string& layout_folder,
                    std::string missing_name, int orientation);
    // The picture of entry INDEX, loading the window around it when the cache has none.
    IListPicture* PictureFor(int index, const std::string& folder, const std::string& layout_folder,
                             const std::string& missing_name, int orientation);
    int RowAlpha(int k) const;
    int VisibleRows() const { return m_nRows < kMaxListRows ? m_nRows : kMaxListRows; }
    void DrawSelection(const ListPlace& place, int alpha);

private:
    IListDrawSink* m_pSink = nullptr;
    std::unordered_map<std::string, std::unique_ptr<IListPicture>> m_PictureCache;
    // What the cached pictures were loaded for: a change of folder or orientation empties it.
    std::string m_strCacheFolder;
    int m_nCacheOrientation = 0;
    int m_nPictureLoads = 0;
};
