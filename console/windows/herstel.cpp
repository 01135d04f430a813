/*
 * Undoes the console changes recorded in herstel, on the normal way out and from the control
 * handler alike.
 */
#include "herstel.h"

#include "titel.h"

namespace krijt {

Herstel herstel;

void zet_console_terug() {
    zet_titel_terug();
    if (herstel.melding) SetConsoleActiveScreenBuffer(herstel.scherm);
    if (herstel.cursor_gelezen) SetConsoleCursorInfo(herstel.scherm, &herstel.cursor);
    // Zero means no code page was saved.
    if (herstel.oud_uit) SetConsoleOutputCP(herstel.oud_uit);
    if (herstel.oud_in) SetConsoleCP(herstel.oud_in);
}

BOOL WINAPI bij_einde(DWORD) {
    zet_console_terug();
    return FALSE;
}

}  // namespace krijt
