// The console window's title: saved, set to the game's name, and put back.

#include "titel.h"

#include <windows.h>

namespace {

// The title found at the start; empty until it has been read, so that
// nothing is put back that was never taken. A fixed buffer: the control
// handler's thread reads it while the main thread may be ending.
wchar_t oud[1024];
bool gelezen = false;

}  // namespace

void zet_speltitel() {
    gelezen = GetConsoleTitleW(oud, sizeof oud / sizeof oud[0]) > 0;
    if (gelezen) SetConsoleTitleW(L"" VENTJE_TITEL);
}

void zet_titel_terug() {
    if (gelezen) SetConsoleTitleW(oud);
}
