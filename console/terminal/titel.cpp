#include "titel.h"

#include <cstring>

bool houdt_titelstapel(const char* term) {
    if (!term) return false;
    // By the start of the name: xterm-256color, xterm-kitty, tmux-256color.
    for (const char* naam : {"xterm", "tmux"})
        if (std::strncmp(term, naam, std::strlen(naam)) == 0) return true;
    return false;
}

std::string titel_zetten(const char* titel) {
    std::string uit = "\x1b[22;0t\x1b]0;";
    for (const char* c = titel; *c; ++c)
        if (static_cast<unsigned char>(*c) >= 0x20 && *c != 0x7F) uit += *c;
    uit += '\x07';
    return uit;
}
