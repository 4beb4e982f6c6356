// Packed layout pictures: a layout folder may hold some pictures as ".niv" files, the picture's
// bytes each lowered by one amount of the layout editor's own (modulo 256), no header. Unpacking
// adds the amount back.
//
// The amount is never configured: a packed file is a picture in a format with a fixed signature
// (PNG, JPEG, GIF or BMP), so the amount is what turns the file's first bytes into one of those
// signatures. Our own packer uses kDefaultPackedAmount.
//
// Unpacked pictures stay in memory (g_UnpackedLayoutImages), filed under the name of their ".png"
// twin; nothing is written into the layout folder, so an owner's own picture of the same name is
// never replaced or deleted. Picture loaders read through ReadLayoutPicture, which gives the
// unpacked twin where one stands for the path and the file otherwise.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nivora::layout {

inline constexpr std::uint8_t kDefaultPackedAmount = 0x5A;

// The amount that makes PACKED start with a picture signature (all of it, or as much of it as a
// truncated file holds, at least two bytes); nullopt when no signature fits.
std::optional<std::uint8_t> FindPackedAmount(std::string_view packed);

// Adds (unpack) or subtracts (pack) AMOUNT to every byte.
std::string UnpackBytes(std::string_view packed, std::uint8_t amount);
std::string PackBytes(std::string_view picture, std::uint8_t amount = kDefaultPackedAmount);

struct UnpackedPicture {
    std::string bytes;
    std::optional<std::uint8_t> amount;  // nullopt: no signature fitted, BYTES unpacked with the default
};
UnpackedPicture UnpackLayoutImageBytes(std::string_view packed);

// Lower-cased, "\"-separated form of a Windows path with doubled separators folded: the key under
// which an unpacked twin is filed.
std::string LayoutPictureKey(std::string_view windows_path);

}  // namespace nivora::layout

// A packed picture of a layout folder and the twin name it stands for.
struct PackedLayoutImage {
    std::string_view packed;  // "Layout.niv"
    std::string_view twin;    // "Layout.png"
};
// The six packed pictures in the order they are unpacked: Layout, MissingCustom1, MissingCustom2,
// Custom3, Custom0, Custom4.
std::span<const PackedLayoutImage> PackedLayoutImages();

// The unpacked twins of the current layout folder, in memory.
class CUnpackedLayoutImages {
public:
    void Store(std::string_view twin_path, std::string bytes);
    // The unpacked picture filed under TWIN_PATH (any case, either separator), or null.
    const std::string* Find(std::string_view twin_path) const;
    // Forgets the pictures filed under LAYOUT_DIR (a folder, with or without its final backslash;
    // "" forgets every picture).
    void ForgetFolder(std::string_view layout_dir);
    void Clear() { pictures_.clear(); }
    std::size_t Count() const { return pictures_.size(); }

private:
    std::map<std::string, std::string> pictures_;
};

extern CUnpackedLayoutImages g_UnpackedLayoutImages;
// At least one packed picture of the current layout folder has been unpacked.
extern bool g_bLayoutImagesUnpacked;

// Unpacks the packed file PACKED_PATH and files it under TWIN_PATH (both Windows form). False, with a
// trace line, when the packed file cannot be read; a file that fits no picture signature is still
// filed (unpacked with the default amount) and traced, so the loader reports it as a bad picture.
bool UnscrambleLayoutImage(const std::string& packed_path, const std::string& twin_path);

// Unpacks every packed picture that LAYOUT_DIR (ending with a backslash) holds, in place of the
// pictures unpacked from that folder before. Always 1.
int UnpackLayoutImages(const std::string& layout_dir);

// Forgets the twins unpacked from LAYOUT_DIR; those of other folders stay. Files in the folder are
// never touched.
void DeleteUnpackedLayoutImages(const std::string& layout_dir);

// What a picture loader reads for PATH: the unpacked twin filed under it, else the file's bytes;
// nullopt when neither exists.
std::optional<std::string> ReadLayoutPicture(std::string_view path);
// Whether ReadLayoutPicture would find something (an unpacked twin or a file).
bool LayoutPictureExists(std::string_view path);
