/*
 * Puts the tests on the memory console; each start assigns a whole new console, so no buffer,
 * queue or clock carries over.
 */
#include "geheugen.h"
#include "proefconsole.h"
#include "proefscherm.h"

using namespace krijt;

void proef_begin(int breedte, int hoogte) { geheugenconsole() = GeheugenConsole(breedte, hoogte); }
Schermbuffer& proef_scherm() { return geheugenconsole().scherm; }
void proef_in_rij(Invoerrecord record) { geheugenconsole().zet_achteraan(record); }
std::size_t proef_rij_lengte() { return geheugenconsole().wachtend(); }
