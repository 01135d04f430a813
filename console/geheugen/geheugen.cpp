#include "geheugen.h"

namespace krijt {

void GeheugenConsole::wacht_op_invoer(int ms) {
    if (voor_wachten) voor_wachten();
    if (wachtend() == 0 && ms > 0) verzet_klok(ms);
}

int GeheugenConsole::lees_klok() {
    ++klok_lezingen;
    return klok;
}

void GeheugenConsole::slaap(int ms) {
    if (voor_wachten) voor_wachten();
    if (ms > 0) verzet_klok(ms);
}

// Past the largest int the clock wraps round, as a real one does.
void GeheugenConsole::verzet_klok(int ms) { klok = klok_rond(std::int64_t{klok} + ms); }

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
const char* geen_console() { return nullptr; }
bool fouten_op_de_console() { return true; }
void venstergrootte(int& kolommen, int& rijen) {
    kolommen = geheugenconsole().venster_kolommen;
    rijen = geheugenconsole().venster_rijen;
}

}  // namespace krijt
