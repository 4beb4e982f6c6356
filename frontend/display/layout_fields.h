// Members of the configuration record that the layout file fills: the fixed-key layout's settings
// (design size, orientation, the screen elements' places, opacities, fonts, visibility, scrolling and
// layers, the colour key), the item layout's layout-wide settings, its 39 items and their draw order.
// The configuration record CFrontEndConfig inherits them.
//
// The readers of both layout formats are members here. Each has a byte-level core (Parse...) that
// tests and fuzz targets call, and a thin Read... that loads the file through platform/files.
// Flags stay texts ("YES" counts as on only when written exactly so). Colours are COLORREF values,
// except m_nTransparentColor, which holds the 16-bit 5-6-5 pixel value of the colour key.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/display/layout_item.h"

// Where the item reader finds the files that a layout names (its trajectory files).
struct LayoutFolder {
    // The layout folder as configured (m_strLayoutDir, Windows form, ending with a backslash).
    std::string dir;
    // Reads a whole file by its Windows path; nullopt when it is missing or cannot be read.
    std::function<std::optional<std::string>(const std::string& path)> read_file;

    // DIR read through platform/files.
    static LayoutFolder OnDisk(std::string dir);
    // A folder whose files cannot be read (every trajectory is missing).
    static LayoutFolder None();
};

struct CLayoutFileFields {
    CLayoutFileFields() { SetLayoutDefaults(false); }

    // Stores the layout defaults. FILE_RESET_ONLY: only the members that a configuration read in
    // place resets (m_bLoopMp3, m_bBackgroundMusic, m_nLayoutControl); m_bItemLayout and the other
    // fixed-key members keep their values. The items and the draw order are never touched here (an
    // item-format read resets the items itself).
    void SetLayoutDefaults(bool file_reset_only);
    // Whether the layout's music repeats ("loopmp3").
    bool LoopsMusic() const { return m_bLoopMp3 == "YES" || m_bLoopMp3 == "yes"; }

    // --- Readers -------------------------------------------------------------------------------
    // Reads the layout file at PATH (Windows form) in either format. LAYOUT_DIR is the layout folder
    // (m_strLayoutDir) that trajectory files are relative to. Returns 1 when the file was read
    // (also an empty one), 0 when it is missing or unreadable, after the message box
    // "<path> does not exist. \r\n Use NivoraManager.exe.".
    int ReadLayoutFile(const std::string& path, const std::string& layout_dir);
    // The item-format reader; ReadLayoutFile hands item-format files to it. Same results.
    int ReadItemLayoutFile(const std::string& path, const std::string& layout_dir);

    // The cores: BYTES is the whole layout file. ParseLayoutText tells the formats apart by the
    // header line and reads fixed-key files itself; ParseItemLayoutText resets the 39 items, fills
    // them, reads the layout-wide keys and rebuilds the draw order.
    void ParseLayoutText(std::string_view bytes, const LayoutFolder& folder);
    void ParseItemLayoutText(std::string_view bytes, const LayoutFolder& folder);

    // Sets the field of lower-cased item KEY of item ITEM (0 to 38) from VALUE and the item's type;
    // a trajectory file key loads its file from FOLDER when the item's use switch is on.
    void ParseLayoutItemKey(int item, std::string_view key, std::string_view value, const LayoutFolder& folder);
    // Acts on one item-format line after the header: KEY lower-cased, cut at its first "_" into the
    // item prefix and the item key, or a layout-wide key.
    void ApplyItemLayoutLine(std::string_view key, std::string_view value, const LayoutFolder& folder);
    // Stores one fixed-key setting (KEY upper-cased); an unknown key changes nothing.
    void ApplyFixedLayoutKey(std::string_view key, std::string_view value);

    // The five trajectory readers: fill item ITEM's trajectory from the file at PATH (Windows
    // form); a missing or empty file switches that trajectory off.
    void ReadTrajectoryFile(const std::string& path, int item);
    void ReadEnterTrajectoryFile(const std::string& path, int item);
    void ReadExitTrajectoryFile(const std::string& path, int item);
    void ReadEnterTrajectoryFile2(const std::string& path, int item);
    void ReadExitTrajectoryFile2(const std::string& path, int item);

    // Rebuilds m_aDrawOrder: copies of the visible items (m_nVisible negative) by layer 0 to 38,
    // then by item index; a visible item with a negative m_nGradualMask gets m_nAlpha 254 first.
    void BuildDrawOrder();

    // --- Fixed-key members (key in the comment of each group) ----------------------------------
    // SNAP_, LIST_, INFO_, LISTTXT_, MARQUEE_, CUSTOM1_ to CUSTOM4_, CUSTOM0_ TOP/LEFT/HEIGHT/WIDTH/ALPHA
    std::int32_t m_nSnapTop{};
    std::int32_t m_nSnapLeft{};
    std::int32_t m_nSnapHeight{};
    std::int32_t m_nSnapWidth{};
    std::int32_t m_nSnapAlpha{};
    std::int32_t m_nListTop{};
    std::int32_t m_nListLeft{};
    std::int32_t m_nListHeight{};
    std::int32_t m_nListWidth{};
    std::int32_t m_nListAlpha{};
    std::int32_t m_nInfoTop{};
    std::int32_t m_nInfoLeft{};
    std::int32_t m_nInfoHeight{};
    std::int32_t m_nInfoWidth{};
    std::int32_t m_nListTxtTop{};
    std::int32_t m_nListTxtLeft{};
    std::int32_t m_nListTxtHeight{};
    std::int32_t m_nListTxtWidth{};
    std::int32_t m_nListTxtAlpha{};
    std::int32_t m_nMarqueeTop{};
    std::int32_t m_nMarqueeLeft{};
    std::int32_t m_nMarqueeHeight{};
    std::int32_t m_nMarqueeWidth{};
    std::int32_t m_nMarqueeAlpha{};
    std::int32_t m_nCustom1Top{};
    std::int32_t m_nCustom1Left{};
    std::int32_t m_nCustom1Height{};
    std::int32_t m_nCustom1Width{};
    std::int32_t m_nCustom1Alpha{};
    std::int32_t m_nCustom2Top{};
    std::int32_t m_nCustom2Left{};
    std::int32_t m_nCustom2Height{};
    std::int32_t m_nCustom2Width{};
    std::int32_t m_nCustom2Alpha{};
    std::int32_t m_nCustom3Top{};
    std::int32_t m_nCustom3Left{};
    std::int32_t m_nCustom3Height{};
    std::int32_t m_nCustom3Width{};
    std::int32_t m_nCustom3Alpha{};
    std::int32_t m_nCustom4Top{};
    std::int32_t m_nCustom4Left{};
    std::int32_t m_nCustom4Height{};
    std::int32_t m_nCustom4Width{};
    std::int32_t m_nCustom4Alpha{};
    std::int32_t m_nCustom0Top{};
    std::int32_t m_nCustom0Left{};
    std::int32_t m_nCustom0Height{};
    std::int32_t m_nCustom0Width{};
    std::int32_t m_nCustom0Alpha{};
    // Single settings
    std::int32_t m_nListNbItems{};
    std::int32_t m_nListSelectionAlpha{};
    std::int32_t m_nInfoFontSizeX{};
    std::int32_t m_nInfoFontSizeY{};
    std::string m_strInfoFontName;
    std::int32_t m_crInfoFont{};
    std::string m_bLayoutForeground;
    std::int32_t m_nOrientation{};
    std::int32_t m_nListTxtNbItems{};
    std::int32_t m_nListTxtSelectionAlpha{};
    std::int32_t m_nListTxtFontSizeX{};
    std::int32_t m_nListTxtFontSizeY{};
    std::int32_t m_nListTxtAlignment{};
    std::string m_strListTxtFontName;
    std::int32_t m_crListTxtFont{};
    std::int32_t m_nTransparentColor{};
    std::string m_bBackgroundMusic;
    std::int32_t m_nLayoutResolutionX{};
    std::int32_t m_nLayoutResolutionY{};
    // _VISIBLE (text), _SCROLL, _SPEED, _LAYER of BACKGROUND (with LAYOUT_LAYER), LISTTXT, INFO, LIST,
    // SNAP, MARQUEE, CUSTOM1 to CUSTOM4, CUSTOM0
    std::string m_bBackgroundVisible;
    std::int32_t m_nBackgroundScroll{};
    std::int32_t m_nBackgroundSpeed{};
    std::int32_t m_nLayoutLayer{};
    std::int32_t m_nBackgroundLayer{};
    std::string m_bListTxtVisible;
    std::int32_t m_nListTxtScroll{};
    std::int32_t m_nListTxtSpeed{};
    std::int32_t m_nListTxtLayer{};
    std::string m_bInfoVisible;
    std::int32_t m_nInfoScroll{};
    std::int32_t m_nInfoSpeed{};
    std::int32_t m_nInfoLayer{};
    std::string m_bListVisible;
    std::int32_t m_nListScroll{};
    std::int32_t m_nListSpeed{};
    std::int32_t m_nListLayer{};
    std::string m_bSnapVisible;
    std::int32_t m_nSnapScroll{};
    std::int32_t m_nSnapSpeed{};
    std::int32_t m_nSnapLayer{};
    std::string m_bMarqueeVisible;
    std::int32_t m_nMarqueeScroll{};
    std::int32_t m_nMarqueeSpeed{};
    std::int32_t m_nMarqueeLayer{};
    std::string m_bCustom1Visible;
    std::int32_t m_nCustom1Scroll{};
    std::int32_t m_nCustom1Speed{};
    std::int32_t m_nCustom1Layer{};
    std::string m_bCustom2Visible;
    std::int32_t m_nCustom2Scroll{};
    std::int32_t m_nCustom2Speed{};
    std::int32_t m_nCustom2Layer{};
    std::string m_bCustom3Visible;
    std::int32_t m_nCustom3Scroll{};
    std::int32_t m_nCustom3Speed{};
    std::int32_t m_nCustom3Layer{};
    std::string m_bCustom4Visible;
    std::int32_t m_nCustom4Scroll{};
    std::int32_t m_nCustom4Speed{};
    std::int32_t m_nCustom4Layer{};
    std::string m_bCustom0Visible;
    std::int32_t m_nCustom0Scroll{};
    std::int32_t m_nCustom0Speed{};
    std::int32_t m_nCustom0Layer{};

    // --- Item-format members ---------------------------------------------------------------------
    std::string m_bLoopMp3;            // "loopmp3"; the music repeats for "YES" or "yes"
    std::int32_t m_nLayoutControl{};   // "control"; 1 item per key, other values a page per key
    bool m_bItemLayout = false;        // the current layout is in the item format
    std::array<CLayoutItem, LAYOUT_ITEM_COUNT> m_LayoutItems{};  // indexed by item type
    std::vector<CLayoutItem> m_aDrawOrder;                       // copies of the visible items
};
