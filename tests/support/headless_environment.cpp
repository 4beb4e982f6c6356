// Every test program runs headless: SDL's offscreen video and dummy audio drivers and Qt's offscreen
// platform, unless the environment already names others. Set before main, so before any test.
#include <cstdlib>

namespace {

const bool kHeadless = [] {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return true;
}();

}  // namespace
