// The console window's title: saved, set to the program's name, and put back.

#include "titel.h"

#include <windows.h>

#include "laag.h"

namespace krijt {

namespace {

// The title found at the start; empty until it has been read, so that
// nothing is put back that was never taken. A fixed buffer: the control
// handler's thread reads it while the main thread may be ending.
wchar_t oud[1024];
bool gelezen = false;

}  // namespace

void zet_programmatitel() {
    // The program's name is UTF-8; the console's title is UTF-16.
    wchar_t titel[256];
    if (!*venstertitel ||
        MultiByteToWideChar(CP_UTF8, 0, venstertitel, -1, titel, sizeof titel / sizeof titel[0]) == 0)
        return;
    gelezen = GetConsoleTitleW(oud, sizeof oud / sizeof oud[0]) > 0;
    if (gelezen) SetConsoleTitleW(titel);
}

void zet_titel_terug() {
    if (gelezen) SetConsoleTitleW(oud);
}

}  // namespace krijt
