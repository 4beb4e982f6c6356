#include "platform/input/virtual_keys.h"

#include <SDL.h>

#include <mutex>
#include <utility>

namespace nivora::input {
namespace {

struct KeyPair {
    SDL_Scancode scancode;
    std::uint16_t vk;
};

constexpr KeyPair kKeys[] = {
    {SDL_SCANCODE_BACKSPACE, 8},   {SDL_SCANCODE_TAB, 9},          {SDL_SCANCODE_RETURN, 13},
    {SDL_SCANCODE_KP_ENTER, 13},   {SDL_SCANCODE_LSHIFT, 16},      {SDL_SCANCODE_RSHIFT, 16},
    {SDL_SCANCODE_LCTRL, 17},      {SDL_SCANCODE_RCTRL, 17},       {SDL_SCANCODE_LALT, 18},
    {SDL_SCANCODE_RALT, 18},      {SDL_SCANCODE_PAUSE, 19},       {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_ESCAPE, 27},     {SDL_SCANCODE_SPACE, 32},       {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34},   {SDL_SCANCODE_END, 35},         {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_LEFT, 37},       {SDL_SCANCODE_UP, 38},          {SDL_SCANCODE_RIGHT, 39},
    {SDL_SCANCODE_DOWN, 40},       {SDL_SCANCODE_PRINTSCREEN, 44}, {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_DELETE, 46},     {SDL_SCANCODE_0, 48},           {SDL_SCANCODE_1, 49},
    {SDL_SCANCODE_2, 50},          {SDL_SCANCODE_3, 51},           {SDL_SCANCODE_4, 52},
    {SDL_SCANCODE_5, 53},          {SDL_SCANCODE_6, 54},           {SDL_SCANCODE_7, 55},
    {SDL_SCANCODE_8, 56},          {SDL_SCANCODE_9, 57},           {SDL_SCANCODE_LGUI, 91},
    {SDL_SCANCODE_RGUI, 92},       {SDL_SCANCODE_APPLICATION, 93}, {SDL_SCANCODE_KP_0, 96},
    {SDL_SCANCODE_KP_1, 97},       {SDL_SCANCODE_KP_2, 98},        {SDL_SCANCODE_KP_3, 99},
    {SDL_SCANCODE_KP_4, 100},      {SDL_SCANCODE_KP_5, 101},       {SDL_SCANCODE_KP_6, 102},
    {SDL_SCANCODE_KP_7, 103},      {SDL_SCANCODE_KP_8, 104},       {SDL_SCANCODE_KP_9, 105},
    {SDL_SCANCODE_KP_MULTIPLY, 106}, {SDL_SCANCODE_KP_PLUS, 107},  {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PERIOD, 110}, {SDL_SCANCODE_KP_DIVIDE, 111},  {SDL_SCANCODE_F1, 112},
    {SDL_SCANCODE_F2, 113},        {SDL_SCANCODE_F3, 114},         {SDL_SCANCODE_F4, 115},
    {SDL_SCANCODE_F5, 116},        {SDL_SCANCODE_F6, 117},         {SDL_SCANCODE_F7, 118},
    {SDL_SCANCODE_F8, 119},        {SDL_SCANCODE_F9, 120},         {SDL_SCANCODE_F10, 121},
    {SDL_SCANCODE_F11, 122},       {SDL_SCANCODE_F12, 123},        {SDL_SCANCODE_NUMLOCKCLEAR, 144},
    {SDL_SCANCODE_SCROLLLOCK, 145}, {SDL_SCANCODE_SEMICOLON, 186}, {SDL_SCANCODE_EQUALS, 187},
    {SDL_SCANCODE_COMMA, 188},     {SDL_SCANCODE_MINUS, 189},      {SDL_SCANCODE_PERIOD, 190},
    {SDL_SCANCODE_SLASH, 191},     {SDL_SCANCODE_GRAVE, 192},      {SDL_SCANCODE_LEFTBRACKET, 219},
    {SDL_SCANCODE_BACKSLASH, 220}, {SDL_SCANCODE_RIGHTBRACKET, 221}, {SDL_SCANCODE_APOSTROPHE, 222},
    {SDL_SCANCODE_NONUSBACKSLASH, 226},
};

// Letters A-Z are 65-90 and follow SDL's scancode order.
std::uint16_t LetterKey(int scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<std::uint16_t>(65 + (scancode - SDL_SCANCODE_A));
    return 0;
}

std::mutex g_hook_mutex;
std::function<bool(std::uint16_t)> g_hook;

// The left and right modifier codes name one side each.
constexpr std::pair<std::uint16_t, SDL_Scancode> kSidedModifiers[] = {
    {160, SDL_SCANCODE_LSHIFT}, {161, SDL_SCANCODE_RSHIFT}, {162, SDL_SCANCODE_LCTRL},
    {163, SDL_SCANCODE_RCTRL},  {164, SDL_SCANCODE_LALT},   {165, SDL_SCANCODE_RALT},
};

}  // namespace

std::uint16_t VirtualKeyFromScancode(int scancode) {
    if (const auto letter = LetterKey(scancode)) return letter;
    for (const auto& k : kKeys) {
        if (k.scancode == scancode) return k.vk;
    }
    return 0;
}

std::vector<int> ScancodesForVirtualKey(std::uint16_t vk) {
    std::vector<int> out;
    if (vk >= 65 && vk <= 90) return {SDL_SCANCODE_A + (vk - 65)};
    for (const auto& [sided, scancode] : kSidedModifiers) {
        if (sided == vk) return {scancode};
    }
    for (const auto& k : kKeys) {
        if (k.vk == vk) out.push_back(k.scancode);
    }
    return out;
}

bool IsVirtualKeyDown(std::uint16_t vk) {
    {
        std::lock_guard lock(g_hook_mutex);
        if (g_hook) return g_hook(vk);
    }
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    if (state == nullptr) return false;
    for (const int scancode : ScancodesForVirtualKey(vk)) {
        if (scancode >= 0 && scancode < count && state[scancode] != 0) return true;
    }
    return false;
}

void SetKeyStateHook(std::function<bool(std::uint16_t vk)> hook) {
    std::lock_guard lock(g_hook_mutex);
    g_hook = std::move(hook);
}

}  // namespace nivora::input
