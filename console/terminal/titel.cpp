#include "titel.h"

#include "tekst.h"

namespace krijt {

bool houdt_titelstapel(const TitelOmgeving& omgeving) {
    const char* term = omgeving.term;
    if (!term) return false;
    // Konsole calls itself xterm-256color; only its own variable tells it
    // apart. Inside tmux or Alacritty started from Konsole the variable is
    // still set, but the terminal the program speaks to is then another one.
    if (begint_met(term, "xterm")) return !omgeving.konsole_versie;
    // By the start of the name: tmux-256color, alacritty-direct.
    for (const char* naam : {"tmux", "alacritty"})
        if (begint_met(term, naam)) return true;
    return false;
}

std::string titel_zetten(const char* titel) {
    std::string uit = "\x1b[22;0t\x1b]0;";
    for (const char* c = titel; *c; ++c)
        if (static_cast<unsigned char>(*c) >= 0x20 && *c != 0x7F) uit += *c;
    uit += '\x07';
    return uit;
}

}  // namespace krijt
