// The item-format layout reader: the 39 items, their trajectory files, the layout-wide keys and the
// draw order.
#include "frontend/display/layout_fields.h"
#include "frontend/display/layout_item_keys.h"
#include "frontend/display/layout_protection.h"
#include "frontend/display/layout_text.h"
#include "frontend/display/trajectory_file.h"
#include "platform/files/files.h"
#include "platform/system/system.h"

namespace {

using namespace nivora::layout;

// Both parts are views into the text given to CutItemKey, so that text must outlive them.
struct PrefixAndKey {
    std::string_view prefix;
    std::string_view item_key;
};

// Cuts KEY at its first "_"; both parts are the whole key when it holds none.
PrefixAndKey CutItemKey(std::string_view key) {
    // The first underscore counts because item keys may hold more: "snap_font_sizex" becomes
    // "snap" and "font_sizex".
    const auto underscore = key.find('_');
    if (underscore == std::string_view::npos) return {key, key};
    return {key.substr(0, underscore), key.substr(underscore + 1)};
}

// The test handed to UnprotectLayoutLines, which takes each hit as evidence for the protection
// constants. It therefore wants both prefix and item key to be known, where ApplyItemLayoutLine
// simply passes over what it doesn't recognise.
bool IsKnownItemLine(std::string_view key) {
    const std::string lower = nivora::files::ToLowerAscii(key);
    const auto cut = CutItemKey(lower);
    if (IsItemLayoutGlobalKey(cut.prefix)) return true;
    // Without an underscore the prefix is as long as the whole key, so a bare "snap" is refused
    // here.
    return cut.prefix.size() != lower.size() && FindLayoutItemPrefix(cut.prefix) >= 0 &&
           FindLayoutItemKey(cut.item_key) != nullptr;
}

struct TrajectoryKey {
    std::string_view key;
    TrajectoryKind kind;
};
// Used twice: to load a file when its key is read, and after parsing to switch off trajectories
// that have no points.
constexpr TrajectoryKey kTrajectoryKeys[] = {
    {"trajectoryfile", TrajectoryKind::Main},
    {"trajectoryfileenteritem", TrajectoryKind::Enter},
    {"trajectoryfileexititem", TrajectoryKind::Exit},
    {"trajectoryfileenteritem2", TrajectoryKind::Enter2},
    {"trajectoryfileexititem2", TrajectoryKind::Exit2},
};

}  // namespace

// Returns 1 once the text has been parsed. When the file can't be read it returns 0 before
// parsing, so the fields still hold the previous layout.
int CLayoutFileFields::ReadItemLayoutFile(const std::string& path, const std::string& layout_dir) {
    const auto bytes = nivora::files::ReadWholeFile(path);
    if (!bytes) {
        nivora::sys::ShowMessage(path + " does not exist. \r\n Use NivoraManager.exe.", "Nivora");
        return 0;
    }
    ParseItemLayoutText(*bytes, LayoutFolder::OnDisk(layout_dir));
    return 1;
}

// The draw order is built last because it depends on each item's final visibility, layer and
// gradual mask.
void CLayoutFileFields::ParseItemLayoutText(std::string_view bytes, const LayoutFolder& folder) {
    // Nothing of the previous layout's items survives, its trajectories included.
    for (auto& item : m_LayoutItems) {
        item.Reset();
        item.ClearTrajectories();
    }
    m_bItemLayout = true;

    const std::vector<std::string> lines = SplitLayoutLines(bytes);
    bool first_setting_line = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsLayoutComment(lines[i])) continue;
        const auto kv = SplitLayoutKeyValue(lines[i]);
        const std::string key = nivora::files::ToLowerAscii(kv.key);
        // Only the first line that isn't a comment can announce protection. A value starting with
        // "01" selects the second manner, anything else the first.
        if (first_setting_line && key == "tal") {
            const auto manner = kv.value.substr(0, 2) == "01" ? ProtectionManner::Second : ProtectionManner::First;
            // Starts after the announcing line, because the protection counter is 1 for the line
            // that follows it.
            const auto undone = UnprotectLayoutLines(std::span(lines).subspan(i + 1), manner, &IsKnownItemLine);
            // When nothing was found, the lines were undone with the default constants, and the
            // loop below still runs over them.
            if (!undone.found) TraceUnreadableProtection(undone.lines);
            for (const auto& line : undone.lines) {
                // A protected comment can only be recognised once its line has been undone.
                if (IsLayoutComment(line)) continue;
                const auto setting = SplitLayoutKeyValue(line);
                ApplyItemLayoutLine(nivora::files::ToLowerAscii(setting.key), setting.value, folder);
            }
            // The inner loop has already handled every remaining line; going on would parse them
            // in their protected form.
            break;
        }
        first_setting_line = false;
        ApplyItemLayoutLine(key, kv.value, folder);
    }

    // A trajectory switched on without any point to follow (no file line, or the line came before
    // the switch) is off, as a missing file is.
    for (auto& item : m_LayoutItems) {
        for (const auto& tk : kTrajectoryKeys)
            if (item.TrajectoryPointCount(tk.kind) == 0) item.UseTrajectorySwitch(tk.kind) = 0;
    }
    BuildDrawOrder();
}

// KEY must already be lower case. No name is both an item prefix and a layout-wide key, so a line
// takes at most one of the two routes.
void CLayoutFileFields::ApplyItemLayoutLine(std::string_view key, std::string_view value, const LayoutFolder& folder) {
    const auto cut = CutItemKey(key);
    const int item = FindLayoutItemPrefix(cut.prefix);
    if (item >= 0) ParseLayoutItemKey(item, cut.item_key, value, folder);
    if (cut.prefix == "resolutionx") {
        m_nLayoutResolutionX = ParseLayoutInteger(value);
    } else if (cut.prefix == "resolutiony") {
        m_nLayoutResolutionY = ParseLayoutInteger(value);
    } else if (cut.prefix == "loopmp3") {
        m_bLoopMp3 = std::string(value);
    } else if (cut.prefix == "transparent") {
        m_nTransparentColor = TransparentColorToPixel(ParseLayoutInteger(value));
    } else if (cut.prefix == "control") {
        m_nLayoutControl = ParseLayoutInteger(value);
    }
}

void CLayoutFileFields::ParseLayoutItemKey(int item, std::string_view key, std::string_view value,
                                           const LayoutFolder& folder) {
    if (item < 0 || item >= LAYOUT_ITEM_COUNT) return;
    CLayoutItem& target = m_LayoutItems[static_cast<std::size_t>(item)];
    // Set before the key is looked up, so an item gets its type even from a line whose key is
    // unknown.
    target.m_nType = item;
    const LayoutItemKey* entry = FindLayoutItemKey(key);
    if (entry == nullptr) return;
    if (entry->text_member != nullptr)
        target.*entry->text_member = std::string(value);
    else
        target.*entry->number_member = ParseLayoutInteger(value);

    if (key == "trajectorystartindex") target.m_nTrajectoryIndex = target.m_nTrajectoryStartIndex;
    for (const auto& tk : kTrajectoryKeys) {
        if (key != tk.key) continue;
        // The switch must come before the file line. With "snap_trajectoryfile" first, the switch
        // is still at its default 0 and nothing is loaded; a later "snap_usetrajectory=-1" is then
        // set back to 0 after parsing.
        if (target.UseTrajectorySwitch(tk.kind) != 0) {
            // The two are joined as they stand, so the folder's dir has to bring its own trailing
            // separator.
            const std::string path = folder.dir + std::string(value);
            LoadTrajectory(target, tk.kind, folder.read_file ? folder.read_file(path) : std::nullopt);
        }
    }
}

namespace {

// The shared body of the five methods below. Unlike ParseLayoutItemKey, it doesn't look at the
// item's trajectory switch and takes PATH as given. An empty path loads as no bytes, without
// touching the disk.
void ReadTrajectoryInto(CLayoutFileFields& fields, const std::string& path, int item, TrajectoryKind kind) {
    if (item < 0 || item >= LAYOUT_ITEM_COUNT) return;
    const std::optional<std::string> bytes =
        path.empty() ? std::nullopt : nivora::files::ReadWholeFile(path);
    LoadTrajectory(fields.m_LayoutItems[static_cast<std::size_t>(item)], kind, bytes);
}

}  // namespace

void CLayoutFileFields::ReadTrajectoryFile(const std::string& path, int item) {
    ReadTrajectoryInto(*this, path, item, TrajectoryKind::Main);
}
void CLayoutFileFields::ReadEnterTrajectoryFile(const std::string& path, int item) {
    ReadTrajectoryInto(*this, path, item, TrajectoryKind::Enter);
}
void CLayoutFileFields::ReadExitTrajectoryFile(const std::string& path, int item) {
    ReadTrajectoryInto(*this, path, item, TrajectoryKind::Exit);
}
void CLayoutFileFields::ReadEnterTrajectoryFile2(const std::string& path, int item) {
    ReadTrajectoryInto(*this, path, item, TrajectoryKind::Enter2);
}
void CLayoutFileFields::ReadExitTrajectoryFile2(const std::string& path, int item) {
    ReadTrajectoryInto(*this, path, item, TrajectoryKind::Exit2);
}

// Collects the visible items by rising layer and, within a layer, by item index: with snap (0) on
// layer 2 and list (2) on layer 0, list comes first. An item whose layer is outside 0 to 38 is
// left out.
void CLayoutFileFields::BuildDrawOrder() {
    m_aDrawOrder.clear();
    for (int layer = 0; layer < LAYOUT_ITEM_COUNT; ++layer) {
        for (auto& item : m_LayoutItems) {
            if (item.m_nVisible >= 0) continue;
            // The canvas blends only below 255, so 254 sends the item through the blended draw at
            // almost full strength, whatever alpha the layout gave. It is set before the item is
            // added.
            if (item.m_nGradualMask < 0) item.m_nAlpha = 254;
            if (item.m_nLayer == layer) m_aDrawOrder.push_back(item);
        }
    }
}
