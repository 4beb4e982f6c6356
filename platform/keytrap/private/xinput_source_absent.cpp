// platform/keytrap internals: the XInput2 source of a build without X11.
#include "platform/keytrap/private/xinput_source.h"

namespace nivora::keytrap {

std::unique_ptr<KeySource> OpenXInputKeys(std::string& why_not) {
    why_not = "built without X11 XInput2";
    return nullptr;
}

} // namespace nivora::keytrap
