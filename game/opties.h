#pragma once

// The command's options, looked at before anything touches the terminal.

#include <string>

struct Opties {
    int status = -1;    // the exit status; -1: no option, play the game
    std::string uit;    // for standard output
    std::string fout;   // for standard error
};

Opties lees_opties(int argc, const char* const argv[]);
