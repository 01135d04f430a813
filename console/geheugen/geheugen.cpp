#include "geheugen.h"

#include "invoerrij.h"

bool GeheugenConsole::kijk(Invoerrecord& record, int& aantal) {
    if (voor_wachten) voor_wachten();
    neem_oudste(rij, record, aantal, false);
    return true;
}

bool GeheugenConsole::lees(Invoerrecord& record, int& aantal) {
    neem_oudste(rij, record, aantal, true);
    return true;
}

void GeheugenConsole::wacht_op_invoer(int ms) {
    if (voor_wachten) voor_wachten();
    if (rij.empty() && ms > 0) klok += ms;
}

int GeheugenConsole::lees_klok() {
    ++klok_lezingen;
    return klok;
}

void GeheugenConsole::slaap(int ms) {
    if (voor_wachten) voor_wachten();
    if (ms > 0) klok += ms;
}

// The provider: in a program linked with this file, the toolkit's console
// is this memory console.
GeheugenConsole& geheugenconsole() {
    static GeheugenConsole console;
    return console;
}

Uitvoer* standaard_uitvoer() { return &geheugenconsole().scherm; }
Invoer* standaard_invoer() { return &geheugenconsole(); }
int klok_ms() { return geheugenconsole().lees_klok(); }
void slaap_ms(int ms) { geheugenconsole().slaap(ms); }
