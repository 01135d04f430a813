/*
 * Implements the proef_ functions on webconsole(), whose screen and key queue the calls share.
 */
#include "proefconsole.h"
#include "web.h"

// Renews only the screen and the queue; anything else webconsole() holds carries over from an
// earlier test.
void proef_begin(int breedte, int hoogte) {
    webconsole().scherm = Schermbuffer(breedte, hoogte);
    webconsole().rij.clear();
}

Cel proef_cel(int x, int y) { return webconsole().scherm.cel(x, y); }

std::vector<Cel> proef_rij(int y, int breedte) {
    std::vector<Cel> rij;
    for (int x = 0; x < breedte; ++x) rij.push_back(proef_cel(x, y));
    return rij;
}

bool proef_is_wine() { return false; }

Punt proef_cursor() { return Punt(webconsole().scherm.cursor_x(), webconsole().scherm.cursor_y()); }

Cursorinfo proef_cursorinfo() {
    Cursorinfo info;
    webconsole().scherm.lees_cursorinfo(info);
    return info;
}

void proef_zet_cursorinfo(Cursorinfo info) { webconsole().scherm.zet_cursorinfo(info); }
// Goes through zet_in_rij instead of pushing onto rij, so a test's record enters by the console's
// own method.
void proef_in_rij(Invoerrecord record) { webconsole().zet_in_rij(record); }
std::size_t proef_rij_lengte() { return webconsole().rij.size(); }
