/*
 * Implements the proef_ functions on the console in memory: each call goes to the object behind
 * geheugenconsole(), so what one call changes the next one sees.
 */
#include "geheugen.h"
#include "proefconsole.h"

// Replaces the console whole, so the screen and the queue of an earlier test are both gone.
void proef_begin(int breedte, int hoogte) { geheugenconsole() = GeheugenConsole(breedte, hoogte); }
Cel proef_cel(int x, int y) { return geheugenconsole().scherm.cel(x, y); }
std::vector<Cel> proef_rij(int y, int breedte) {
    std::vector<Cel> rij;
    // Columns 0 to breedte - 1; a breedte of 0 gives an empty row.
    for (int x = 0; x < breedte; ++x) rij.push_back(proef_cel(x, y));
    return rij;
}

bool proef_is_wine() { return false; }

Punt proef_cursor() { return Punt(geheugenconsole().scherm.cursor_x(), geheugenconsole().scherm.cursor_y()); }

Cursorinfo proef_cursorinfo() {
    Cursorinfo info;
    geheugenconsole().scherm.lees_cursorinfo(info);
    return info;
}

void proef_zet_cursorinfo(Cursorinfo info) { geheugenconsole().scherm.zet_cursorinfo(info); }
void proef_in_rij(Invoerrecord record) { geheugenconsole().rij.push_back(record); }
std::size_t proef_rij_lengte() { return geheugenconsole().rij.size(); }
