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
class CExternalCommands;

// The program's navigation and launcher, bound to QUEUE (the queue the UI thread runs on now).
CListNavigation& ProgramNavigation(nivora::events::MessageQueue& queue);
CGameLauncher& ProgramLauncher(nivora::events::MessageQueue& queue);
// The program's optional commands and GP-Wiz49 tool runner (the configuration-load command and the
// boards' front-end mode at activation use it).
CExternalCommands& ProgramCommands();
// Ends a running game, waits for its watch and forgets the queue.
void ShutdownProgramLaunch();
