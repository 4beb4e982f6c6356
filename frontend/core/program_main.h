// The front end's entry: the command tail, the start-up sequence and the message loop.
#pragma once

// Runs the front end with the program's arguments; the process exit code.
int NivoraMain(int argc, const char* const* argv);
