#include "frontend/program/program_layout_lists.h"

#include "frontend/core/config_activation.h"
#include "frontend/core/front_end_config.h"
#include "frontend/display/dx_display.h"
#include "frontend/display/layout_item.h"
#include "frontend/lists/game_list.h"
#include "frontend/lists/game_text_list.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/list_views.h"
#include "frontend/lists/list_widget.h"
#include "frontend/lists/marquee_list.h"

namespace {

std::uint32_t TransparentColor() { return static_cast<std::uint32_t>(g_Config.m_nTransparentColor); }

void ApplySmartText(CGameTextList& list) {
    list.m_bUseSmartText = g_Config.m_bUseSmartText == "YES";
    list.m_nSmartFontSize = g_Config.m_nSmartTextFontSize;
    list.m_nSmartFontOffsetY = g_Config.m_nSmartTextFontOffsetY;
    list.m_crSmartFontColor = static_cast<std::uint32_t>(g_Config.m_crSmartTextFont);
    list.m_strSmartFontName = g_Config.m_strSmartTextFontName;
    list.m_nSmartFontOffsetX = g_Config.m_nSmartTextFontOffsetX;
}

}  // namespace

void CProgramLayoutLists::SetUpFixedTextList() {
    CGameTextList& list = g_GameTextList;
    const std::string& dir = g_Config.m_strLayoutDir;
    list.SetStyle(g_Config.m_nOrientation);
    list.SetGeometry(&g_DxDisplay, g_Config.m_nListTxtLeft, g_Config.m_nListTxtTop, g_Config.m_nListTxtWidth,
                     g_Config.m_nListTxtHeight, g_nListTxtPageSize, g_Config.m_nFontRatio,
                     g_Config.m_nFontHeightDivisor, TextAlignFormat(g_Config.m_strTextAlign));
    list.Clear();
    list.LoadSelectionImage(dir + "ListSelection.png", TransparentColor());
    list.LoadBackgroundImage(dir + "ListBkGround.png", TransparentColor());
    list.SetAlphas(g_Config.m_nListTxtAlpha, g_Config.m_nListTxtSelectionAlpha);
    list.SetFontName(g_Config.m_strListTxtFontName);
    list.SetColor(static_cast<std::uint32_t>(g_Config.m_crListTxtFont));
    list.SetTop(0);
    list.SetSelection(0);
    ApplySmartText(list);
}

void CProgramLayoutLists::SetUpFixedPictureList() {
    PictureListLayout layout = ClassicPictureListLayout(
        g_Config.m_nOrientation, g_Config.m_nListLeft, g_Config.m_nListTop, g_Config.m_nListWidth, g_Config.m_nListHeight,
        g_nListPageSize, g_Config.m_nMarqueeListSpace, g_Config.m_strLayoutDir, TransparentColor(),
        g_Config.m_nListAlpha, g_Config.m_nListSelectionAlpha);
    TakeMissingTitleSettings(layout);
    g_MarqueeList.ApplyLayoutSettings(layout);
}

void CProgramLayoutLists::SetUpItemTextList(const CLayoutItem& item) {
    CGameTextList& list = g_GameTextList;
    const std::string& dir = g_Config.m_strLayoutDir;
    g_nListSelectionPos = item.m_nSelectionPos;
    list.SetStyle(g_Config.m_nOrientation);
    list.InitFromLayout(&g_DxDisplay, item.m_nLeft, item.m_nTop, item.m_nWidth, item.m_nHeight, item.m_nFontSizeY,
                        item.m_nNbItems, item.m_nSelectionForeground != 0, item.m_nFixSelection != 0,
                        item.m_nSelectionPos, item.m_nOffset, item.m_nIncludeOffset != 0, g_Config.m_nFontRatio,
                        g_Config.m_nFontHeightDivisor, TextAlignFormat(item.m_strTextAlign),
                        item.m_nIncludeHorizontalOffset != 0, item.m_nListHSelOffset, item.m_nListVSelOffset, dir,
                        item.m_nListRSelOffset, item.m_nListBSelOffset);
    list.ParseAlphaList(item.m_strDynamicOffset);
    ApplySmartText(list);
    list.m_bUseSmartTextColor = g_Config.m_bUseSmartTextColor == "YES";
    list.m_bUseSmartFontName = g_Config.m_bUseSmartTextFontName == "YES";
    list.m_bUseSelectionFont = item.m_nUseDiffFontSizeForSel != 0;
    list.m_crSelectionColor = static_cast<std::uint32_t>(item.m_nSelFontColor);
    list.m_nSelectionFontDiff = item.m_nSelFontSizeDiff;
    list.ParseIntList(item.m_nListFreeMode < 0 ? item.m_strListItemsPositions : std::string());
    list.m_bRowFonts = item.m_nListFontDef < 0 ? 1 : 0;
    if (item.m_nListFontDef < 0) list.ParseFontList(item.m_strListFontDefinitions);
    list.Clear();
    list.LoadSelectionImage(dir + item.m_strSelectionFileName, TransparentColor());
    list.LoadBackgroundImage(dir + item.m_strImageFileName, TransparentColor());
    list.SetAlphas(item.m_nAlpha, item.m_nAlphaSelection);
    list.SetFontName(item.m_strFontName);
    list.SetColor(static_cast<std::uint32_t>(item.m_nFontColor));
    list.SetTop(0);
    if (item.m_nFixSelection < 0) list.m_bFixedSelection = 1;
}

void CProgramLayoutLists::SetUpItemPictureList(const CLayoutItem& item) {
    g_nListSelectionPos = item.m_nSelectionPos;
    PictureListLayout layout =
        PictureListLayoutFromItem(item, g_Config.m_nOrientation, g_Config.m_strLayoutDir, TransparentColor());
    TakeMissingTitleSettings(layout);
    g_MarqueeList.ApplyLayoutSettings(layout);
}

void CProgramLayoutLists::FillWidgetFromGameList() {
    RebuildListView();
    // A fixed selection row below a short list puts the first game on that row (top negative).
    for (const CLayoutItem& item : g_Config.m_aDrawOrder) {
        if (item.m_nFixSelection == 0) continue;
        IListWidget* widget = item.m_nType == LAYOUT_ITEM_LISTTXT ? static_cast<IListWidget*>(&g_GameTextList)
                              : item.m_nType == LAYOUT_ITEM_LIST  ? static_cast<IListWidget*>(&g_MarqueeList)
                                                                  : nullptr;
        if (widget == nullptr) continue;
        const int count = widget->GetCount();
        if (count < item.m_nSelectionPos) widget->SetTop(count - item.m_nSelectionPos);
    }
}

void CProgramLayoutLists::PrepareMarqueeRows(const std::string& folder, const std::string& missing_picture) {
    g_MarqueeList.DrawMarquees(folder, 0, 20, g_Config.m_strLayoutDir, missing_picture);
}
