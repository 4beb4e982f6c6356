#include "frontend/display/packed_image.h"

#include <array>

#include "platform/files/files.h"
#include "platform/system/system.h"

namespace nivora::layout {

namespace {

constexpr std::array<std::string_view, 5> kSignatures = {
    std::string_view("\x89PNG\r\n\x1a\n", 8),
    std::string_view("GIF89a", 6),
    std::string_view("GIF87a", 6),
    std::string_view("\xFF\xD8\xFF", 3),
    std::string_view("BM", 2),
};

}  // namespace

std::optional<std::uint8_t> FindPackedAmount(std::string_view packed) {
    std::optional<std::uint8_t> best;
    std::size_t best_length = 1;
    for (const auto signature : kSignatures) {
        const std::size_t length = std::min(signature.size(), packed.size());
        if (length <= best_length) continue;
        const auto amount =
            static_cast<std::uint8_t>(static_cast<std::uint8_t>(signature[0]) - static_cast<std::uint8_t>(packed[0]));
        bool fits = true;
        for (std::size_t i = 0; i < length && fits; ++i)
            fits = static_cast<std::uint8_t>(static_cast<std::uint8_t>(packed[i]) + amount) ==
                   static_cast<std::uint8_t>(signature[i]);
        if (fits) {
            best = amount;
            best_length = length;
        }
    }
    return best;
}

std::string UnpackBytes(std::string_view packed, std::uint8_t amount) {
    std::string out(packed);
    for (auto& c : out) c = static_cast<char>(static_cast<std::uint8_t>(c) + amount);
    return out;
}

std::string PackBytes(std::string_view picture, std::uint8_t amount) {
    std::string out(picture);
    for (auto& c : out) c = static_cast<char>(static_cast<std::uint8_t>(c) - amount);
    return out;
}

UnpackedPicture UnpackLayoutImageBytes(std::string_view packed) {
    const auto amount = FindPackedAmount(packed);
    return {UnpackBytes(packed, amount.value_or(kDefaultPackedAmount)), amount};
}

std::string LayoutPictureKey(std::string_view windows_path) {
    std::string key;
    key.reserve(windows_path.size());
    for (const char c : windows_path) {
        const char folded = c == '/' ? '\\' : c;
        if (folded == '\\' && !key.empty() && key.back() == '\\') continue;
        key.push_back(folded);
    }
    return nivora::files::ToLowerAscii(key);
}

}  // namespace nivora::layout

namespace {

constexpr std::array<PackedLayoutImage, 6> kPackedImages = {{
    {"Layout.niv", "Layout.png"},
    {"MissingCustom1.niv", "MissingCustom1.png"},
    {"MissingCustom2.niv", "MissingCustom2.png"},
    {"Custom3.niv", "Custom3.png"},
    {"Custom0.niv", "Custom0.png"},
    {"Custom4.niv", "Custom4.png"},
}};

}  // namespace

CUnpackedLayoutImages g_UnpackedLayoutImages;
bool g_bLayoutImagesUnpacked = false;

std::span<const PackedLayoutImage> PackedLayoutImages() { return kPackedImages; }

void CUnpackedLayoutImages::Store(std::string_view twin_path, std::string bytes) {
    pictures_[nivora::layout::LayoutPictureKey(twin_path)] = std::move(bytes);
}

void CUnpackedLayoutImages::ForgetFolder(std::string_view layout_dir) {
    std::string prefix = nivora::layout::LayoutPictureKey(layout_dir);
    if (!prefix.empty() && prefix.back() != '\\') prefix.push_back('\\');
    for (auto it = pictures_.lower_bound(prefix); it != pictures_.end() && it->first.starts_with(prefix);)
        it = pictures_.erase(it);
}

const std::string* CUnpackedLayoutImages::Find(std::string_view twin_path) const {
    if (pictures_.empty()) return nullptr;
    const auto it = pictures_.find(nivora::layout::LayoutPictureKey(twin_path));
    return it == pictures_.end() ? nullptr : &it->second;
}

bool UnscrambleLayoutImage(const std::string& packed_path, const std::string& twin_path) {
    const auto packed = nivora::files::ReadWholeFile(packed_path);
    if (!packed) {
        nivora::sys::Trace(packed_path + ": the packed picture cannot be read\r\n");
        return false;
    }
    auto unpacked = nivora::layout::UnpackLayoutImageBytes(*packed);
    if (!unpacked.amount && !packed->empty())
        nivora::sys::Trace(packed_path + ": not a packed picture (no picture signature fits)\r\n");
    g_UnpackedLayoutImages.Store(twin_path, std::move(unpacked.bytes));
    return true;
}

int UnpackLayoutImages(const std::string& layout_dir) {
    g_bLayoutImagesUnpacked = false;
    g_UnpackedLayoutImages.ForgetFolder(layout_dir);
    for (const auto& image : kPackedImages) {
        const std::string packed = layout_dir + std::string(image.packed);
        if (!nivora::files::FileExists(packed)) continue;
        g_bLayoutImagesUnpacked = true;
        UnscrambleLayoutImage(packed, layout_dir + std::string(image.twin));
    }
    return 1;
}

void DeleteUnpackedLayoutImages(const std::string& layout_dir) { g_UnpackedLayoutImages.ForgetFolder(layout_dir); }

std::optional<std::string> ReadLayoutPicture(std::string_view path) {
    if (const std::string* twin = g_UnpackedLayoutImages.Find(path)) return *twin;
    if (path.empty()) return std::nullopt;
    return nivora::files::ReadWholeFile(path);
}

bool LayoutPictureExists(std::string_view path) {
    if (g_UnpackedLayoutImages.Find(path) != nullptr) return true;
    return !path.empty() && nivora::files::FileExists(path);
}
