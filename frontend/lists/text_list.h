// CTextList: a list of text rows over an optional background picture, with a selection picture
// over the selected row, drawn in three styles that follow the screen's orientation (1 rows on a
// horizontal screen, 2 and 3 columns on the two turned screens). The chooser overlay g_ChooserList
// is one; CGameTextList (game_text_list.h) builds the game list's text widget on it.
//
// Drawing goes through an IListDrawSink (the display's unless a test gives its own). Rows outside
// the entries are never read; a list of 0 rows draws only its background. UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/lists/list_widget.h"
#include "frontend/lists/text_list_sink.h"

class CDxDisplay;
class CStrArray;

// Where a list stands, and the one-row moves of the game list widgets (text and pictures). With a
// fixed selection the list scrolls under the selected row until the first or last entry sits in
// it, so the top index may go below 0; without one the selected entry never lies past the last.
struct ListPosition {
    int top = 0;
    int selection = 0;
    friend bool operator==(const ListPosition&, const ListPosition&) = default;
};
ListPosition ListMoveUp(ListPosition at, bool fixed);
ListPosition ListMoveDown(ListPosition at, int rows, int count, bool fixed);

// atoi and atol as the layout definitions are read: blanks, a sign, then digits; anything after
// the digits is ignored and no digits read as 0. Values beyond 32 bits keep their low 32 bits.
int ReadLeadingInt(std::string_view text);

// Calls ENTRY (row, text) for each piece of DEFINITION ended by SEPARATOR, at most LIMIT pieces;
// stops at the first empty piece or when no separator follows, so the text after the last
// separator is ignored.
template <typename Entry>
void ForEachDefinitionEntry(std::string_view definition, char separator, int limit, Entry entry) {
    int row = 0;
    while (row < limit) {
        const std::size_t end = definition.find(separator);
        if (end == std::string_view::npos || end == 0) return;
        entry(row++, definition.substr(0, end));
        definition.remove_prefix(end + 1);
    }
}

// The INDEX-th comma-separated field of ENTRY ("" when it has fewer); with REST, everything from
// that field on.
std::string_view DefinitionField(std::string_view entry, int index, bool rest = false);

class CTextList : public IListWidget {
public:
    CTextList();
    ~CTextList() override;
    CTextList(const CTextList&) = delete;
    CTextList& operator=(const CTextList&) = delete;

    // The sink the list draws through; null goes back to the display's.
    void SetSink(IListDrawSink* sink);

    void SetGeometry(CDxDisplay* display, int x, int y, int width, int height, int rows, int font_width_divisor,
                     int font_height_divisor, int text_format);
    void SetStyle(int style) { m_nStyle = style; }
    void SetColor(std::uint32_t color) { m_crTextColor = color; }
    void SetAlphas(int alpha, int selection_alpha) {
        m_nAlpha = alpha;
        m_nSelectionAlpha = selection_alpha;
    }
    void SetFontName(std::string name) { m_strFontName = std::move(name); }
    virtual void SetSelection(int row) { m_nSelection = row; }
    int GetSelection() const { return m_nSelection; }
    int GetCount() const override { return static_cast<int>(m_Items.size()); }
    // Keys of rows drawn marked (the jukebox queue); not owned, null for none.
    void SetWord3(const CStrArray* marked) { m_pMarkedList = marked; }

    void AddItem(const std::string& key, const std::string& text) override { m_Items.emplace_back(key, text); }
    void Clear() { m_Items.clear(); }

    int ScrollUp();
    int ScrollDown();

    // "" when top + selection is not an entry.
    std::string GetSelectedKey() const override;
    // The first row's text when top + selection lies past the last row; "" for an empty list.
    std::string GetSelectedTitle() const;

    // The selection picture (a missing file gives the placeholder) and the background picture
    // (only when the file exists; otherwise no background is drawn).
    void LoadSelectionImage(const std::string& file, std::uint32_t color_key);
    void LoadBackgroundImage(const std::string& file, std::uint32_t color_key);

    // Draws in m_nStyle (1, 2 or 3; any other style draws nothing).
    void Draw();
    void DrawStyle1();
    void DrawStyle2();
    void DrawStyle3();

    // The font of the three styles: the row height divided by each divisor, turned for the style.
    ListFont StyleFont() const;

    // IListWidget.
    void RemoveAll() override { Clear(); }
    int GetSelectedRow() const override { return m_nSelection; }
    void SetSelectedRow(int row) override { SetSelection(row); }
    int GetTop() const override { return m_nTop; }
    void SetTop(int top) override { m_nTop = top; }
    bool IsSelectionFixed() const override { return m_bFixedSelection != 0; }

    std::vector<std::pair<std::string, std::string>> m_Items;
    const CStrArray* m_pMarkedList = nullptr;
    std::int32_t m_nX = 0, m_nY = 0, m_nWidth = 0, m_nHeight = 0;
    std::int32_t m_nRows = 0;
    float m_fRowHeight = 0.0F;
    float m_fColumnPitch = 0.0F;
    std::int32_t m_nFontWidthDivisor = 4;
    std::int32_t m_nFontHeightDivisor = 1;
    std::int32_t m_nTop = 0;
    std::int32_t m_nSelection = 0;
    // The selection stays on its row while the list moves (a layout's game text list may ask it).
    std::uint8_t m_bFixedSelection = 0;
    std::int32_t m_nTextFormat = 0;
    std::string m_strFontName;
    std::unique_ptr<IListPicture> m_SelectionSprite;   // null until loaded
    std::unique_ptr<IListPicture> m_BackgroundSprite;  // null until loaded
    std::uint8_t m_bBackgroundLoaded = 0;
    std::int32_t m_nAlpha = 255;
    std::int32_t m_nSelectionAlpha = 255;
    std::int32_t m_nStyle = 1;
    std::uint32_t m_crTextColor = 0xFFFFFF;

protected:
    IListDrawSink& Sink() const;
    // True when ROW's key (an entry) is in the marked list.
    bool IsMarked(int index) const;
    void DrawBackground();
    // The half-alpha of a marked row: opaque when the selection alpha is 255 or more.
    int MarkedAlpha() const { return m_nSelectionAlpha >= 255 ? 255 : (m_nSelectionAlpha >> 1); }

private:
    void DrawTurned(int style);

    IListDrawSink* m_pSink = nullptr;
};

extern CTextList g_ChooserList;
