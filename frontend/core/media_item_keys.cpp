#include "frontend/core/media_item_keys.h"

#include "frontend/core/front_end_config.h"
#include "frontend/core/startup.h"
#include "frontend/display/dx_display.h"

namespace {

constexpr std::int32_t kBackspace = 8;
constexpr std::int32_t kReturn = 13;


}  // namespace

MediaKeyAction MediaItemKeyAction(const std::function<bool(std::int32_t)>& key_down, const JoystickState& joystick) {
    const auto held = [&](int index) { return key_down(Code(index)); };
    if (held(KEY_PLAYER2_BT1)) return MediaKeyAction::CloseChooser;
    if (held(KEY_PLAYER1_BT2) || joystick.button3 != 0) return MediaKeyAction::PauseMusic;
    if (held(KEY_PLAYER1_BT1) || joystick.button4 != 0) return MediaKeyAction::ResumeMusic;
    if (held(KEY_ESCAPE)) return MediaKeyAction::StopEverything;
    if (held(KEY_DOWN) || joystick.down != 0) return MediaKeyAction::ResumeVideo;
    if (held(KEY_UP) || joystick.up != 0) return MediaKeyAction::PauseVideo;
    if (held(KEY_RIGHT) || joystick.right != 0) return MediaKeyAction::Swallowed;
    if (held(KEY_LEFT) || joystick.left != 0) return MediaKeyAction::Swallowed;
    if (key_down(kBackspace) || held(KEY_PLAYER2_START) || joystick.button2 != 0) return MediaKeyAction::StopVideo;
    if (key_down(kReturn) || held(KEY_PLAYER1_START)) return MediaKeyAction::Swallowed;
    return MediaKeyAction::None;
}
