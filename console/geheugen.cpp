/*
 * Plays a console in memory: input comes from a queue, and waiting adds to a counter instead of
 * blocking.
 */
#include "geheugen.h"

bool GeheugenConsole::kijk(Invoerrecord& record, int& aantal) {
    if (voor_wachten) voor_wachten();
    // Checked after the hook, so an event it queues is seen at once; an empty queue leaves record
    // untouched.
    aantal = rij.empty() ? 0 : 1;
    if (aantal) record = rij.front();
    return true;
}

bool GeheugenConsole::lees(Invoerrecord& record, int& aantal) {
    aantal = rij.empty() ? 0 : 1;
    if (aantal) {
        record = rij.front();
        rij.pop_front();
    }
    return true;
}

void GeheugenConsole::wacht_op_invoer(int ms) {
    if (voor_wachten) voor_wachten();
    // With klok at 100, a wait of 50 gives 150, or stays 100 if an event is queued.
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
