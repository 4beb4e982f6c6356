#include "frontend/lists/text_list.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "frontend/lists/str_array.h"

using nivora::video::Rect;


ListPosition ListMoveUp(ListPosition at, bool fixed) {
    if (at.selection > 0 && !fixed) {
        --at.selection;
    } else if (at.top + at.selection > 0) {
        --at.top;
    }
    return at;
}

ListPosition ListMoveDown(ListPosition at, int rows, int count, bool fixed) {
    const int last = count - 1;
    if (at.selection != rows - 1 && !fixed) {
        // The selected entry, not the row, is bounded by the last entry: a position restored on a
        // list that has since shrunk must not walk on past its end.
        if (at.top + at.selection < last) ++at.selection;
    } else {
        ++at.top;
        if (at.top + at.selection > last) {
            if (fixed) {
                --at.top;
            } else {
                at.top = std::max(0, count - rows);
                if (at.top + at.selection > last) at.selection = std::max(0, last - at.top);
            }
        }
    }
    return at;
}

int ReadLeadingInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10U + static_cast<std::uint32_t>(text[i] - '0');
    }
    if (negative) value = 0U - value;
    return static_cast<int>(value);
}

std::string_view DefinitionField(std::string_view entry, int index, bool rest) {
    for (int i = 0; i < index; ++i) {
        const std::size_t comma = entry.find(',');
        if (comma == std::string_view::npos) return {};
        entry.remove_prefix(comma + 1);
    }
    if (rest) return entry;
    return entry.substr(0, entry.find(','));
}

CTextList::CTextList() = default;
CTextList::~CTextList() = default;

void CTextList::SetSink(IListDrawSink* sink) { m_pSink = sink; }

IListDrawSink& CTextList::Sink() const { return m_pSink ? *m_pSink : DisplayListSink(); }

void CTextList::SetGeometry(CDxDisplay* /*display*/, int x, int y, int width, int height, int rows,
                            int font_width_divisor, int font_height_divisor, int text_format) {
    m_nX = x;
    m_nY = y;
    m_nWidth = width;
    m_nHeight = height;
    m_nRows = rows;
    m_nFontWidthDivisor = font_width_divisor;
    m_nFontHeightDivisor = font_height_divisor;
    m_nTextFormat = text_format;
    // A layout without rows draws nothing rather than rows of an infinite height.
    m_fRowHeight = rows > 0 ? static_cast<float>(height) / static_cast<float>(rows) : 0.0F;
    m_fColumnPitch = rows > 0 ? static_cast<float>(width) / static_cast<float>(rows) : 0.0F;
}

int CTextList::ScrollUp() {
    m_nTop = std::max(0, m_nTop - 1);
    return m_nTop;
}

int CTextList::ScrollDown() {
    m_nTop = std::max(0, std::min(m_nTop + 1, GetCount() - m_nRows));
    return m_nTop;
}

std::string CTextList::GetSelectedKey() const {
    const long long index = static_cast<long long>(m_nTop) + m_nSelection;
    if (index < 0 || index >= GetCount()) return {};
    return m_Items[static_cast<std::size_t>(index)].first;
}

std::string CTextList::GetSelectedTitle() const {
    if (m_Items.empty()) return {};
    const long long index = static_cast<long long>(m_nTop) + m_nSelection;
    if (index < 0) return {};
    if (index >= GetCount()) return m_Items.front().second;
    return m_Items[static_cast<std::size_t>(index)].second;
}

void CTextList::LoadSelectionImage(const std::string& file, std::uint32_t color_key) {
    ListPictureLoad load;
    load.file = file;
    load.color_key = color_key;
    m_SelectionSprite = Sink().LoadPicture(load);
}

void CTextList::LoadBackgroundImage(const std::string& file, std::uint32_t color_key) {
    if (!Sink().FileExists(file)) {
        m_bBackgroundLoaded = 0;
        m_BackgroundSprite.reset();
        return;
    }
    ListPictureLoad load;
    load.file = file;
    load.color_key = color_key;
    m_BackgroundSprite = Sink().LoadPicture(load);
    m_bBackgroundLoaded = 1;
}

bool CTextList::IsMarked(int index) const {
    if (!m_pMarkedList || m_pMarkedList->IsEmpty()) return false;
    if (index < 0 || index >= GetCount()) return false;
    return m_pMarkedList->Find(m_Items[static_cast<std::size_t>(index)].first) >= 0;
}

void CTextList::DrawBackground() {
    if (m_bBackgroundLoaded && m_BackgroundSprite) {
        m_BackgroundSprite->Draw(ListPlace{m_nX, m_nY, m_nWidth, m_nHeight}, m_nAlpha);
    }
}

ListFont CTextList::StyleFont() const {
    const int row = static_cast<int>(m_fRowHeight);
    ListFont font;
    font.face = m_strFontName;
    font.height = m_nFontHeightDivisor != 0 ? row / m_nFontHeightDivisor : row;
    font.width = m_nFontWidthDivisor != 0 ? row / m_nFontWidthDivisor : row;
    font.escapement = m_nStyle == 2 ? -900 : (m_nStyle == 3 ? 900 : 0);
    return font;
}

void CTextList::Draw() {
    switch (m_nStyle) {
    case 1: DrawStyle1(); break;
    case 2: DrawStyle2(); break;
    case 3: DrawStyle3(); break;
    default: break;
    }
}

void CTextList::DrawStyle1() {
    DrawBackground();
    if (m_nRows <= 0) return;
    IListDrawSink& sink = Sink();
    const ListFont font = StyleFont();
    const int h = static_cast<int>(m_fRowHeight);
    int row_y = m_nY;
    for (int k = 0; k < m_nRows; ++k, row_y += h) {
        const int i = m_nTop + k;
        if (i >= GetCount()) break;
        if (i >= 0) {
            sink.DrawText(font, Rect{m_nX, row_y, m_nX + m_nWidth, row_y + m_nHeight},
                          m_Items[static_cast<std::size_t>(i)].second, m_crTextColor,
                          static_cast<std::uint32_t>(m_nTextFormat));
        }
        const ListPlace place{m_nX, row_y, m_nWidth, h};
        if (m_SelectionSprite && IsMarked(i)) m_SelectionSprite->Draw(place, MarkedAlpha());
        if (m_SelectionSprite && k == m_nSelection) m_SelectionSprite->Draw(place, m_nSelectionAlpha);
    }
}

void CTextList::DrawStyle2() { DrawTurned(2); }
void CTextList::DrawStyle3() { DrawTurned(3); }

void CTextList::DrawTurned(int style) {
    DrawBackground();
    if (m_nRows <= 0) return;
    IListDrawSink& sink = Sink();
    ListFont font = StyleFont();
    font.escapement = style == 2 ? -900 : 900;
    int col_x = style == 2 ? m_nX + m_nWidth : m_nX;
    for (int k = 0; k < m_nRows; ++k) {
        const int i = m_nTop + k;
        if (i >= GetCount()) break;
        if (style == 3 && m_fColumnPitch == 20.0F) m_fColumnPitch = 21.0F;
        const int p = static_cast<int>(m_fColumnPitch);
        const Rect text = style == 2 ? Rect{col_x, m_nY - m_nHeight, col_x + m_nWidth, m_nY}
                                     : Rect{col_x, m_nY, col_x + m_nWidth, m_nY + m_nHeight};
        const ListPlace place = style == 2 ? ListPlace{col_x - p, m_nY, p, m_nHeight} : ListPlace{col_x, m_nY, p, m_nHeight};
        if (i >= 0) {
            sink.DrawText(font, text, m_Items[static_cast<std::size_t>(i)].second, m_crTextColor,
                          static_cast<std::uint32_t>(m_nTextFormat));
        }
        if (m_SelectionSprite && IsMarked(i)) m_SelectionSprite->Draw(place, MarkedAlpha());
        if (m_SelectionSprite && k == m_nSelection) m_SelectionSprite->Draw(place, m_nSelectionAlpha);
        col_x += style == 2 ? -p : p;
    }
}
