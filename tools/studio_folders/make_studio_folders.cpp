// Builds the studio's own folders into a program folder: copies resources/studio (the emulator
// templates and the help pages under "Projects") and draws the six screen icons, 32 x 32 in
// "Projects\icones" and their 16 x 16 twins in "Projects\icones\small", as BMP files whose name order
// gives the icon numbers: 0 selection screen, 1 list screen, 2 plug-and-play screen, 3 jukebox,
// 4 video jukebox, 5 external program launcher. No art is kept in the repository.
//
//   make_studio_folders SOURCE_FOLDER OUTPUT_FOLDER
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/video/image.h"
#include "platform/video/surface.h"
#include "tools/resource_copy.h"

namespace fs = std::filesystem;
using nivora::video::Rgb565;
using nivora::video::Surface;

namespace {

// Icons are drawn on a 16 x 16 grid of units, scaled to the icon's size.
struct Canvas {
    Surface& s;
    double unit;

    static std::uint16_t Colour(std::uint32_t rgb) {
        return Rgb565::FromRgb(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                               static_cast<std::uint8_t>(rgb))
            .value;
    }
    // Every pixel whose centre, in units, satisfies INSIDE gets RGB.
    template <typename Inside> void Paint(std::uint32_t rgb, Inside inside) {
        const std::uint16_t c = Colour(rgb);
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x)
                if (inside((x + 0.5) / unit, (y + 0.5) / unit)) s.At(x, y) = c;
    }
    void Box(double l, double t, double r, double b, std::uint32_t rgb) {
        Paint(rgb, [=](double x, double y) { return x >= l && x < r && y >= t && y < b; });
    }
    void Disc(double cx, double cy, double radius, std::uint32_t rgb) {
        Paint(rgb, [=](double x, double y) { return std::hypot(x - cx, y - cy) <= radius; });
    }
    // The triangle pointing right with its left edge from (L, T) to (L, B).
    void Arrowhead(double l, double t, double b, double r, std::uint32_t rgb) {
        const double mid = (t + b) / 2, half = (b - t) / 2;
        Paint(rgb, [=](double x, double y) {
            return x >= l && x <= r && std::abs(y - mid) <= half * (r - x) / (r - l);
        });
    }
};

constexpr std::uint32_t kInk = 0xFFFFFF;

Surface Icon(int kind, int size) {
    Surface s(size, size);
    Canvas c{s, size / 16.0};
    constexpr std::uint32_t kBackgrounds[] = {0x3050C0, 0x308040, 0xA06020, 0x8030A0, 0xB03040, 0x207080};
    c.Box(0, 0, 16, 16, 0x202020);
    c.Box(1, 1, 15, 15, kBackgrounds[kind]);
    switch (kind) {
    case 0:  // selection screen: four screens to choose from
        for (double x : {3.0, 9.0})
            for (double y : {3.0, 9.0}) c.Box(x, y, x + 4, y + 4, kInk);
        break;
    case 1:  // list screen: rows of a list, the selected one marked
        for (int row = 0; row < 4; ++row) c.Box(3, 3 + row * 3, 13, 5 + row * 3, row == 1 ? 0xFFE060 : kInk);
        break;
    case 2:  // plug-and-play screen: a plug
        c.Box(4, 6, 12, 12, kInk);
        c.Box(5.5, 2, 7, 6, kInk);
        c.Box(9, 2, 10.5, 6, kInk);
        c.Box(7, 12, 9, 15, kInk);
        break;
    case 3:  // jukebox: a note
        c.Disc(6, 11.5, 2.5, kInk);
        c.Box(7.5, 3, 9, 11.5, kInk);
        c.Box(7.5, 3, 12, 5, kInk);
        break;
    case 4:  // video jukebox: a film frame with a play mark
        c.Box(2, 3, 14, 13, kInk);
        for (int hole = 0; hole < 4; ++hole) {
            c.Box(3 + hole * 3, 3.5, 4.5 + hole * 3, 4.5, 0x202020);
            c.Box(3 + hole * 3, 11.5, 4.5 + hole * 3, 12.5, 0x202020);
        }
        c.Arrowhead(6, 5.5, 10.5, 11, kBackgrounds[4]);
        break;
    default:  // external program launcher: an arrow going out
        c.Box(2.5, 7, 9, 9, kInk);
        c.Arrowhead(9, 4, 12, 14, kInk);
        break;
    }
    return s;
}

bool SaveBmpFile(const fs::path& file, const Surface& picture) {
    fs::create_directories(file.parent_path());
    const std::string bytes = nivora::video::EncodeBmp(picture);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return !bytes.empty() && static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    const auto folders = nivora::tools::CopyResourceFolder(argc, argv);
    if (!folders) return 1;
    const fs::path& out = folders->out;
    static const char* const kNames[] = {"0-selection", "1-list", "2-plugandplay", "3-jukebox", "4-videojukebox",
                                         "5-launcher"};
    bool ok = true;
    for (int kind = 0; kind < 6; ++kind) {
        const std::string file = std::string(kNames[kind]) + ".bmp";
        ok &= SaveBmpFile(out / "Projects" / "icones" / file, Icon(kind, 32));
        ok &= SaveBmpFile(out / "Projects" / "icones" / "small" / file, Icon(kind, 16));
    }
    if (!ok) {
        std::fprintf(stderr, "cannot write the screen icons into %s\n", out.c_str());
        return 1;
    }
    return 0;
}
