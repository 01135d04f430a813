#pragma once

// The terminal window's title while the program runs. Only a terminal that
// keeps a stack of titles can be given its own title back afterwards (it
// saves it on CSI 22;0 t and restores it on CSI 23;0 t): only there is the
// title set, for a title set where it cannot be given back would stay on
// the user's window after the program. Pure: what kind the terminal is comes
// from the environment values the caller hands over, and the title goes out
// as bytes for the caller to write.

#include <string>

namespace krijt {

// What the environment says of the terminal, each value as the environment
// has it, null where unset.
struct TitelOmgeving {
    const char* term = nullptr;            // TERM
    const char* konsole_versie = nullptr;  // KONSOLE_VERSION, which Konsole exports
};

// Whether the terminal keeps a title stack: xterm and the terminals that
// answer to its name (VTE terminals such as GNOME Terminal and
// xfce4-terminal, kitty), tmux, and Alacritty under its own TERM. Not
// Konsole, which answers to xterm's name too but says who it is and keeps
// no stack; not the Linux console, not GNU screen, not a terminal that does
// not say what it is.
bool houdt_titelstapel(const TitelOmgeving& omgeving);

// The bytes that save the terminal's title and set it to titel (window and
// icon alike); control characters in titel are left out.
std::string titel_zetten(const char* titel);

// The bytes that bring the saved title back.
inline constexpr char TITEL_TERUG[] = "\x1b[23;0t";

}  // namespace krijt
