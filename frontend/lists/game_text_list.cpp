#include "frontend/lists/game_text_list.h"

#include <algorithm>

using nivora::video::Rect;


void DrawGameTextList(TextListDraw how) {
    switch (how) {
    case TextListDraw::Plain: g_GameTextList.CTextList::Draw(); break;
    case TextListDraw::Rows: g_GameTextList.Draw(); break;
    case TextListDraw::RowBefore: g_GameTextList.RowBefore(); break;
    }
}

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

}  // namespace

SmartTextParts SplitSmartText(std::string_view title) {
    const std::size_t p = title.find('(');
    if (p == std::string_view::npos || p == 0) return SmartTextParts{title, {}};
    return SmartTextParts{title.substr(0, p), title.substr(p)};
}

int TextAlignFormat(std::string_view align) {
    if (align == "CENTER") return 1;
    if (align == "RIGHT") return 2;
    return 0;
}

CGameTextList::CGameTextList() { ResetRowTables(); }
CGameTextList::~CGameTextList() = default;

void CGameTextList::ResetRowTables() {
    m_anRowFontHeight.fill(24);
    m_anRowFontSize2.fill(24);
    m_acrRowColor.fill(kWhite);
    m_anDynamicOffset.fill(0);
    for (int i = 0; i < kMaxListRows; ++i) m_astrRowFontName[static_cast<std::size_t>(i)] = "Arial";
    m_astrRowFontName[kMaxListRows].clear();
}

void CGameTextList::InitFromLayout(CDxDisplay* /*display*/, int left, int top, int width, int height, int row_height,
                                   int rows, int selection_foreground, int fixed_selection, int selection_row,
                                   int offset, int include_offset, int font_width_divisor, int font_height_divisor,
                                   int text_format, int include_horizontal_offset, int sel_offset_left,
                                   int sel_offset_top, const std::string& media_folder, int sel_offset_right,
                                   int sel_offset_bottom) {
    ResetRowTables();
    m_nX = left;
    m_nY = top;
    m_nWidth = width;
    m_nHeight = height;
    m_fRowHeight = static_cast<float>(row_height);
    m_fColumnPitch = 0.0F;
    m_nRows = std::clamp(rows, 0, kMaxListRows);
    m_bSelectionForeground = selection_foreground != 0;
    m_bFixedSelection = fixed_selection != 0;
    m_nSelection = selection_row;
    m_nOffset = offset;
    m_nHalfOffset = offset / 2;
    m_bIncludeOffset = include_offset != 0;
    m_nFontWidthDivisor = font_width_divisor;
    m_nFontHeightDivisor = font_height_divisor;
    m_nTextFormat = text_format;
    m_bIncludeHorizontalOffset = include_horizontal_offset != 0;
    m_nSelOffsetLeft = sel_offset_left;
    m_nSelOffsetTop = sel_offset_top;
    m_nSelOffsetRight = sel_offset_right;
    m_nSelOffsetBottom = sel_offset_bottom;
    m_bRowFonts = 0;
    m_SelectionVideo.reset();
    m_bSelectionVideoOpen = 0;
    const std::string video = media_folder + "selection.avi";
    if (Sink().FileExists(video)) {
        m_SelectionVideo = Sink().OpenVideo(video, false, -1);
        m_bSelectionVideoOpen = m_SelectionVideo ? 1 : 0;
    }
}

void CGameTextList::ParseIntList(std::string_view definition) {
    ForEachDefinitionEntry(definition, ';', kMaxListRows, [this](int row, std::string_view entry) {
        m_arcRowPlace[static_cast<std::size_t>(row)] =
            ListPlace{ReadLeadingInt(DefinitionField(entry, 0)), ReadLeadingInt(DefinitionField(entry, 1)), ReadLeadingInt(DefinitionField(entry, 2)),
                      ReadLeadingInt(DefinitionField(entry, 3))};
    });
}

void CGameTextList::ParseFontList(std::string_view definition) {
    ForEachDefinitionEntry(definition, ';', kMaxListRows, [this](int row, std::string_view entry) {
        const auto r = static_cast<std::size_t>(row);
        m_anRowFontHeight[r] = ReadLeadingInt(DefinitionField(entry, 0));
        m_anRowFontSize2[r] = ReadLeadingInt(DefinitionField(entry, 1));
        m_acrRowColor[r] = static_cast<std::uint32_t>(ReadLeadingInt(DefinitionField(entry, 2)));
        m_astrRowFontName[r] = std::string(DefinitionField(entry, 3, true));
    });
}

void CGameTextList::ParseAlphaList(std::string_view definition) {
    ForEachDefinitionEntry(definition, ',', kMaxListRows, [this](int row, std::string_view entry) {
        m_anDynamicOffset[static_cast<std::size_t>(row)] = ReadLeadingInt(entry);
    });
}

void CGameTextList::SetSelection(int row) {
    if (!m_bFixedSelection) m_nSelection = row;
}

int CGameTextList::MoveUp() {
    const ListPosition at = ListMoveUp(ListPosition{m_nTop, m_nSelection}, m_bFixedSelection != 0);
    m_nTop = at.top;
    m_nSelection = at.selection;
    return m_nTop;
}

int CGameTextList::MoveDown() {
    const ListPosition at =
        ListMoveDown(ListPosition{m_nTop, m_nSelection}, m_nRows, GetCount(), m_bFixedSelection != 0);
    m_nTop = at.top;
    m_nSelection = at.selection;
    return m_nTop;
}

CGameTextList::RowFonts CGameTextList::FontsForRow(int k) const {
    const bool per_row = m_bRowFonts && k >= 0 && k < kMaxListRows;
    const std::string& face = per_row ? m_astrRowFontName[static_cast<std::size_t>(k)] : m_strFontName;
    const float row_height =
        per_row ? static_cast<float>(m_anRowFontHeight[static_cast<std::size_t>(k)]) : m_fRowHeight;
    RowFonts fonts;
    fonts.normal = ListFont{face, static_cast<int>(row_height), 0, 0, 5, 400};
    fonts.selection =
        ListFont{face, static_cast<int>(row_height + static_cast<float>(m_nSelectionFontDiff)), 0, 0, 5, 400};
    if (m_nSmartFontSize <= 0) {
        fonts.smart = ListFont{face, static_cast<int>(row_height) / 2, 0, 0, 5, 400};
    } else {
        fonts.smart = ListFont{m_bUseSmartFontName ? m_strSmartFontName : face, m_nSmartFontSize, 0, 0, 5, 400};
    }
    return fonts;
}

void CGameTextList::DrawRowText(int k, int index, const Rect& text_rect) {
    if (index < 0 || index >= GetCount()) return;
    IListDrawSink& sink = Sink();
    const RowFonts fonts = FontsForRow(k);
    const std::uint32_t color =
        m_bRowFonts && k < kMaxListRows ? m_acrRowColor[static_cast<std::size_t>(k)] : m_crTextColor;
    const bool selected = k == m_nSelection && m_bUseSelectionFont;
    const ListFont& head_font = selected ? fonts.selection : fonts.normal;
    const std::uint32_t head_color = selected ? m_crSelectionColor : color;
    const auto format = static_cast<std::uint32_t>(m_nTextFormat);
    const std::string& title = m_Items[static_cast<std::size_t>(index)].second;
    const SmartTextParts parts = m_bUseSmartText ? SplitSmartText(title) : SmartTextParts{title, {}};
    sink.DrawText(head_font, text_rect, parts.head, head_color, format);
    if (parts.tail.empty()) return;
    const int w = sink.MeasureText(fonts.normal, parts.head);
    const Rect tail_rect{text_rect.left + w + m_nSmartFontOffsetX, text_rect.top + m_nSmartFontOffsetY,
                         text_rect.right, text_rect.bottom};
    sink.DrawText(fonts.smart, tail_rect, parts.tail, m_bUseSmartTextColor ? m_crSmartFontColor : color, format);
}

void CGameTextList::DrawSelectionAt(const ListPlace& place, int alpha) {
    if (!m_SelectionSprite) return;
    if (m_bSelectionVideoOpen && m_SelectionVideo) m_SelectionSprite->TakeVideoFrame(*m_SelectionVideo, 0);
    m_SelectionSprite->Draw(ListPlace{place.x + m_nSelOffsetLeft, place.y + m_nSelOffsetTop,
                                      place.width + m_nSelOffsetRight, place.height + m_nSelOffsetBottom},
                            alpha);
}

void CGameTextList::Draw() {
    m_nFontWidthDivisor = 1;
    for (int k = 0; k < VisibleRows(); ++k) {
        const int i = m_nTop + k;
        if (i >= GetCount()) break;
        const ListPlace& place = m_arcRowPlace[static_cast<std::size_t>(k)];
        const Rect text{place.x, place.y, place.x + place.width, place.y + place.height};
        if (m_bSelectionForeground) DrawRowText(k, i, text);
        if (IsMarked(i)) DrawSelectionAt(place, MarkedAlpha());
        if (k == m_nSelection) DrawSelectionAt(place, m_nSelectionAlpha);
        if (!m_bSelectionForeground) DrawRowText(k, i, text);
    }
}

void CGameTextList::RowBefore() {
    if (m_nStyle == 1) DrawStyled();
}

void CGameTextList::DrawStyled() {
    m_nFontWidthDivisor = 1;
    DrawBackground();
    const int h = static_cast<int>(m_fRowHeight);
    int row_y = m_nY;
    for (int k = 0; k < VisibleRows(); ++k, row_y += h + m_nOffset) {
        const int i = m_nTop + k;
        if (i >= GetCount()) break;
        const int d = m_anDynamicOffset[static_cast<std::size_t>(k)];
        const Rect text{m_nX + d, row_y, m_nX + m_nWidth + d, row_y + m_nHeight};
        const ListPlace place{m_bIncludeHorizontalOffset ? m_nX : m_nX + d,
                              m_bIncludeOffset ? row_y - m_nHalfOffset : row_y, m_nWidth,
                              m_bIncludeOffset ? h + m_nOffset : h};
        if (m_bSelectionForeground) DrawRowText(k, i, text);
        if (IsMarked(i)) DrawSelectionAt(place, MarkedAlpha());
        if (k == m_nSelection) DrawSelectionAt(place, m_nSelectionAlpha);
        if (!m_bSelectionForeground) DrawRowText(k, i, text);
    }
}
