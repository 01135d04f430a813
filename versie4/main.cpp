#include <cstdio>

#include "console.h"
#include "opties.h"
#include "spel.h"

int main(int argc, char* argv[]) {
    const Opties opties = lees_opties(argc, argv);
    if (opties.status >= 0) {
        zonder_console();  // the answer is plain text, not a screen
        std::fputs(opties.uit.c_str(), stdout);
        std::fputs(opties.fout.c_str(), stderr);
        return opties.status;
    }
    // The game is played on a console, or not at all: said in one line,
    // before anything is drawn.
    if (const char* waarom = waarom_geen_console()) {
        std::fprintf(stderr, "ventje: %s; zo kan het spel niet gespeeld worden\n", waarom);
        return 1;
    }
    return speel(static_cast<std::uint64_t>(sec_sinds_1970()));
}
