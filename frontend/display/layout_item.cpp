/*
 * Resets a layout item and moves it along its trajectories. Reset takes the settings from the item
 * key table and clears runtime state field by field. Stepping goes through Advance, which finds
 * the index of a TrajectoryKind, counts its points and stores what StepTrajectoryIndex returns.
 * Reading goes through EntryAt, which wraps the index by the length of the array it reads, so a
 * stale index cannot run past the end. The position, size and value getters without an argument
 * follow the main trajectory's current index, while those ending in At take their own.
 */
#include "frontend/display/layout_item.h"

#include "frontend/display/layout_item_keys.h"

// A field that is not in LayoutItemKeys has to be listed below the loop, or it keeps its old value
// when the item is reused. The constructor calls this too, so the table's defaults replace the
// member initialisers of the header.
void CLayoutItem::Reset() {
    for (const auto& key : LayoutItemKeys()) {
        if (key.text_member != nullptr)
            this->*key.text_member = std::string(key.text_default);
        else
            this->*key.number_member = key.number_default;
    }
    // An item that no line has named yet; 0 would already mean LAYOUT_ITEM_SNAP.
    m_nType = -1;
    m_nBlinkOnDeadline = 0;
    m_nBlinkOffDeadline = 0;
    m_nTrajectoryLastTickEnterItem = 0;
    m_nTrajectoryLastTickExitItem = 0;
    m_nTrajectoryLastTickEnterItem2 = 0;
    m_nTrajectoryLastTickExitItem2 = 0;
    m_bEnterItemMoving = false;
    m_bExitItemMoving = false;
    m_bEnterItem2Moving = false;
    m_bExitItem2Moving = false;
    // Index 0 fits the arrays that stay in place here, whatever their length, since an empty one
    // reads as zeros.
    m_nTrajectoryIndex = 0;
    m_nTrajectoryIndexEnterItem = 0;
    m_nTrajectoryIndexExitItem = 0;
    m_nTrajectoryIndexEnterItem2 = 0;
    m_nTrajectoryIndexExitItem2 = 0;
}

// Leaves the current indices as they are; with empty arrays the getters do not use them, and the
// next Advance sets its index to 0.
void CLayoutItem::ClearTrajectories() {
    for (const auto kind : {TrajectoryKind::Main, TrajectoryKind::Enter, TrajectoryKind::Exit, TrajectoryKind::Enter2,
                            TrajectoryKind::Exit2}) {
        TrajectoryPoints(kind).clear();
        TrajectorySizes(kind).clear();
        TrajectoryValues(kind).clear();
    }
    // Only the main trajectory has this second value array, so no TrajectoryKind reaches it and
    // the loop above passes it by.
    m_aTrajectoryValues2.clear();
}

std::size_t WrapTrajectoryIndex(std::int64_t i, std::size_t count) {
    // Made signed first: in a mixed expression with a 64-bit size_t, a negative index would turn
    // into a huge positive one.
    const auto n = static_cast<std::int64_t>(count);
    std::int64_t r = i % n;
    // The C++ remainder takes the sign of the dividend: -7 % 5 is -2, which becomes 3 here, while
    // 12 % 5 is already 2.
    if (r < 0) r += n;
    return static_cast<std::size_t>(r);
}

// With 5 points, index 2 goes to 3, and index 3 goes to 4 in one pass but to 0 in a loop. Index 7
// first wraps to 2 and so gives 3. With 2 points a loop stays on 0, and with a single point both
// modes do.
std::int32_t StepTrajectoryIndex(std::int32_t index, std::size_t count, bool one_pass) {
    // Has to come before the wrap, which would divide by zero.
    if (count == 0) return 0;
    const auto last = static_cast<std::int64_t>(count) - 1;
    // An index from outside (a start index past the end) first wraps into the trajectory.
    const auto current = static_cast<std::int64_t>(WrapTrajectoryIndex(index, count));
    const std::int64_t next = current + 1;
    if (next >= last) return one_pass ? static_cast<std::int32_t>(last) : 0;
    return static_cast<std::int32_t>(next);
}

// The reference makes the step write straight into the item's own index field. Only the points are
// counted, so sizes and values have to run parallel to them.
std::int32_t CLayoutItem::Advance(TrajectoryKind kind, bool one_pass) {
    auto& index = TrajectoryIndex(kind);
    index = StepTrajectoryIndex(index, TrajectoryPointCount(kind), one_pass);
    return index;
}

std::int32_t CLayoutItem::AdvanceTrajectory(bool one_pass) { return Advance(TrajectoryKind::Main, one_pass); }
std::int32_t CLayoutItem::AdvanceEnterTrajectory(bool one_pass) { return Advance(TrajectoryKind::Enter, one_pass); }
std::int32_t CLayoutItem::AdvanceExitTrajectory(bool one_pass) { return Advance(TrajectoryKind::Exit, one_pass); }
std::int32_t CLayoutItem::AdvanceEnterTrajectory2(bool one_pass) { return Advance(TrajectoryKind::Enter2, one_pass); }
std::int32_t CLayoutItem::AdvanceExitTrajectory2(bool one_pass) { return Advance(TrajectoryKind::Exit2, one_pass); }

namespace {

// Returns a copy, so the result outlives a refill of the array. Each array wraps by its own
// length: with 5 points but 4 sizes, index 4 would read point 4 together with size 0.
template <typename T>
T EntryAt(const std::vector<T>& entries, std::int64_t i) {
    if (entries.empty()) return T{};
    return entries[WrapTrajectoryIndex(i, entries.size())];
}

}  // namespace

// An empty trajectory gives the two offsets alone, since its point reads as 0, 0.
LayoutPoint CLayoutItem::GetTrajectoryPosition() const {
    LayoutPoint p = EntryAt(m_aTrajectoryPoints, m_nTrajectoryIndex);
    // Added as unsigned, where overflow wraps by definition; a signed sum out of range would be
    // undefined. 2147483647 plus 1 thus gives -2147483648.
    p.x = static_cast<std::int32_t>(static_cast<std::uint32_t>(p.x) + static_cast<std::uint32_t>(m_nTrajectoryXToAdd));
    p.y = static_cast<std::int32_t>(static_cast<std::uint32_t>(p.y) + static_cast<std::uint32_t>(m_nTrajectoryYToAdd));
    return p;
}
LayoutSize CLayoutItem::GetTrajectorySize() const { return EntryAt(m_aTrajectorySizes, m_nTrajectoryIndex); }
std::int32_t CLayoutItem::GetTrajectoryValue() const { return EntryAt(m_aTrajectoryValues, m_nTrajectoryIndex); }

LayoutPoint CLayoutItem::GetTrajectoryPointAt(std::int64_t i) const { return EntryAt(m_aTrajectoryPoints, i); }
LayoutSize CLayoutItem::GetTrajectorySizeAt(std::int64_t i) const { return EntryAt(m_aTrajectorySizes, i); }
std::int32_t CLayoutItem::GetTrajectoryValueAt(std::int64_t i) const { return EntryAt(m_aTrajectoryValues, i); }
std::int32_t CLayoutItem::GetTrajectoryValue2At(std::int64_t i) const {
    // -1 means no mirror or flip code, so the zero that EntryAt gives for an empty array would not
    // do.
    if (m_aTrajectoryValues2.empty()) return -1;
    return EntryAt(m_aTrajectoryValues2, i);
}
// Does not look at the stored index: to read the current point, pass m_nTrajectoryIndexEnterItem.
// The same goes for the exit and second trajectories below, each with its own index field.
LayoutPoint CLayoutItem::GetEnterTrajectoryPointAt(std::int64_t i) const {
    return EntryAt(m_aTrajectoryPointsEnterItem, i);
}
LayoutSize CLayoutItem::GetEnterTrajectorySizeAt(std::int64_t i) const {
    return EntryAt(m_aTrajectorySizesEnterItem, i);
}
std::int32_t CLayoutItem::GetEnterTrajectoryValueAt(std::int64_t i) const {
    return EntryAt(m_aTrajectoryValuesEnterItem, i);
}
LayoutPoint CLayoutItem::GetExitTrajectoryPointAt(std::int64_t i) const { return EntryAt(m_aTrajectoryPointsExitItem, i); }
LayoutSize CLayoutItem::GetExitTrajectorySizeAt(std::int64_t i) const { return EntryAt(m_aTrajectorySizesExitItem, i); }
std::int32_t CLayoutItem::GetExitTrajectoryValueAt(std::int64_t i) const {
    return EntryAt(m_aTrajectoryValuesExitItem, i);
}
LayoutPoint CLayoutItem::GetEnterTrajectory2PointAt(std::int64_t i) const {
    return EntryAt(m_aTrajectoryPointsEnterItem2, i);
}
LayoutSize CLayoutItem::GetEnterTrajectory2SizeAt(std::int64_t i) const {
    return EntryAt(m_aTrajectorySizesEnterItem2, i);
}
std::int32_t CLayoutItem::GetEnterTrajectory2ValueAt(std::int64_t i) const {
    return EntryAt(m_aTrajectoryValuesEnterItem2, i);
}
LayoutPoint CLayoutItem::GetExitTrajectory2PointAt(std::int64_t i) const {
    return EntryAt(m_aTrajectoryPointsExitItem2, i);
}
LayoutSize CLayoutItem::GetExitTrajectory2SizeAt(std::int64_t i) const {
    return EntryAt(m_aTrajectorySizesExitItem2, i);
}
std::int32_t CLayoutItem::GetExitTrajectory2ValueAt(std::int64_t i) const {
    return EntryAt(m_aTrajectoryValuesExitItem2, i);
}

std::size_t CLayoutItem::TrajectoryPointCount(TrajectoryKind kind) const { return TrajectoryPoints(kind).size(); }

// The cast to const picks the const overload, which holds the switch; without it the method would
// call itself without end. Casting const away again is sound because this overload runs only on a
// non-const item.
std::vector<LayoutPoint>& CLayoutItem::TrajectoryPoints(TrajectoryKind kind) {
    return const_cast<std::vector<LayoutPoint>&>(static_cast<const CLayoutItem*>(this)->TrajectoryPoints(kind));
}
std::vector<LayoutSize>& CLayoutItem::TrajectorySizes(TrajectoryKind kind) {
    return const_cast<std::vector<LayoutSize>&>(static_cast<const CLayoutItem*>(this)->TrajectorySizes(kind));
}
std::vector<std::int32_t>& CLayoutItem::TrajectoryValues(TrajectoryKind kind) {
    return const_cast<std::vector<std::int32_t>&>(static_cast<const CLayoutItem*>(this)->TrajectoryValues(kind));
}

// A new TrajectoryKind needs a case here and in each switch below; otherwise it would silently
// work on the main trajectory.
const std::vector<LayoutPoint>& CLayoutItem::TrajectoryPoints(TrajectoryKind kind) const {
    switch (kind) {
    case TrajectoryKind::Main: return m_aTrajectoryPoints;
    case TrajectoryKind::Enter: return m_aTrajectoryPointsEnterItem;
    case TrajectoryKind::Exit: return m_aTrajectoryPointsExitItem;
    case TrajectoryKind::Enter2: return m_aTrajectoryPointsEnterItem2;
    case TrajectoryKind::Exit2: return m_aTrajectoryPointsExitItem2;
    }
    // Reached only by a value outside the five enumerators, such as one cast from an integer.
    return m_aTrajectoryPoints;
}
const std::vector<LayoutSize>& CLayoutItem::TrajectorySizes(TrajectoryKind kind) const {
    switch (kind) {
    case TrajectoryKind::Main: return m_aTrajectorySizes;
    case TrajectoryKind::Enter: return m_aTrajectorySizesEnterItem;
    case TrajectoryKind::Exit: return m_aTrajectorySizesExitItem;
    case TrajectoryKind::Enter2: return m_aTrajectorySizesEnterItem2;
    case TrajectoryKind::Exit2: return m_aTrajectorySizesExitItem2;
    }
    return m_aTrajectorySizes;
}
const std::vector<std::int32_t>& CLayoutItem::TrajectoryValues(TrajectoryKind kind) const {
    switch (kind) {
    case TrajectoryKind::Main: return m_aTrajectoryValues;
    case TrajectoryKind::Enter: return m_aTrajectoryValuesEnterItem;
    case TrajectoryKind::Exit: return m_aTrajectoryValuesExitItem;
    case TrajectoryKind::Enter2: return m_aTrajectoryValuesEnterItem2;
    case TrajectoryKind::Exit2: return m_aTrajectoryValuesExitItem2;
    }
    return m_aTrajectoryValues;
}

// Gives out the field itself, which lets Advance store the new index through it. The reference
// must not outlive the item.
std::int32_t& CLayoutItem::TrajectoryIndex(TrajectoryKind kind) {
    switch (kind) {
    case TrajectoryKind::Main: return m_nTrajectoryIndex;
    case TrajectoryKind::Enter: return m_nTrajectoryIndexEnterItem;
    case TrajectoryKind::Exit: return m_nTrajectoryIndexExitItem;
    case TrajectoryKind::Enter2: return m_nTrajectoryIndexEnterItem2;
    case TrajectoryKind::Exit2: return m_nTrajectoryIndexExitItem2;
    }
    return m_nTrajectoryIndex;
}

std::int32_t& CLayoutItem::UseTrajectorySwitch(TrajectoryKind kind) {
    switch (kind) {
    case TrajectoryKind::Main: return m_nUseTrajectory;
    case TrajectoryKind::Enter: return m_nUseTrajectoryEnterItem;
    case TrajectoryKind::Exit: return m_nUseTrajectoryExitItem;
    case TrajectoryKind::Enter2: return m_nUseTrajectoryEnterItem2;
    case TrajectoryKind::Exit2: return m_nUseTrajectoryExitItem2;
    }
    return m_nUseTrajectory;
}

// Returned by value, unlike the two switches above, so it can be read from a const item but not
// set through this call.
std::int32_t CLayoutItem::IgnoreResizeSwitch(TrajectoryKind kind) const {
    switch (kind) {
    case TrajectoryKind::Main: return m_nTrajectoryIgnoreResize;
    case TrajectoryKind::Enter: return m_nTrajectoryIgnoreResizeEnterItem;
    case TrajectoryKind::Exit: return m_nTrajectoryIgnoreResizeExitItem;
    case TrajectoryKind::Enter2: return m_nTrajectoryIgnoreResizeEnterItem2;
    case TrajectoryKind::Exit2: return m_nTrajectoryIgnoreResizeExitItem2;
    }
    return m_nTrajectoryIgnoreResize;
}
