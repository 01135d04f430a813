#pragma once

// The program's standard descriptors on a pseudo-terminal of the
// toolkit's own: 0 and 1, and 2 where the errors go to the terminal too.
// The program's stdin, stdout, stderr, std::cin, std::cout and std::cerr
// stay the C library's and the C++ library's, with their descriptors,
// their buffering and everything a program may do with them (freopen,
// setvbuf, sync_with_stdio(false), wide streams), and so do those of its
// children, which inherit the descriptors. The console reads the other
// side and draws what comes; the keys typed while the program reads a
// line it writes there, and the pseudo-terminal's line discipline edits
// and echoes the line, as a terminal's does. The terminal itself stays on
// descriptors of the toolkit's (vangst.in, vangst.uit).

#include <signal.h>
#include <sys/types.h>

#include <atomic>
#include <cstddef>

namespace krijt {

// What a signal handler needs too. Set before main, while the program's
// other objects are made: it holds nothing that needs making.
struct Vangst {
    int kant = -1;       // the toolkit's side of the pseudo-terminal
    int slaaf = -1;      // the program's side, kept open, so that ours never hears an end
    pid_t vanger = 0;    // the process that caught it; a forked child's output is its parent's to draw
    int in = -1;         // the terminal, where descriptor 0 led
    int uit = -1;        // the terminal, where descriptor 1 led
    int fout = -1;       // where descriptor 2 led; -1 where it is not caught
    volatile sig_atomic_t losgelaten = 0;  // the descriptors lead back there
    // The thread that draws the caught output is in the middle of it;
    // and it is to stop (the end, or a signal that ends the program).
    std::atomic<int> tekenaar_bezig{0};
    std::atomic<int> tekenaar_stop{0};
};
extern Vangst vangst;

// Catches descriptors 0 and 1, and 2 where ook_fouten. False, and nothing
// changed, where no pseudo-terminal could be had.
bool vang_uitvoer(bool ook_fouten);

// Up to max bytes the program has written, without waiting: 0 where none
// are waiting, or none are caught. Only the process that caught them reads
// them: a forked child's output is drawn by its parent.
std::size_t lees_gevangen(char* doel, std::size_t max);

// Hands typed bytes to the program's reads, without waiting.
void geef_invoer(const char* bytes, std::size_t aantal);

// Whether a thread of the program waits in a read of descriptor 0's
// pseudo-terminal now, so that typed keys are a line's and not the key
// waits'. Where the system cannot tell, after a key wait's 500 ms
// (sinds_toetsvraag_ms): a program that asked for no key for that long
// reads its lines.
bool lezer_wacht(int sinds_toetsvraag_ms);

// The size the program's output sees (TIOCGWINSZ) as the window's.
void zet_gevangen_formaat(int kolommen, int rijen);

// Catches as vang_uitvoer does, and starts the thread that draws what
// comes while the program does not call the toolkit (terminal.cpp).
bool vang_en_toon(bool ook_fouten);

// The descriptors back where they led before: what is written from now on
// goes there, and the drawing thread stops (at the end, at zonder_console,
// on a signal that ends the program). Async-signal-safe.
void laat_uitvoer_los();

}  // namespace krijt
