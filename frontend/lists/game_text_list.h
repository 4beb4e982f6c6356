// CGameTextList: the game list shown as text (g_GameTextList). On top of CTextList it draws what an
// item layout can say about the list: rows at free positions, per-row fonts and colours, a larger
// font for the selected row, the part of a title from its first "(" in a font of its own
// ("smart text"), per-row horizontal offsets, selection offsets, a selection video and a fixed
// selection row under which the list scrolls.
//
// The per-row tables hold kMaxListRows rows; definitions and row counts beyond that are ignored,
// never written past the tables. UI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "frontend/display/render_services.h"
#include "frontend/lists/text_list.h"

inline constexpr int kMaxListRows = 254;

// The smart-text split of a title: the head up to its first "(" and the tail from it; no tail when
// the title has no "(" after its first character.
struct SmartTextParts {
    std::string_view head;
    std::string_view tail;
};
SmartTextParts SplitSmartText(std::string_view title);

// The text alignment word of an item ("LEFT" 0, "CENTER" 1, "RIGHT" 2, anything else 0).
int TextAlignFormat(std::string_view align);

class CGameTextList : public CTextList {
public:
    CGameTextList();
    ~CGameTextList() override;

    void InitFromLayout(CDxDisplay* display, int left, int top, int width, int height, int row_height, int rows,
                        int selection_foreground, int fixed_selection, int selection_row, int offset,
                        int include_offset, int font_width_divisor, int font_height_divisor, int text_format,
                        int include_horizontal_offset, int sel_offset_left, int sel_offset_top,
                        const std::string& media_folder, int sel_offset_right, int sel_offset_bottom);

    // "l,t,w,h;" per row into m_arcRowPlace.
    void ParseIntList(std::string_view definition);
    // "height,size2,colour,face;" per row into the font tables.
    void ParseFontList(std::string_view definition);
    // "v," per row into m_anDynamicOffset.
    void ParseAlphaList(std::string_view definition);

    void SetSelection(int row) override;
    int MoveUp();
    int MoveDown();

    // The free layout (listfreemode negative).
    void Draw();
    // The regular rows, style 1 only.
    void RowBefore();
    void DrawStyled();

    // The three fonts of row K (normal, selection, smart).
    struct RowFonts {
        ListFont normal, selection, smart;
    };
    RowFonts FontsForRow(int k) const;

    std::uint8_t m_bUseSmartText = 0;
    std::uint8_t m_bUseSmartTextColor = 0;
    std::uint8_t m_bUseSelectionFont = 0;
    std::uint32_t m_crSelectionColor = 0xFFFF;
    std::int32_t m_nSelectionFontDiff = 4;
    std::int32_t m_nSmartFontSize = 0;
    std::uint32_t m_crSmartFontColor = 0xFFFFFF;
    std::int32_t m_nSmartFontOffsetY = 0;
    std::int32_t m_nSmartFontOffsetX = 0;
    std::uint8_t m_bUseSmartFontName = 0;
    std::string m_strSmartFontName = "Arial";
    std::uint8_t m_bSelectionForeground = 0;
    std::int32_t m_nOffset = 0;
    std::int32_t m_nHalfOffset = 0;
    std::uint8_t m_bIncludeOffset = 0;
    std::uint8_t m_bIncludeHorizontalOffset = 0;
    std::array<std::int32_t, kMaxListRows> m_anDynamicOffset{};
    std::array<ListPlace, kMaxListRows> m_arcRowPlace{};
    std::array<std::int32_t, kMaxListRows> m_anRowFontHeight{};
    std::array<std::uint32_t, kMaxListRows> m_acrRowColor{};
    std::array<std::string, kMaxListRows + 1> m_astrRowFontName;
    std::array<std::int32_t, kMaxListRows> m_anRowFontSize2{};
    std::uint8_t m_bRowFonts = 0;
    std::int32_t m_nSelOffsetLeft = 0, m_nSelOffsetTop = 0, m_nSelOffsetRight = 0, m_nSelOffsetBottom = 0;
    std::unique_ptr<IListVideo> m_SelectionVideo;
    std::uint8_t m_bSelectionVideoOpen = 0;

private:
    void ResetRowTables();
    // Text of entry INDEX in TEXT_RECT (algorithm of one row: smart text, selection font).
    void DrawRowText(int k, int index, const nivora::video::Rect& text_rect);
    // The selection picture at PLACE (plus the selection offsets), with the video frame.
    void DrawSelectionAt(const ListPlace& place, int alpha);
    int VisibleRows() const { return m_nRows < kMaxListRows ? m_nRows : kMaxListRows; }
};

extern CGameTextList g_GameTextList;

// The game text list drawn as the renderer asks: the classic styles (CTextList::Draw), the free
// rows (CGameTextList::Draw) or the regular rows (CGameTextList::RowBefore).
void DrawGameTextList(TextListDraw how);
