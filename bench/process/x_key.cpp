// Presses and releases one key on the X display named by DISPLAY (XTest), then prints the wall
// clock of the press as seconds since 1970 with six decimals, so that a timing script can line it up
// with the trace lines of the program that got the key.
//   x_key <keysym name>      e.g. x_key Return, x_key Escape, x_key Down
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: x_key <keysym name>\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x_key: cannot open the display\n");
        return 1;
    }
    const KeySym sym = XStringToKeysym(argv[1]);
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    if (code == 0) {
        std::fprintf(stderr, "x_key: no key for %s\n", argv[1]);
        XCloseDisplay(display);
        return 1;
    }
    const auto pressed = std::chrono::system_clock::now();
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XFlush(display);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
    const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(pressed.time_since_epoch()).count();
    std::printf("%lld.%06lld\n", static_cast<long long>(micro / 1'000'000), static_cast<long long>(micro % 1'000'000));
    return 0;
}
