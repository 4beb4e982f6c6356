// The media and sound tests play through SDL's dummy audio driver (real time, no sound card), also
// when they are started by hand or by a runner that does not set the driver.
#include <cstdlib>

namespace {

const bool kDummyAudio = [] {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
