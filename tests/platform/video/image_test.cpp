#include "platform/video/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/temp_dir.h"

namespace nivora::video {
namespace {

// Every one of the 65536 RGB565 values once.
Surface AllColours() {
    Surface s(256, 256);
    for (int i = 0; i < 65536; ++i) s.At(i % 256, i / 256) = static_cast<std::uint16_t>(i);
    return s;
}

// Encodes a 3 x 2 RGBA picture with SDL_image: red, green, blue / white, half-transparent white,
// fully transparent blue.
std::string EncodeWithSdl(const char* kind) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    const int pitch = s->pitch / 4;
    px[0] = 0xFFFF0000;
    px[1] = 0xFF00FF00;
    px[2] = 0xFF0000FF;
    px[pitch + 0] = 0xFFFFFFFF;
    px[pitch + 1] = 0x80FFFFFF;
    px[pitch + 2] = 0x000000FF;
    std::string out(1 << 16, '\0');
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    int rc = -1;
    if (std::strcmp(kind, "png") == 0) rc = IMG_SavePNG_RW(s, rw, 0);
    if (std::strcmp(kind, "jpg") == 0) rc = IMG_SaveJPG_RW(s, rw, 0, 100);
    if (std::strcmp(kind, "bmp") == 0) rc = SDL_SaveBMP_RW(s, rw, 0);
    const Sint64 size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    if (rc != 0 || size <= 0) return {};
    out.resize(static_cast<std::size_t>(size));
    return out;
}

TEST(Bmp, RoundTripsEveryColourAtBothDepths) {
    const Surface all = AllColours();
    for (const BmpDepth depth : {BmpDepth::Bits24, BmpDepth::Bits16}) {
        const std::string bytes = EncodeBmp(all, depth);
        ASSERT_EQ(bytes.substr(0, 2), "BM");
        std::string error;
        const std::optional<Surface> back = DecodePicture(bytes, &error);
        ASSERT_TRUE(back) << error;
        ASSERT_EQ(back->Width(), 256);
        ASSERT_EQ(back->Height(), 256);
        EXPECT_EQ(std::memcmp(back->Data(), all.Data(), 65536 * 2), 0) << static_cast<int>(depth);
    }
}

TEST(Bmp, HeaderAndRowPaddingAreWhatWindowsReads) {
    Surface s(3, 2);  // 3 pixels: 9 bytes a row at 24 bits, padded to 12; 6 bytes at 16, padded to 8
    s.At(0, 1) = 0xF800;  // top-left red lands in the last row of the file
    const std::string b24 = EncodeBmp(s, BmpDepth::Bits24);
    EXPECT_EQ(b24.size(), 14u + 40u + 24u);
    EXPECT_EQ(static_cast<unsigned char>(b24[10]), 54);  // pixel data offset
    EXPECT_EQ(static_cast<unsigned char>(b24[28]), 24);  // bits a pixel
    EXPECT_EQ(static_cast<unsigned char>(b24[54 + 2]), 0xFF);  // bottom row first: red of (0, 1)
    const std::string b16 = EncodeBmp(s, BmpDepth::Bits16);
    EXPECT_EQ(b16.size(), 14u + 40u + 12u + 16u);
    EXPECT_EQ(static_cast<unsigned char>(b16[30]), 3);  // BI_BITFIELDS
    EXPECT_TRUE(EncodeBmp(Surface{}).empty());
}

TEST(DecodePicture, ReadsEachFormatAndComposesTransparencyOverBlack) {
    struct Case {
        const char* kind;
        bool exact;
        bool has_alpha;
    };
    const Case cases[] = {{"png", true, true}, {"bmp", true, true}, {"jpg", false, false}};
    for (const Case& c : cases) {
        const std::string bytes = EncodeWithSdl(c.kind);
        ASSERT_FALSE(bytes.empty()) << c.kind;
        std::string error;
        const std::optional<Surface> pic = DecodePicture(bytes, &error);
        ASSERT_TRUE(pic) << c.kind << ": " << error;
        ASSERT_EQ(pic->Width(), 3);
        ASSERT_EQ(pic->Height(), 2);
        if (c.exact) {  // lossless formats
            EXPECT_EQ(pic->At(0, 0), 0xF800) << c.kind;
            EXPECT_EQ(pic->At(1, 0), 0x07E0) << c.kind;
            EXPECT_EQ(pic->At(2, 0), 0x001F) << c.kind;
            EXPECT_EQ(pic->At(0, 1), 0xFFFF) << c.kind;
        }  // a JPEG this small is smeared by its chroma subsampling: size only
        if (c.has_alpha) {
            // 0x80 of white over black is 128: 16 in five bits, 32 in six.
            EXPECT_EQ(pic->At(1, 1), Rgb565::FromRgb(128, 128, 128).value) << c.kind;
            EXPECT_EQ(pic->At(2, 1), 0) << c.kind;
        }
    }
}

TEST(DecodePicture, ThirtyTwoBitBmpWithEmptyAlphaIsOpaque) {
    // Windows writes 32-bit BMPs whose fourth byte is 0 everywhere; they show opaque there.
    std::string bmp = "BM";
    const auto le32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bmp.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto le16 = [&](std::uint32_t v) {
        bmp.push_back(static_cast<char>(v & 0xFF));
        bmp.push_back(static_cast<char>(v >> 8));
    };
    le32(14 + 40 + 8);
    le32(0);
    le32(54);
    le32(40);
    le32(2);
    le32(1);
    le16(1);
    le16(32);
    le32(0);  // BI_RGB
    le32(8);
    le32(2835);
    le32(2835);
    le32(0);
    le32(0);
    bmp += std::string("\x00\x00\xFF\x00", 4);  // B G R x: red
    bmp += std::string("\xFF\x00\x00\x00", 4);  // blue
    const auto pic = DecodePicture(bmp);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->At(0, 0), 0xF800);
    EXPECT_EQ(pic->At(1, 0), 0x001F);
}

TEST(DecodePicture, ReadsTheFirstFrameOfAGif) {
    // A 2 x 1 GIF: palette red, blue; pixels 0, 1.
    const unsigned char gif[] = {'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0,
                                 0xFF, 0, 0, 0, 0, 0xFF,                     // global palette of two
                                 0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0,            // image descriptor
                                 2, 2, 0x44, 0x0A, 0,                         // LZW: clear, 0, 1, end
                                 0x3B};
    std::string error;
    const auto pic = DecodePicture(std::string(reinterpret_cast<const char*>(gif), sizeof gif), &error);
    ASSERT_TRUE(pic) << error;
    ASSERT_EQ(pic->Width(), 2);
    EXPECT_EQ(pic->At(0, 0), 0xF800);
    EXPECT_EQ(pic->At(1, 0), 0x001F);
}

TEST(DecodePicture, GifTransparencyInterlaceAndDamage) {
    // 1 x 4, palette red, green, blue, white; graphic control block: index 1 transparent.
    // Lines in file order 0, 1, 2, 3 hold indices 0, 1, 2, 3; interlaced they land on rows 0, 2, 1, 3.
    auto make = [](bool interlaced) {
        std::string g("GIF89a\x01\x00\x04\x00\x81\x00\x00", 13);
        g += std::string("\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF\xFF\xFF\xFF", 12);
        g += std::string("\x21\xF9\x04\x01\x00\x00\x01\x00", 8);
        g += std::string("\x2C\x00\x00\x00\x00\x01\x00\x04\x00", 9);
        g += interlaced ? '\x40' : '\x00';
        // LZW, minimum code size 2, 3-bit codes: clear(4) 0 1 2 3 end(5).
        g += std::string("\x02\x03\x44\x34\x05\x00\x3B", 7);
        return g;
    };
    std::string error;
    const auto plain = DecodePicture(make(false), &error);
    ASSERT_TRUE(plain) << error;
    ASSERT_EQ(plain->Height(), 4);
    EXPECT_EQ(plain->At(0, 0), 0xF800);
    EXPECT_EQ(plain->At(0, 1), 0x0000) << "the transparent colour reads as black";
    EXPECT_EQ(plain->At(0, 2), 0x001F);
    EXPECT_EQ(plain->At(0, 3), 0xFFFF);
    const auto interlaced = DecodePicture(make(true), &error);
    ASSERT_TRUE(interlaced) << error;
    EXPECT_EQ(interlaced->At(0, 0), 0xF800);
    EXPECT_EQ(interlaced->At(0, 2), 0x0000);
    EXPECT_EQ(interlaced->At(0, 1), 0x001F);
    EXPECT_EQ(interlaced->At(0, 3), 0xFFFF);
    // Damaged LZW data that made the previous GIF reader corrupt memory: refused or decoded, never
    // a crash (the address sanitizer watches this).
    static const unsigned char kDamaged[] = {
        0x47, 0x49, 0x46, 0x38, 0x37, 0x61, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x38, 0xcc, 0x03,
        0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x47, 0x49, 0x46, 0x38, 0x37, 0x96, 0xfc, 0x2c, 0x03,
        0x27, 0x03, 0x03, 0x03, 0x03, 0x2c, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0xcc, 0x03, 0x03, 0x03,
        0x03, 0x03, 0x2c, 0x03, 0xfc, 0x03, 0xfc, 0x03, 0x3f, 0x03, 0x43, 0x03, 0x03, 0x38, 0xcc, 0x03,
        0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x47, 0x49, 0x46, 0x38, 0x37, 0x96, 0xfc, 0x2c, 0x03,
        0x27, 0x03, 0x03, 0x03, 0x03, 0x2c, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0xcc, 0x03, 0x03, 0x03,
        0x03, 0x03, 0x2c, 0x03, 0xfc, 0x03, 0xfc, 0x03, 0x3f, 0x03, 0x43, 0x43, 0x43, 0x43, 0x43, 0x43,
        0x43, 0x43, 0x43, 0x43, 0x43, 0x43, 0x03, 0x03,
    };
    const std::string damaged(reinterpret_cast<const char*>(kDamaged), sizeof kDamaged);
    (void)DecodePicture(damaged, &error);
    const std::string truncated = make(false).substr(0, 36);
    EXPECT_FALSE(DecodePicture(truncated.substr(0, 20), &error));
    EXPECT_FALSE(error.empty());
}

TEST(DecodePicture, DamagedInputGivesAReasonNotACrash) {
    const std::string png = EncodeWithSdl("png");
    const std::string bmp = EncodeBmp(AllColours());
    // A PNG cut inside a chunk after its palette: read past its end, the same chunk came back for ever.
    const std::string cut_after_palette(
        "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x03\0\0\0\x02\x08\x03\0\0\0\xaa\xaa\x96(\0\0\0\x09PLTE"
        "\xff\0\0\0\xff\0\0\0\xff-J\xcd\x8a\0\0\0\x02tRNS\0\xff[\x91\"\xb5\0\0`\x82", 72);
    const std::string inputs[] = {"", "not a picture at all", png.substr(0, png.size() / 2), png.substr(0, 20),
                                  bmp.substr(0, 60), std::string(4096, '\xFF'), cut_after_palette,
                                  png.substr(0, png.size() - 12)};  // all but its end chunk
    for (const std::string& bytes : inputs) {
        std::string error;
        EXPECT_FALSE(DecodePicture(bytes, &error)) << bytes.size();
        EXPECT_FALSE(error.empty());
    }
}

TEST(DecodePicture, RefusesHeadersThatAnnounceHugePictures) {
    // Headers claiming 100000-pixel sides, or too many pixels in all, are refused before anything
    // is decoded or allocated.
    std::string png = EncodeWithSdl("png");
    png[16] = 0;
    png[17] = 1;  // width 0x000186A0 = 100000
    png[18] = static_cast<char>(0x86);
    png[19] = static_cast<char>(0xA0);
    std::string bmp = EncodeBmp(Surface(2, 2));
    bmp[22] = static_cast<char>(0xA0);  // height 100000
    bmp[23] = static_cast<char>(0x86);
    bmp[24] = 1;
    const std::string jpg("\xFF\xD8\xFF\xC0\x00\x11\x08\xFF\xFF\x00\x10\x03", 12);
    std::string gif = "GIF89a";
    gif += std::string("\x10\x00\xFF\xFF", 4);  // 16 x 65535
    // A small logical screen whose first image, after an extension block and stray bytes, claims
    // 65535 x 65535.
    std::string gifFrame = "GIF87a";
    gifFrame += std::string("\x01\x01\x01\x01\x00\x00\x00", 7);
    gifFrame += std::string("\x21\xF9\x04\x00\x00\x00\x00\x00\x01\x01", 10);  // stray bytes after it
    gifFrame += std::string("\x2C\x00\x00\x00\x00\xFF\xFF\xFF\xFF\x00\x02\x02\x44\x01\x00\x3B", 16);
    // Each side allowed, 100 megapixels in all: refused too.
    std::string gifArea = "GIF89a";
    gifArea += std::string("\x10\x27\x10\x27", 4);  // 10000 x 10000
    for (const std::string& bytes : {png, bmp, jpg, gif, gifFrame, gifArea}) {
        std::string error;
        EXPECT_FALSE(DecodePicture(bytes, &error));
        EXPECT_NE(error.find("out of range"), std::string::npos) << error;
    }
}

TEST(PictureFiles, LoadAndSaveThroughWindowsPaths) {
    nivora::testing::TempDir dir;
    nivora::testing::ScopedCurrentFolder here(dir.path());
    dir.MakeFolder("Layouts/Default");
    dir.Write("Layouts/Default/Snap.PNG", EncodeWithSdl("png"));
    std::string error;
    const auto pic = LoadPicture("layouts\\default\\snap.png", &error);
    ASSERT_TRUE(pic) << error;
    EXPECT_EQ(pic->At(0, 0), 0xF800);
    EXPECT_FALSE(LoadPicture("layouts\\default\\missing.png", &error));
    EXPECT_NE(error.find("missing.png"), std::string::npos);

    ASSERT_TRUE(SaveBmp("layouts\\default\\preview.bmp", *pic));
    const auto back = DecodePicture(dir.Read("Layouts/Default/preview.bmp"));
    ASSERT_TRUE(back);
    EXPECT_EQ(std::memcmp(back->Data(), pic->Data(), 6 * 2), 0);
    EXPECT_FALSE(SaveBmp("layouts\\default\\empty.bmp", Surface{}));
}

}  // namespace
}  // namespace nivora::video

namespace {

TEST(DecodePicture, RefusesWhatIsNoCabinetPicture) {
    const char* refused[] = {"<svg width=\"3\" height=\"2\"></svg>", "plain text", "\x89PNX garbage"};
    for (const char* bytes : refused) {
        std::string error;
        EXPECT_FALSE(nivora::video::DecodePicture(bytes, &error)) << bytes;
        EXPECT_FALSE(error.empty()) << bytes;
    }
}

}  // namespace
