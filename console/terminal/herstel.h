#pragma once

// Putting the terminal back as the program found it, on every way out, from a
// signal handler too, and taking it again when the program runs on after a
// stop. Raw mode, the program's own screen and its title are switched on once
// and undone here; what the handlers need lives here and not in an object,
// and only async-signal-safe calls touch it from a handler.

#include <signal.h>
#include <sys/types.h>
#include <termios.h>

#include <cstddef>
#include <string>

namespace krijt {

struct Herstel {
    pid_t eigenaar = 0;  // the process that took the terminal; a forked child leaves it alone
    int in = -1;
    int uit = -1;
    termios oud{};
    termios rauw{};
    volatile sig_atomic_t rauw_aan = 0;
    int pijp[2] = {-1, -1};  // wakes the console's wait when a signal has come
    volatile sig_atomic_t nieuw_formaat = 0;    // the window changed size
    volatile sig_atomic_t opnieuw_tekenen = 0;  // everything is to be drawn anew
    volatile sig_atomic_t achtergelaten = 0;    // the last screen's text is on the user's screen
    volatile sig_atomic_t onderbroken = 0;      // a handler of the program's without SA_RESTART ran
    // Saves the user's title and sets the program's; empty where that cannot
    // be undone. Kept in place, as everything here is, so that herstel is
    // whole before the program's first object is made (the console's thread
    // may take the terminal then).
    char titel[256] = {};
    std::size_t titel_lengte = 0;
    // Leaves the last screen's text on the user's screen, once the terminal
    // is given back, when a signal ends the program; async-signal-safe.
    void (*laat_achter)() = nullptr;
};
extern Herstel herstel;

// Takes the terminal on in and uit, as it is now: raw mode and the program's
// own screen switched on, the window titled with titel (none where it is
// empty), and every signal that stops, continues or ends the program handled
// so that the terminal comes back; a signal found ignored stays ignored.
void neem_terminal(int in, int uit, std::string titel);

// Whether the terminal is taken, by this process: a child forked from the
// program shares the terminal but never gives it back. Async-signal-safe.
bool terminal_genomen();

// Colours and character set back to the terminal's own, the program's drawing
// wiped, the cursor home and visible, the user's own screen and title
// back, the mode as it was found, and keys the program did not read thrown
// away, so they do not spill into the shell. Async-signal-safe.
void zet_terminal_terug();

}  // namespace krijt
