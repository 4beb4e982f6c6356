// Key presses pushed into SDL's event queue, as a player's would arrive (any thread).
#pragma once

#include <SDL.h>

namespace nivora::testing {

inline void PushKey(SDL_Scancode scancode) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = scancode;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
}

}  // namespace nivora::testing
