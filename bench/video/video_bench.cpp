// Full-frame drawing at 1280 x 1024: our keyed stretch blit against SDL_BlitScaled of the same
// surfaces, the alpha blend, the quarter turn of a frame, and one present under the offscreen driver.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "frontend/display/oriented_sprite.h"
#include "frontend/display/sprite.h"
#include "platform/video/blit.h"
#include "platform/video/display.h"

using nivora::video::Surface;

namespace {

constexpr int kFrameWidth = 1280;
constexpr int kFrameHeight = 1024;

// A picture with about a quarter of its pixels equal to the key 0 in runs, like a sprite sheet.
Surface Picture(int w, int h) {
    Surface s(w, h);
    std::uint32_t state = 12345;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            state = state * 1103515245U + 12345U;
            const bool transparent = ((x / 16 + y / 16) % 4) == 0;
            s.At(x, y) = transparent ? 0 : static_cast<std::uint16_t>((state >> 16) | 1U);
        }
    }
    return s;
}

SDL_Surface* Wrap(Surface& s) {
    return SDL_CreateRGBSurfaceWithFormatFrom(s.Data(), s.Width(), s.Height(), 16, s.Pitch() * 2,
                                              SDL_PIXELFORMAT_RGB565);
}

void BM_OurKeyedStretchBlit(benchmark::State& state) {
    const Surface src = Picture(640, 512);
    Surface dst(kFrameWidth, kFrameHeight);
    nivora::video::BlitFx fx;
    fx.use_key = true;
    for (auto _ : state) {
        nivora::video::Blit(dst, dst.Bounds(), src, src.Bounds(), fx);
        benchmark::DoNotOptimize(dst.Data());
    }
}
BENCHMARK(BM_OurKeyedStretchBlit)->Unit(benchmark::kMillisecond);

void BM_OurPlainStretchBlit(benchmark::State& state) {
    const Surface src = Picture(640, 512);
    Surface dst(kFrameWidth, kFrameHeight);
    for (auto _ : state) {
        nivora::video::Blit(dst, dst.Bounds(), src, src.Bounds());
        benchmark::DoNotOptimize(dst.Data());
    }
}
BENCHMARK(BM_OurPlainStretchBlit)->Unit(benchmark::kMillisecond);

void SdlScaled(benchmark::State& state, bool keyed) {
    Surface src = Picture(640, 512);
    Surface dst(kFrameWidth, kFrameHeight);
    SDL_Surface* s = Wrap(src);
    SDL_Surface* d = Wrap(dst);
    if (keyed) SDL_SetColorKey(s, SDL_TRUE, 0);
    SDL_Rect full{0, 0, kFrameWidth, kFrameHeight};
    for (auto _ : state) {
        SDL_Rect r = full;
        SDL_BlitScaled(s, nullptr, d, &r);
        benchmark::DoNotOptimize(dst.Data());
    }
    SDL_FreeSurface(s);
    SDL_FreeSurface(d);
}
void BM_SdlPlainBlitScaled(benchmark::State& state) { SdlScaled(state, false); }
void BM_SdlKeyedBlitScaled(benchmark::State& state) { SdlScaled(state, true); }
BENCHMARK(BM_SdlPlainBlitScaled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlKeyedBlitScaled)->Unit(benchmark::kMillisecond);

void BM_OurKeyedCopy(benchmark::State& state) {
    const Surface src = Picture(kFrameWidth, kFrameHeight);
    Surface dst(kFrameWidth, kFrameHeight);
    nivora::video::BlitFx fx;
    fx.use_key = true;
    for (auto _ : state) {
        nivora::video::Blit(dst, dst.Bounds(), src, src.Bounds(), fx);
        benchmark::DoNotOptimize(dst.Data());
    }
}
BENCHMARK(BM_OurKeyedCopy)->Unit(benchmark::kMillisecond);

// The sprite blend of a whole frame (one alpha, the pair formula), keyed and not.
void Blend(benchmark::State& state, bool keyed) {
    SurfaceMaker maker;
    CSprite sprite;
    sprite.m_pDirectDraw = &maker;
    sprite.m_pDDSurface = std::make_unique<Surface>(Picture(kFrameWidth, kFrameHeight));
    sprite.m_nImageWidth = kFrameWidth;
    sprite.m_nImageHeight = kFrameHeight;
    sprite.m_rcSource = sprite.m_pDDSurface->Bounds();
    sprite.Place(0, 0, kFrameWidth, kFrameHeight);
    sprite.m_bUseColorKey = keyed ? 1 : 0;
    Surface target = Picture(kFrameWidth, kFrameHeight);
    for (auto _ : state) {
        sprite.Blend(sprite.m_pDDSurface.get(), &target, 100, 16);
        benchmark::DoNotOptimize(target.Data());
    }
}
void BM_AlphaBlendFrame(benchmark::State& state) { Blend(state, false); }
void BM_AlphaBlendFrameKeyed(benchmark::State& state) { Blend(state, true); }
BENCHMARK(BM_AlphaBlendFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlphaBlendFrameKeyed)->Unit(benchmark::kMillisecond);

void BM_MaskedBlendFrame(benchmark::State& state) {
    SurfaceMaker maker;
    CSprite sprite;
    sprite.m_pDirectDraw = &maker;
    sprite.m_pDDSurface = std::make_unique<Surface>(Picture(kFrameWidth, kFrameHeight));
    sprite.Place(0, 0, kFrameWidth, kFrameHeight);
    sprite.m_aAlpha.resize(static_cast<std::size_t>(kFrameWidth) * kFrameHeight);
    for (std::size_t i = 0; i < sprite.m_aAlpha.size(); ++i) sprite.m_aAlpha[i] = static_cast<std::uint8_t>(i * 7);
    Surface target = Picture(kFrameWidth, kFrameHeight);
    for (auto _ : state) {
        sprite.BlendMasked(sprite.m_pDDSurface.get(), &target, 16);
        benchmark::DoNotOptimize(target.Data());
    }
}
BENCHMARK(BM_MaskedBlendFrame)->Unit(benchmark::kMillisecond);

// A sprite turned by 30 degrees (forward mapping, five pixels a source pixel), picture of
// state.range(0) x state.range(1) into the frame.
void BM_RotatedSprite(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    SurfaceMaker maker;
    CSprite sprite;
    sprite.m_pDirectDraw = &maker;
    sprite.m_pDDSurface = std::make_unique<Surface>(Picture(w, h));
    sprite.m_nImageWidth = w;
    sprite.m_nImageHeight = h;
    sprite.m_rcSource = sprite.m_pDDSurface->Bounds();
    sprite.Place((kFrameWidth - w) / 2, (kFrameHeight - h) / 2, w, h);
    Surface target(kFrameWidth, kFrameHeight);
    for (auto _ : state) {
        sprite.DrawRotated(&target, 30.0F);
        benchmark::DoNotOptimize(target.Data());
    }
}
BENCHMARK(BM_RotatedSprite)->Args({320, 240})->Args({1280, 1024})->Unit(benchmark::kMillisecond);

void BM_TurnFrame(benchmark::State& state) {
    const Surface frame = Picture(kFrameWidth, kFrameHeight);
    SurfaceMaker maker;
    COrientedSprite sprite;
    sprite.SetOrientation(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        sprite.CreateFromSurface(&frame, &maker, nullptr, nullptr);
        benchmark::DoNotOptimize(sprite.m_pDDSurface->Data());
    }
}
BENCHMARK(BM_TurnFrame)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_PresentFrame(benchmark::State& state) {
    nivora::video::Display display;
    nivora::video::DisplayOptions options;
    options.width = kFrameWidth;
    options.height = kFrameHeight;
    options.visible = false;
    options.pace_presents = false;  // the cost of a present, not the refresh
    std::string error;
    if (!display.Open(options, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const Surface frame = Picture(kFrameWidth, kFrameHeight);
    for (auto _ : state) display.Present(frame, frame.Bounds(), nivora::video::Mirror::None);
}
BENCHMARK(BM_PresentFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
