// nivora: the cabinet front end.
#include <cstdio>
#include <exception>

#include "frontend/program/program_main.h"

int main(int argc, char** argv) {
    try {
        return NivoraMain(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nivora: %s\n", e.what());
        return 1;
    }
}
