/*
 * Answers the test port's questions about cells and cursor straight from the buffer that
 * proef_scherm() returns. The memory and browser consoles share this code, each bringing its own
 * proef_scherm().
 */
#include "proefconsole.h"
#include "proefscherm.h"

using namespace krijt;

Cel proef_cel(int x, int y) { return proef_scherm().cel(x, y); }

std::vector<Cel> proef_rij(int y, int breedte) {
    std::vector<Cel> rij;
    for (int x = 0; x < breedte; ++x) rij.push_back(proef_cel(x, y));
    return rij;
}

bool proef_is_wine() { return false; }

Punt proef_cursor() { return Punt(proef_scherm().cursor_x(), proef_scherm().cursor_y()); }

Cursorinfo proef_cursorinfo() {
    Cursorinfo info;
    proef_scherm().lees_cursorinfo(info);
    return info;
}

void proef_zet_cursorinfo(Cursorinfo info) { proef_scherm().zet_cursorinfo(info); }
