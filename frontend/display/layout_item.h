// One placed element of an item-format layout: its settings from the layout file, its runtime state
// (blink, scroll and trajectory steps) and up to five trajectories (main, enter, exit, second enter,
// second exit), each a set of parallel arrays of points, sizes and angles.
//
// Switch fields hold -1 for on and 0 for off as the layout editor writes them. Colours are
// COLORREF values (0x00BBGGRR). Times are 32-bit tick counts in milliseconds.
//
// Trajectory accessors never fail: an index outside the trajectory is wrapped by the point count
// (as often as needed, negative ones too), and an empty trajectory reads as zeros. Callers test
// the point count first when "no trajectory" matters to them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The item's type is its index in the layout's 39 items.
enum ELayoutItemType : int {
    LAYOUT_ITEM_SNAP = 0,
    LAYOUT_ITEM_LISTTXT = 1,
    LAYOUT_ITEM_LIST = 2,
    LAYOUT_ITEM_MARQUEE = 3,
    LAYOUT_ITEM_INFO = 4,
    LAYOUT_ITEM_CUSTOM0 = 5,  // custom0 to custom4: 5 to 9
    LAYOUT_ITEM_LAYOUT = 10,
    LAYOUT_ITEM_CLICKZONE1 = 11,  // clickzone1 to clickzone7: 11 to 17
    LAYOUT_ITEM_IMAGE1 = 18,      // image1 to image7: 18 to 24
    LAYOUT_ITEM_SCROLLTEXT1 = 25,  // scrolltext1 to scrolltext7: 25 to 31
    LAYOUT_ITEM_REFLECTION1 = 32,  // reflection1 to reflection7: 32 to 38
    LAYOUT_ITEM_COUNT = 39,
};

struct LayoutPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const LayoutPoint&, const LayoutPoint&) = default;
};

struct LayoutSize {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
    friend bool operator==(const LayoutSize&, const LayoutSize&) = default;
};

// The five trajectories of an item.
enum class TrajectoryKind { Main, Enter, Exit, Enter2, Exit2 };

class CLayoutItem {
public:
    CLayoutItem() { Reset(); }

    // Gives every field its layout default. The trajectory arrays keep their entries (the readers
    // empty them before they fill them; ClearTrajectories empties them at once), and the runtime
    // fields m_bBlinkShown, m_nTrajectoryLastTick, m_nTxtScrollLastTick and m_nScrollLastTick
    // keep their values. Unlike the runtime ticks, m_nSelectionPos, m_nNbCharByRow,
    // m_nTxtScrollDelay and m_nScrollDelay go back to 0, so that no setting of a previous layout
    // survives into the next one.
    void Reset();
    // Empties the arrays of all five trajectories.
    void ClearTrajectories();

    // Steps a trajectory's current index by one: at the last point or beyond it, a one-pass
    // trajectory stays on the last point and a looping one goes back to 0 (a looping trajectory thus
    // runs through points 0 to n-2). Returns the new index; 0 for an empty trajectory.
    std::int32_t AdvanceTrajectory(bool one_pass);
    std::int32_t AdvanceEnterTrajectory(bool one_pass);
    std::int32_t AdvanceExitTrajectory(bool one_pass);
    std::int32_t AdvanceEnterTrajectory2(bool one_pass);
    std::int32_t AdvanceExitTrajectory2(bool one_pass);
    std::int32_t Advance(TrajectoryKind kind, bool one_pass);

    // The main trajectory at its current index: the point plus the x and y to add, the size and the
    // angle.
    LayoutPoint GetTrajectoryPosition() const;
    LayoutSize GetTrajectorySize() const;
    std::int32_t GetTrajectoryValue() const;

    // The trajectories at index I (wrapped by the point count; no offsets added).
    LayoutPoint GetTrajectoryPointAt(std::int64_t i) const;
    LayoutSize GetTrajectorySizeAt(std::int64_t i) const;
    std::int32_t GetTrajectoryValueAt(std::int64_t i) const;
    std::int32_t GetTrajectoryValue2At(std::int64_t i) const;
    LayoutPoint GetEnterTrajectoryPointAt(std::int64_t i) const;
    LayoutSize GetEnterTrajectorySizeAt(std::int64_t i) const;
    std::int32_t GetEnterTrajectoryValueAt(std::int64_t i) const;
    LayoutPoint GetExitTrajectoryPointAt(std::int64_t i) const;
    LayoutSize GetExitTrajectorySizeAt(std::int64_t i) const;
    std::int32_t GetExitTrajectoryValueAt(std::int64_t i) const;
    LayoutPoint GetEnterTrajectory2PointAt(std::int64_t i) const;
    LayoutSize GetEnterTrajectory2SizeAt(std::int64_t i) const;
    std::int32_t GetEnterTrajectory2ValueAt(std::int64_t i) const;
    LayoutPoint GetExitTrajectory2PointAt(std::int64_t i) const;
    LayoutSize GetExitTrajectory2SizeAt(std::int64_t i) const;
    std::int32_t GetExitTrajectory2ValueAt(std::int64_t i) const;

    // Generic views of one trajectory.
    std::size_t TrajectoryPointCount(TrajectoryKind kind) const;
    std::vector<LayoutPoint>& TrajectoryPoints(TrajectoryKind kind);
    std::vector<LayoutSize>& TrajectorySizes(TrajectoryKind kind);
    std::vector<std::int32_t>& TrajectoryValues(TrajectoryKind kind);
    const std::vector<LayoutPoint>& TrajectoryPoints(TrajectoryKind kind) const;
    const std::vector<LayoutSize>& TrajectorySizes(TrajectoryKind kind) const;
    const std::vector<std::int32_t>& TrajectoryValues(TrajectoryKind kind) const;
    std::int32_t& TrajectoryIndex(TrajectoryKind kind);
    std::int32_t& UseTrajectorySwitch(TrajectoryKind kind);
    std::int32_t IgnoreResizeSwitch(TrajectoryKind kind) const;

    // Fields in layout-file order (keys in the item key table, layout_item_keys.h).
    std::string m_strImageFileName;
    std::string m_strSelectionFileName;
    std::int32_t m_nTop = 0;
    std::int32_t m_nLeft = 0;
    std::int32_t m_nWidth = 0;
    std::int32_t m_nHeight = 0;
    std::int32_t m_nSrcTop = 0;
    std::int32_t m_nSrcLeft = 0;
    std::int32_t m_nSrcWidth = 0;
    std::int32_t m_nSrcHeight = 0;
    std::string m_strText;
    std::int32_t m_nNbItems = 0;
    std::int32_t m_nFontSizeX = 0;
    std::int32_t m_nFontSizeY = 0;
    std::int32_t m_nAlpha = 255;
    std::int32_t m_nAlphaSelection = 255;
    std::string m_strFontName;
    std::int32_t m_nFontColor = 0;
    std::int32_t m_nVisible = -1;
    std::int32_t m_nSpeed = 0;
    std::int32_t m_nScroll = 0;
    std::int32_t m_nLayer = 0;
    std::int32_t m_nDynamik = -1;
    std::int32_t m_nHasSelection = -1;
    std::int32_t m_nAngle = 0;
    std::int32_t m_nType = -1;  // set when a line names the item
    std::int32_t m_nSelectionPos = 0;
    std::int32_t m_nFixSelection = -1;
    std::int32_t m_nSelectionForeground = 0;
    std::int32_t m_nOffset = 0;
    std::int32_t m_nIncludeOffset = -1;
    std::int32_t m_nIncludeHorizontalOffset = -1;
    std::string m_strDynamicOffset;
    std::string m_strImageMaskFileName;
    std::string m_strSelectionMaskFileName;
    std::int32_t m_nUseSelectionMask = -1;
    std::int32_t m_nUseImageMask = -1;
    std::string m_strListItemsPositions;
    std::int32_t m_nListFreeMode = -1;
    std::int32_t m_nListFontDef = 0;
    std::string m_strListFontDefinitions;
    std::string m_strTextAlign = "left";
    std::string m_strAction;
    std::int32_t m_nListAlphaDef = 0;
    std::string m_strListAlphaDefinitions;
    std::int32_t m_nListHSelOffset = 0;
    std::int32_t m_nListVSelOffset = 0;
    std::int32_t m_nListRSelOffset = 0;
    std::int32_t m_nListBSelOffset = 0;
    std::int32_t m_nDisplayEvent = 0;
    std::int32_t m_nNbCharByRow = 0;
    std::int32_t m_nBitmapFontWidth = 0;
    std::int32_t m_nBitmapFontHeight = 0;
    std::int32_t m_nTxtScrollSpeed = 0;
    std::string m_strDefaultText = "Powered by Nivora Fe";
    std::string m_strDatFile;
    std::int32_t m_nBlink = -1;
    std::int32_t m_nVisibleBlink = 0;
    std::int32_t m_nHiddenBlink = 0;
    std::int32_t m_nBlinkOnDeadline = 0;
    std::int32_t m_nBlinkOffDeadline = 0;
    bool m_bBlinkShown = false;
    std::int32_t m_nUseTrajectory = 0;
    std::int32_t m_nTrajectoryIgnoreResize = -1;
    std::int32_t m_nTrajectoryOnePass = 0;
    std::int32_t m_nTrajectoryStartIndex = 0;
    std::int32_t m_nTrajectoryReplication = 1;
    std::int32_t m_nTrajectoryReplicationIndex = 1;
    std::string m_strTrajectoryFile;
    std::int32_t m_nTrajectoryDelay = 0;
    std::int32_t m_nTrajectoryLastTick = 0;
    std::int32_t m_nTrajectoryXToAdd = 0;
    std::int32_t m_nTrajectoryYToAdd = 0;
    std::int32_t m_nUseTrajectoryEnterItem = 0;
    std::int32_t m_nUseTrajectoryExitItem = 0;
    std::string m_strTrajectoryFileEnterItem;
    std::string m_strTrajectoryFileExitItem;
    std::int32_t m_nTrajectoryDelayEnterItem = 0;
    std::int32_t m_nTrajectoryDelayExitItem = 0;
    std::int32_t m_nTrajectoryLastTickEnterItem = 0;
    std::int32_t m_nTrajectoryLastTickExitItem = 0;
    std::int32_t m_nTrajectoryIgnoreResizeEnterItem = 0;
    std::int32_t m_nTrajectoryIgnoreResizeExitItem = 0;
    bool m_bEnterItemMoving = false;
    bool m_bExitItemMoving = false;
    std::int32_t m_nUseTrajectoryEnterItem2 = 0;
    std::int32_t m_nUseTrajectoryExitItem2 = 0;
    std::string m_strTrajectoryFileEnterItem2;
    std::string m_strTrajectoryFileExitItem2;
    std::int32_t m_nTrajectoryDelayEnterItem2 = 0;
    std::int32_t m_nTrajectoryDelayExitItem2 = 0;
    std::int32_t m_nTrajectoryLastTickEnterItem2 = 0;
    std::int32_t m_nTrajectoryLastTickExitItem2 = 0;
    std::int32_t m_nTrajectoryIgnoreResizeEnterItem2 = 0;
    std::int32_t m_nTrajectoryIgnoreResizeExitItem2 = 0;
    bool m_bEnterItem2Moving = false;
    bool m_bExitItem2Moving = false;
    std::int32_t m_nMirrored = 0;
    std::int32_t m_nFlipped = 0;
    std::int32_t m_nGradualMask = 0;
    std::int32_t m_nNoScroll = 0;
    std::int32_t m_nVideoRunOnce = 0;
    std::int32_t m_nFrameAround = 0;
    std::int32_t m_nFrameColor = 16777215;
    std::int32_t m_nFrameWidth = 5;
    std::int32_t m_nUseDiffFontSizeForSel = 0;
    std::int32_t m_nSelFontColor = 65535;
    std::int32_t m_nSelFontSizeDiff = 2;
    std::int32_t m_nTxtScrollDelay = 0;
    std::int32_t m_nTxtScrollLastTick = 0;
    std::int32_t m_nScrollDelay = 0;
    std::int32_t m_nScrollLastTick = 0;
    std::int32_t m_nTrajectoryIndex = 0;
    std::int32_t m_nTrajectoryIndexEnterItem = 0;
    std::int32_t m_nTrajectoryIndexExitItem = 0;
    std::int32_t m_nTrajectoryIndexEnterItem2 = 0;
    std::int32_t m_nTrajectoryIndexExitItem2 = 0;

    std::vector<LayoutPoint> m_aTrajectoryPoints;
    std::vector<LayoutSize> m_aTrajectorySizes;
    std::vector<std::int32_t> m_aTrajectoryValues;
    std::vector<std::int32_t> m_aTrajectoryValues2;  // mirror and flip code per point, -1 none
    std::vector<LayoutPoint> m_aTrajectoryPointsEnterItem;
    std::vector<LayoutSize> m_aTrajectorySizesEnterItem;
    std::vector<std::int32_t> m_aTrajectoryValuesEnterItem;
    std::vector<LayoutPoint> m_aTrajectoryPointsExitItem;
    std::vector<LayoutSize> m_aTrajectorySizesExitItem;
    std::vector<std::int32_t> m_aTrajectoryValuesExitItem;
    std::vector<LayoutPoint> m_aTrajectoryPointsEnterItem2;
    std::vector<LayoutSize> m_aTrajectorySizesEnterItem2;
    std::vector<std::int32_t> m_aTrajectoryValuesEnterItem2;
    std::vector<LayoutPoint> m_aTrajectoryPointsExitItem2;
    std::vector<LayoutSize> m_aTrajectorySizesExitItem2;
    std::vector<std::int32_t> m_aTrajectoryValuesExitItem2;

    std::int32_t m_nUseTransparentColor = -1;
};

// The index I of an array of COUNT entries kept inside it: I modulo COUNT, also for negative and
// very large I. COUNT must be above 0.
std::size_t WrapTrajectoryIndex(std::int64_t i, std::size_t count);
// One step of a trajectory index over COUNT points, as CLayoutItem::AdvanceTrajectory does.
std::int32_t StepTrajectoryIndex(std::int32_t index, std::size_t count, bool one_pass);
