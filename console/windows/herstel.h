#pragma once

// Putting the Windows console back as the program found it, on every way out.
// Ctrl+C, Ctrl+Break and closing the window end the process from a thread
// of their own, through the handler bij_einde, so what is to be put back
// lives here and not in an object of the main thread.

#include <windows.h>

namespace krijt {

struct Herstel {
    HANDLE scherm = INVALID_HANDLE_VALUE;  // the screen buffer the program draws on
    HANDLE melding = nullptr;              // the notice's own buffer, once needed
    UINT oud_uit = 0;
    UINT oud_in = 0;
    CONSOLE_CURSOR_INFO cursor{};
    bool cursor_gelezen = false;
};
extern Herstel herstel;

// The program's buffer shown again, its cursor as it was found, and the code
// pages and the title the console had before.
void zet_console_terug();

// The console's control handler: puts the console back, then answers FALSE,
// so that the console's own handler ends the process, as it would have.
BOOL WINAPI bij_einde(DWORD);

}  // namespace krijt
