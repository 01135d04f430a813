/*
 * Turns the command line into an Opties value and prints nothing itself: texts come back in uit or
 * fout, and status tells the caller what to do. All arguments are scanned before an answer is
 * chosen, so an unknown option wins over --help wherever it stands.
 */
#include "opties.h"

#include <cstring>

namespace {

const char HULP[] =
    "Gebruik: ventje [--help | --version]\n"
    "\n"
    "Stuur het ventje met de pijltjestoetsen door een ommuurd veld en\n"
    "sprokkel de bonussen (~). Het ventje loopt vanzelf verder.\n"
    "\n"
    "  pijltjestoetsen  beweeg het ventje\n"
    "  spatiebalk       laat het stilstaan\n"
    "  escape           stop het spel en toon het aantal bonussen\n"
    "\n"
    "Opties:\n"
    "  --help     toon deze hulp\n"
    "  --version  toon de naam en de versie\n";

// An argument shown back as it came, but never a control byte: it goes to
// a terminal, and it is somebody else's text.
std::string veilig(const char* tekst) {
    std::string uit;
    for (const char* c = tekst; *c; ++c) {
        // Where char is signed, a byte from 0x80 up is negative and would count as below 0x20;
        // unsigned, it passes unchanged.
        const unsigned char b = static_cast<unsigned char>(*c);
        uit += b < 0x20 || b == 0x7F ? '?' : *c;
    }
    return uit;
}

}  // namespace

Opties lees_opties(int argc, const char* const argv[]) {
    Opties opties;
    bool hulp = false, versie = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            hulp = true;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            versie = true;
        } else {
            opties.status = 2;
            opties.fout = "ventje: onbekende optie '" + veilig(argv[i]) + "'; zie ventje --help\n";
            return opties;
        }
    }
    // With both options given, --help wins in either order.
    if (hulp) {
        opties.status = 0;
        opties.uit = HULP;
    } else if (versie) {
        opties.status = 0;
        opties.uit = "ventje " VENTJE_VERSIE "\n";
    }
    return opties;
}
