/*
 * Puts the tests on the browser console; a start replaces only its screen buffer, so the input
 * queue must be emptied separately.
 */
#include "proefconsole.h"
#include "proefscherm.h"
#include "web.h"

using namespace krijt;

void proef_begin(int breedte, int hoogte) {
    webconsole().scherm = Schermbuffer(breedte, hoogte);
    webconsole().maak_leeg();
}
Schermbuffer& proef_scherm() { return webconsole().scherm; }
void proef_in_rij(Invoerrecord record) { webconsole().zet_in_rij(record); }
std::size_t proef_rij_lengte() { return webconsole().wachtend(); }
