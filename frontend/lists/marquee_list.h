// CMarqueeList: the picture list drawn for the screen's orientation (g_MarqueeList): rows one
// under the other on a horizontal screen, columns of turned pictures on the two upright screens.
#pragma once

#include <string>

#include "frontend/lists/picture_list.h"

class CMarqueeList : public CPictureList {
public:
    CMarqueeList() = default;
    ~CMarqueeList() override;

    // By m_nStyle: 1 rows, 2 columns from the right edge leftwards, 3 from the left edge rightwards;
    // any other style draws nothing.
    void Draw(const std::string& folder, const std::string& layout_folder);
    void DrawStyle1(const std::string& folder, const std::string& layout_folder);
    void DrawStyle2(const std::string& folder, const std::string& layout_folder);
    void DrawStyle3(const std::string& folder, const std::string& layout_folder);
    // Loads the turned pictures of entries START to START + COUNT - 1.
    void DrawMarquees(const std::string& folder, int start, int count, const std::string& layout_folder,
                      std::string missing_name);

    // Where the selection picture was last placed by the turned styles.
    ListPlace m_rcSelectionPlace{0, 0, 320, 200};

    using CPictureList::Draw;

private:
    void DrawTurned(int style, const std::string& folder, const std::string& layout_folder);
};

extern CMarqueeList g_MarqueeList;

// Hands g_MarqueeList and g_GameTextList to the list code (SetListWidgets).
void RegisterListWidgets();

class ILayoutListWidgets;
// The two game-list widgets as ApplyFixedLayoutSettings sees them (with g_bTextListMode and
// g_bMarqueeListMode).
ILayoutListWidgets& ProgramLayoutListWidgets();
