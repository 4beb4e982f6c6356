/*
 * Pushes synthetic events into SDL's own queue and checks the messages that a MessageQueue hands
 * out when an SdlMessageSource feeds it. The source is built and found ready first, then attached
 * to the queue, and only then is input raised. Relative mouse motion travels apart from the
 * messages, through the shared SystemMouseMotion object.
 */
#include "platform/events/sdl_source.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>

#include "platform/input/mouse_motion.h"

namespace {

using nivora::events::MessageKind;
using nivora::events::MessageQueue;
using nivora::events::SdlMessageSource;

// Fills in the scancode but leaves keysym.sym at zero, so the translation under test has to work
// from the scancode.
void PushKey(Uint32 type, SDL_Scancode scancode) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

TEST(SdlMessageSource, TurnsSdlEventsIntoMessages) {
    SdlMessageSource source;
    ASSERT_TRUE(source.Ready());
    source.SetPointMapper([](int x, int y) { return std::pair<int, int>{x / 2, y / 2}; });
    MessageQueue queue;
    queue.SetSource(&source);
    // Discards motion left from earlier, so that the last check sees just the 11 pushed below.
    nivora::input::SystemMouseMotion().Take();

    PushKey(SDL_KEYDOWN, SDL_SCANCODE_DOWN);
    PushKey(SDL_KEYUP, SDL_SCANCODE_DOWN);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_AUDIOPLAY);  // no virtual-key code: dropped
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 200;
    click.button.y = 100;
    SDL_PushEvent(&click);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 10;
    move.motion.y = 10;
    move.motion.xrel = 11;
    SDL_PushEvent(&move);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    auto m = queue.Get();
    EXPECT_EQ(m.kind, MessageKind::KeyDown);
    EXPECT_EQ(m.virtual_key, 40);
    m = queue.Get();
    EXPECT_EQ(m.kind, MessageKind::KeyUp);
    m = queue.Get();
    // The audio key was pressed before this click, so meeting the click here shows that the key
    // gave no message.
    EXPECT_EQ(m.kind, MessageKind::LeftButtonDown);
    // The mapper halves both coordinates: (200, 100) becomes (100, 50).
    EXPECT_EQ(m.x, 100);
    EXPECT_EQ(m.y, 50);
    EXPECT_EQ(queue.Get().kind, MessageKind::MouseMove);
    EXPECT_EQ(queue.Get().kind, MessageKind::EndSession);
    EXPECT_EQ(nivora::input::SystemMouseMotion().Take().dx, 11);
}

TEST(SdlMessageSource, TerminationSignalEndsTheSession) {
    SdlMessageSource source;
    ASSERT_TRUE(source.Ready());
    MessageQueue queue;
    queue.SetSource(&source);
    // By default SIGTERM would end the test process, so it must be handled by the time the source
    // is ready.
    std::raise(SIGTERM);
    EXPECT_EQ(queue.Get().kind, MessageKind::EndSession);
}

}  // namespace
