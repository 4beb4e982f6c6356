// The running program's list commands and launcher: the navigation and the launcher wired to the
// list widgets, the display, the message queue, the keyboard hook and real processes.
//
// One instance lives for the program's run. The game watch wakes the UI thread through the message
// queue the program runs on; ShutdownProgramLaunch ends a running game and stops the watch before
// that queue goes (the object's destructor does the same at the latest).
#pragma once

#include <memory>

namespace nivora::events {
class MessageQueue;
}
class CListNavigation;
class CGameLauncher;

// The program's navigation and launcher, bound to QUEUE (the queue the UI thread runs on now).
CListNavigation& ProgramNavigation(nivora::events::MessageQueue& queue);
CGameLauncher& ProgramLauncher(nivora::events::MessageQueue& queue);
// Ends a running game, waits for its watch and forgets the queue.
void ShutdownProgramLaunch();
