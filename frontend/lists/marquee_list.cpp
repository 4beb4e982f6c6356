/*
 * Draws the picture list for three screen orientations and connects the two global lists to the
 * layout code. Draw picks the style: style 1 uses the base class's rows, while styles 2 and 3
 * share DrawTurned and differ in the side they start from. The layout adapter keeps no state of
 * its own and goes straight to the globals.
 */
#include "frontend/lists/marquee_list.h"

#include <algorithm>

#include "frontend/display/layout_draw_state.h"
#include "frontend/lists/list_state.h"


void RegisterListWidgets() { SetListWidgets(&g_MarqueeList, &g_GameTextList); }

namespace {

class CProgramLayoutListWidgets : public ILayoutListWidgets {
public:
    bool IsTextListMode() const override { return g_bTextListMode; }
    bool IsMarqueeListMode() const override { return g_bMarqueeListMode; }
    void SetTextListAlphas(std::int32_t alpha, std::int32_t selection_alpha) override {
        g_GameTextList.SetAlphas(alpha, selection_alpha);
    }
    void SetMarqueeListAlphas(std::int32_t alpha, std::int32_t selection_alpha) override {
        g_MarqueeList.SetAlphas(alpha, selection_alpha);
    }
};

}  // namespace

ILayoutListWidgets& ProgramLayoutListWidgets() {
    static CProgramLayoutListWidgets widgets;
    return widgets;
}

CMarqueeList::~CMarqueeList() = default;

void CMarqueeList::Draw(const std::string& folder, const std::string& layout_folder) {
    switch (m_nStyle) {
    case 1: DrawStyle1(folder, layout_folder); break;
    case 2: DrawStyle2(folder, layout_folder); break;
    case 3: DrawStyle3(folder, layout_folder); break;
    default: break;
    }
}

void CMarqueeList::DrawStyle1(const std::string& folder, const std::string& layout_folder) {
    DrawPlain(folder, layout_folder);
}

void CMarqueeList::DrawStyle2(const std::string& folder, const std::string& layout_folder) {
    DrawTurned(2, folder, layout_folder);
}

void CMarqueeList::DrawStyle3(const std::string& folder, const std::string& layout_folder) {
    DrawTurned(3, folder, layout_folder);
}

void CMarqueeList::DrawMarquees(const std::string& folder, int start, int count, const std::string& layout_folder,
                                std::string missing_name) {
    // LoadWindow raises the count again to twice the visible rows, so the cap at the list's length
    // only limits large requests.
    if (missing_name.empty()) missing_name = "MissingMarquee.png";
    LoadWindow(folder, start, std::min(count, std::max(GetCount(), 1)), layout_folder, std::move(missing_name),
               m_nStyle);
}

// Column k shows entry m_nTop + k. A negative entry leaves its column empty but still uses up its
// width, so the later columns keep their places.
void CMarqueeList::DrawTurned(int style, const std::string& folder, const std::string& layout_folder) {
    const int p = static_cast<int>(m_fColumnPitch);
    // Style 2 starts one pitch inside the right edge: x 0, width 1000 and 5 rows give a pitch of
    // 200 and columns at 800, 600, 400, 200 and 0.
    int col_x = style == 2 ? m_nX + m_nWidth - p : m_nX;
    for (int k = 0; k < VisibleRows(); ++k) {
        const int i = m_nTop + k;
        if (i >= GetCount()) break;
        const ListPlace place{col_x, m_nY, p - m_nOffset, m_nHeight};
        if (i >= 0) {
            if (IListPicture* picture = PictureFor(i, folder, layout_folder, "MissingMarquee.png", m_nStyle)) {
                picture->Draw(place, m_nAlpha);
            }
        }
        if (k == m_nSelection) m_rcSelectionPlace = place;
        col_x += style == 2 ? -p : p;
    }
    // Drawn after the loop, so no later column covers it.
    if (m_SelectionSprite) m_SelectionSprite->Draw(m_rcSelectionPlace, m_nSelectionAlpha);
}
