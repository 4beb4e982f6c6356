/*
 * Turns layout settings into list state, keeps a cache of entry pictures and draws the visible
 * rows from it. A layout is first gathered into a PictureListLayout, then ApplyLayoutSettings
 * copies it into the list and empties the entries, which have to be added again afterwards. On
 * each frame the draw methods ask PictureFor for one row at a time; it answers from the cache or
 * has LoadWindow load a whole run of entries. m_nTop and m_nSelection together give the selected
 * entry, and m_nTop may be negative.
 */
#include "frontend/lists/picture_list.h"

#include <algorithm>
#include <unordered_set>

#include "frontend/core/front_end_config.h"
#include "frontend/display/layout_item.h"
#include "platform/files/files.h"
#include "platform/system/system.h"

namespace {

constexpr std::uint32_t kDrawTextCenter = 0x1;

}  // namespace

// A picture 320 wide with a title of 8 characters gets a font width of 320 / 10 = 32. The two
// extra characters leave a margin and keep the divisor above zero for an empty title.
ListFont StandByTitleFont(const std::string& face, int width, int height, std::string_view title) {
    ListFont font;
    font.face = face;
    font.height = height;
    font.width = width / (static_cast<int>(title.size()) + 2);
    font.weight = 0;
    font.quality = 4;
    return font;
}

// With the default least of 10, 3 rows give 10 and 8 rows give 16. Rows are clamped first, so a
// negative or huge count from a layout cannot give a negative or huge window.
int PictureWindowSize(int rows, int least) {
    const int rows_kept = std::clamp(rows, 0, kMaxListRows);
    return std::max(least, 2 * rows_kept);
}

PictureListLayout PictureListLayoutFromItem(const CLayoutItem& item, int orientation, const std::string& layout_folder,
                                            std::uint32_t transparent_color) {
    PictureListLayout l;
    l.style = orientation;
    l.x = item.m_nLeft;
    l.y = item.m_nTop;
    l.width = item.m_nWidth;
    l.height = item.m_nHeight;
    l.rows = item.m_nNbItems;
    l.spaced_rows = true;
    l.offset = item.m_nOffset;
    // The switches follow two conventions: this one, the free mode and the row alphas are on only
    // when negative, whereas the others are on for any nonzero value. A value of 1 therefore
    // leaves this one off.
    l.fixed_selection = item.m_nFixSelection < 0;
    l.include_offset = item.m_nIncludeOffset != 0;
    l.include_horizontal_offset = item.m_nIncludeHorizontalOffset != 0;
    l.dynamic_offsets = item.m_strDynamicOffset;
    l.row_places = item.m_nListFreeMode < 0 ? item.m_strListItemsPositions : std::string();
    l.row_alphas_given = item.m_nListAlphaDef < 0;
    l.row_alphas = l.row_alphas_given ? item.m_strListAlphaDefinitions : std::string();
    l.mask_file = item.m_nUseImageMask != 0 ? item.m_strImageMaskFileName : std::string();
    l.missing_picture = item.m_strImageFileName;
    l.sel_offset_left = item.m_nListHSelOffset;
    l.sel_offset_top = item.m_nListVSelOffset;
    l.sel_offset_right = item.m_nListRSelOffset;
    l.sel_offset_bottom = item.m_nListBSelOffset;
    l.alpha = item.m_nAlpha;
    l.selection_alpha = item.m_nAlphaSelection;
    l.layout_folder = layout_folder;
    l.selection_file = layout_folder + item.m_strSelectionFileName;
    l.color_key = transparent_color;
    l.selection_mask_file =
        item.m_nUseSelectionMask != 0 ? layout_folder + item.m_strSelectionMaskFileName : std::string();
    l.selection = item.m_nSelectionPos;
    TakeMissingTitleSettings(l);
    return l;
}

// Settings a classic layout has no keys for, such as row places, row alphas and selection offsets,
// keep the defaults of PictureListLayout. With spaced_rows off, the offset is cut from each
// picture's height instead of being added between rows.
PictureListLayout ClassicPictureListLayout(int orientation, int x, int y, int width, int height, int rows, int offset,
                                           const std::string& layout_folder, std::uint32_t transparent_color,
                                           int alpha, int selection_alpha) {
    PictureListLayout l;
    l.style = orientation;
    l.x = x;
    l.y = y;
    l.width = width;
    l.height = height;
    l.rows = rows;
    l.spaced_rows = false;
    l.offset = offset;
    l.layout_folder = layout_folder;
    l.selection_file = layout_folder + "Selection.png";
    l.color_key = transparent_color;
    l.alpha = alpha;
    l.selection_alpha = selection_alpha;
    TakeMissingTitleSettings(l);
    return l;
}

// Only the exact text "YES" turns the titles on; any other spelling leaves them off.
void TakeMissingTitleSettings(PictureListLayout& layout) {
    layout.missing_text = g_Config.m_bMissingMarqueeText == "YES";
    layout.missing_font = g_Config.m_strMissingMarqueeFont;
    layout.missing_text_color = static_cast<std::uint32_t>(g_Config.m_crMissingMarqueeText);
}

CPictureList::CPictureList() { m_anRowAlpha.fill(255); }
CPictureList::~CPictureList() = default;

IListDrawSink& CPictureList::Sink() const { return m_pSink ? *m_pSink : DisplayListSink(); }

bool CPictureList::FileExists(const std::string& path) { return nivora::files::FileExists(path); }

// Works on the whole state in one go, and the order matters: geometry comes before anything that
// depends on the rows, and the per-row tables are reset before they are parsed. Position and
// selection are set last, after the entries have been dropped.
void CPictureList::ApplyLayoutSettings(const PictureListLayout& layout) {
    SetStyle(layout.style);
    SetGeometry(nullptr, layout.x, layout.y, layout.width, layout.height, layout.rows, layout.spaced_rows ? 1 : 0);
    m_strMaskFile = layout.mask_file;
    m_bFixedSelection = layout.fixed_selection ? 1 : 0;
    m_bIncludeOffset = layout.include_offset ? 1 : 0;
    m_bIncludeHorizontalOffset = layout.include_horizontal_offset ? 1 : 0;
    m_nOffset = layout.offset;
    // The parsers write only the rows their text has entries for, so each table is filled with its
    // default first. Otherwise the rows beyond a shorter definition would keep the values of the
    // previous layout.
    m_anDynamicOffset.fill(0);
    ParsePositions(layout.dynamic_offsets);
    m_strMissingPicture = layout.missing_picture;
    m_nSelOffsetLeft = layout.sel_offset_left;
    m_nSelOffsetTop = layout.sel_offset_top;
    m_nSelOffsetRight = layout.sel_offset_right;
    m_nSelOffsetBottom = layout.sel_offset_bottom;
    if (layout.spaced_rows) {
        PlaySelectionVideo(layout.layout_folder);
    } else {
        m_SelectionVideo.reset();
        m_bSelectionVideoOpen = 0;
    }
    m_arcRowPlace.fill(ListPlace{});
    // ParseAlphas fills the row places and ParseSizes the row alphas, whatever their names
    // suggest. Swapping the two calls' arguments would compile and mix up the tables.
    ParseAlphas(layout.row_places);
    m_anRowAlpha.fill(255);
    m_bRowAlphas = layout.row_alphas_given ? 1 : 0;
    if (layout.row_alphas_given) ParseSizes(layout.row_alphas);
    FreeSpriteArray();
    SetAlphas(layout.alpha, layout.selection_alpha);
    ApplyLayout(layout.selection_file, layout.color_key, layout.selection_mask_file);
    m_nTop = 0;
    SetSelection(layout.selection);
    m_bMissingText = layout.missing_text ? 1 : 0;
    // Font and colour may stay as they were when titles are off, because LoadWindow reads them
    // only with m_bMissingText set.
    if (layout.missing_text) {
        m_strMissingFont = layout.missing_font;
        m_crTextColor = layout.missing_text_color;
    }
}

void CPictureList::SetGeometry(CDxDisplay* /*display*/, int x, int y, int width, int height, int rows, int spaced_rows) {
    m_nX = x;
    m_nY = y;
    m_nWidth = width;
    m_nHeight = height;
    m_nRows = rows;
    m_bSpacedRows = spaced_rows != 0 ? 1 : 0;
    // Zero or negative rows give a height and pitch of 0 instead of a division by zero. The
    // fraction is kept here and cut off when drawing: height 100 with 3 rows is stored as 33.33
    // and drawn as 33.
    m_fRowHeight = rows > 0 ? static_cast<float>(height) / static_cast<float>(rows) : 0.0F;
    m_fColumnPitch = rows > 0 ? static_cast<float>(width) / static_cast<float>(rows) : 0.0F;
    // One window must hold every visible row, or each frame would load a window for its first
    // rows and another for its last.
    m_nPreloadCount = PictureWindowSize(rows);
}

// The sum is made in a wider type so that it cannot overflow, then checked at both ends. With a
// top of -2, selected row 2 is entry 0, while row 1 is no entry and gives an empty key.
std::string CPictureList::GetSelectedKey() const {
    const long long index = static_cast<long long>(m_nTop) + m_nSelection;
    if (index < 0 || index >= GetCount()) return {};
    return m_Items[static_cast<std::size_t>(index)].first;
}

std::string CPictureList::GetSelectedTitle() const {
    const long long index = static_cast<long long>(m_nTop) + m_nSelection;
    if (index < 0 || index >= GetCount()) return {};
    return m_Items[static_cast<std::size_t>(index)].second;
}

int CPictureList::MoveUp() {
    const ListPosition at = ListMoveUp(ListPosition{m_nTop, m_nSelection}, m_bFixedSelection != 0);
    m_nTop = at.top;
    m_nSelection = at.selection;
    return m_nTop;
}

// Top and selection come back as a pair because a move may change either one; storing only one
// would point at a different entry. The new top is returned.
int CPictureList::MoveDown() {
    const ListPosition at =
        ListMoveDown(ListPosition{m_nTop, m_nSelection}, m_nRows, GetCount(), m_bFixedSelection != 0);
    m_nTop = at.top;
    m_nSelection = at.selection;
    return m_nTop;
}

void CPictureList::ApplyLayout(const std::string& selection_file, std::uint32_t color_key,
                               const std::string& mask_file) {
    ListPictureLoad load;
    load.file = selection_file;
    load.color_key = color_key;
    load.mask_file = mask_file;
    // Kept because LoadWindow uses the same colour key for the entry pictures, not just for the
    // selection picture.
    m_crColorKey = color_key;
    m_SelectionSprite = Sink().LoadPicture(load);
}

// The old video is released before the new file is looked for, so a layout folder without a video
// ends up with none. The flag is set only if the sink really returned a video.
void CPictureList::PlaySelectionVideo(const std::string& folder) {
    m_SelectionVideo.reset();
    m_bSelectionVideoOpen = 0;
    const std::string video = folder + "selection.avi";
    if (!Sink().FileExists(video)) return;
    m_SelectionVideo = Sink().OpenVideo(video, false, -1);
    m_bSelectionVideoOpen = m_SelectionVideo ? 1 : 0;
}

void CPictureList::ParsePositions(std::string_view definition) {
    ForEachDefinitionEntry(definition, ',', kMaxListRows, [this](int row, std::string_view entry) {
        m_anDynamicOffset[static_cast<std::size_t>(row)] = ReadLeadingInt(entry);
    });
}

// Only the first field of an entry is read, as the alpha; further fields are ignored.
void CPictureList::ParseSizes(std::string_view definition) {
    ForEachDefinitionEntry(definition, ';', kMaxListRows, [this](int row, std::string_view entry) {
        m_anRowAlpha[static_cast<std::size_t>(row)] = ReadLeadingInt(DefinitionField(entry, 0));
    });
}

void CPictureList::ParseAlphas(std::string_view definition) {
    ForEachDefinitionEntry(definition, ';', kMaxListRows, [this](int row, std::string_view entry) {
        m_arcRowPlace[static_cast<std::size_t>(row)] =
            ListPlace{ReadLeadingInt(DefinitionField(entry, 0)), ReadLeadingInt(DefinitionField(entry, 1)),
                      ReadLeadingInt(DefinitionField(entry, 2)), ReadLeadingInt(DefinitionField(entry, 3))};
    });
}

// The cache keeps ownership. The pointer is good only until a later LoadWindow drops the entry, so
// callers should use it at once and not store it.
IListPicture* CPictureList::CachedPicture(const std::string& key) const {
    const auto it = m_PictureCache.find(key);
    return it == m_PictureCache.end() ? nullptr : it->second.get();
}

// Sorted because the map's own order is unspecified and could differ between runs.
std::vector<std::string> CPictureList::CachedKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_PictureCache.size());
    for (const auto& [key, picture] : m_PictureCache) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Despite its name this draws nothing; it only fills the cache with unturned pictures.
void CPictureList::DrawTextRows(const std::string& folder, int start, int count, const std::string& layout_folder,
                                std::string missing_name) {
    LoadWindow(folder, start, count, layout_folder, std::move(missing_name), 1);
}

// Moves the cache to the run of entries beginning at START: drops what lies outside, then loads
// what is missing. COUNT is a lower limit, so asking for 4 pictures with 6 visible rows still
// covers 12 entries.
void CPictureList::LoadWindow(const std::string& folder, int start, int count, const std::string& layout_folder,
                              std::string missing_name, int orientation) {
    if (missing_name.empty()) missing_name = orientation == 1 ? m_strMissingPicture : "MissingMarquee.png";
    // However few pictures a caller asks for, one window holds every visible row.
    m_nPreloadCount = std::max(count, PictureWindowSize(m_nRows, 1));
    // The cache is keyed by entry alone. Without this reset, a picture from another folder or
    // turned another way would be taken for the right one.
    if (folder != m_strCacheFolder || orientation != m_nCacheOrientation) {
        m_PictureCache.clear();
        m_strCacheFolder = folder;
        m_nCacheOrientation = orientation;
    }
    const int first = std::max(0, start);
    // The end is computed in a wider type and cut at the list's length: starting at 95 with a
    // window of 12 and 100 entries loads 95 to 99. An empty list gives an empty window, which
    // clears the cache.
    const int end = static_cast<int>(std::min<long long>(static_cast<long long>(first) + m_nPreloadCount, GetCount()));
    // Pictures outside the new window go; those inside it stay and are not loaded again.
    std::unordered_set<std::string> window;
    for (int i = first; i < end; ++i) window.insert(m_Items[static_cast<std::size_t>(i)].first);
    std::erase_if(m_PictureCache, [&window](const auto& entry) { return window.count(entry.first) == 0; });

    IListDrawSink& sink = Sink();
    for (int i = first; i < end; ++i) {
        const auto& [key, title] = m_Items[static_cast<std::size_t>(i)];
        // Also true for a key that occurs twice in the window, so equal keys share one picture.
        if (m_PictureCache.count(key) != 0) continue;
        ListPictureLoad load;
        load.file = folder + key;
        load.color_key = m_crColorKey;
        load.mask_file = m_strMaskFile.empty() ? std::string() : layout_folder + m_strMaskFile;
        load.orientation = orientation;
        std::unique_ptr<IListPicture> picture = sink.LoadPicture(load);
        ++m_nPictureLoads;
        // The stand-by picture is stored under the entry's own key, so a missing file is not tried
        // again on every frame. With no stand-by name the failed picture itself is cached for the
        // same reason.
        if (picture->IsLoadFailed() && !missing_name.empty()) {
            load.file = layout_folder + missing_name;
            picture = sink.LoadPicture(load);
            ++m_nPictureLoads;
            if (m_bMissingText) {
                // The title goes into this entry's own copy of the stand-by picture, at load time,
                // so drawing it later costs no text output. The font is sized from the picture's
                // natural size, not from the row.
                picture->WriteText(title,
                                   StandByTitleFont(m_strMissingFont, picture->NaturalWidth(), picture->NaturalHeight(),
                                                    title),
                                   m_crTextColor, kDrawTextCenter);
            }
        }
        m_PictureCache.emplace(key, std::move(picture));
    }
    nivora::sys::Trace("ok preload\r\n");
}

// INDEX must be a valid entry. On a miss the window starts half its length earlier: with 10 rows
// and a window of 20, a miss at entry 50 loads 40 to 59, which covers rows 50 to 59 and leaves 10
// entries ready for moving up.
IListPicture* CPictureList::PictureFor(int index, const std::string& folder, const std::string& layout_folder,
                                       const std::string& missing_name, int orientation) {
    const std::string& key = m_Items[static_cast<std::size_t>(index)].first;
    if (folder == m_strCacheFolder && orientation == m_nCacheOrientation) {
        if (IListPicture* picture = CachedPicture(key)) return picture;
    }
    LoadWindow(folder, std::max(0, index - m_nPreloadCount / 2), m_nPreloadCount, layout_folder, missing_name,
               orientation);
    return CachedPicture(key);
}

// Rows beyond the table, and layouts without row alphas, use the list's common alpha.
int CPictureList::RowAlpha(int k) const {
    return m_bRowAlphas && k < kMaxListRows ? m_anRowAlpha[static_cast<std::size_t>(k)] : m_nAlpha;
}

void CPictureList::DrawSelection(const ListPlace& place, int alpha) {
    if (!m_SelectionSprite) return;
    if (m_bSelectionVideoOpen && m_SelectionVideo) m_SelectionSprite->TakeVideoFrame(*m_SelectionVideo, 0);
    // The offsets are added to position and size separately. For a place at x 10 and 300 wide,
    // left -5 and right 10 give x 5 and width 310, which is 5 more on both sides.
    m_SelectionSprite->Draw(ListPlace{place.x + m_nSelOffsetLeft, place.y + m_nSelOffsetTop,
                                      place.width + m_nSelOffsetRight, place.height + m_nSelOffsetBottom},
                            alpha);
}

// Row k shows entry m_nTop + k. With a height of 600, 10 rows and an offset of 4, spaced rows are
// 60 high and start 64 apart; otherwise they start 60 apart and the pictures are 56 high.
void CPictureList::DrawPlain(const std::string& folder, const std::string& layout_folder) {
    const int h = static_cast<int>(m_fRowHeight);
    const int g = m_nOffset;
    int row_y = m_nY;
    for (int k = 0; k < VisibleRows(); ++k) {
        const int i = m_nTop + k;
        if (i >= GetCount()) break;
        int d = 0;
        // A negative entry lies before the start of the list: the row stays blank, but row_y still
        // moves on and the selection can still be drawn there.
        if (i >= 0) {
            d = m_anDynamicOffset[static_cast<std::size_t>(k)];
            if (IListPicture* picture = PictureFor(i, folder, layout_folder, std::string(), 1)) {
                picture->Draw(ListPlace{m_nX + d, row_y, m_nWidth, m_bSpacedRows ? h : h - g}, RowAlpha(k));
            }
        }
        if (k == m_nSelection) {
            ListPlace place{m_nX, row_y, m_nWidth, h};
            if (m_bSpacedRows) {
                // For h 60 and g 4, including only the vertical offset gives a start 2 above the
                // row and a height of 60 + 4 + 4 - 4 = 64, so half a gap is covered on either
                // side. With neither offset included the height is 60, and x follows the row's own
                // shift d.
                place.x = m_bIncludeHorizontalOffset ? m_nX : m_nX + d;
                place.y = m_bIncludeOffset ? row_y - g / 2 : row_y;
                place.height = h + g + (m_bIncludeOffset ? g : 0) - (m_bIncludeHorizontalOffset ? 0 : g);
            }
            DrawSelection(place, m_nSelectionAlpha);
        }
        row_y += m_bSpacedRows ? h + g : h;
    }
}

// Takes each row's place from the table, so the list rectangle, row height and dynamic offsets
// have no effect here. The selection is drawn straight after its own row, and a later row that
// overlaps it lies on top.
void CPictureList::Draw(const std::string& folder, const std::string& layout_folder, std::string missing_name) {
    for (int k = 0; k < VisibleRows(); ++k) {
        const int i = m_nTop + k;
        if (i >= GetCount()) break;
        const ListPlace& place = m_arcRowPlace[static_cast<std::size_t>(k)];
        if (i >= 0) {
            if (IListPicture* picture = PictureFor(i, folder, layout_folder, missing_name, 1)) {
                picture->Draw(place, RowAlpha(k));
            }
        }
        if (k == m_nSelection) DrawSelection(place, m_nSelectionAlpha);
    }
}
