// The front end's entry: the command tail applied, then the application built and run.
#pragma once

int NivoraMain(int argc, const char* const* argv);
