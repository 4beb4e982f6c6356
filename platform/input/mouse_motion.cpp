#include "platform/input/mouse_motion.h"

namespace nivora::input {

MouseMotion& SystemMouseMotion() {
    static MouseMotion motion;
    return motion;
}

}  // namespace nivora::input
