// toetsen: which code each key gives as it goes down and as it comes up,
// the sixteen colours, and a cell written and read back; a small program on
// Krijt, the console toolkit. Escape pressed twice in a row ends it.
//
// Built against an installed toolkit, in this folder (PREFIX is /usr for
// the Debian package libkrijt-dev, else the prefix given to
// `cmake --install BUILD --component ontwikkeling --prefix PREFIX`):
//
//   cmake -S . -B bouw -DCMAKE_PREFIX_PATH=PREFIX && cmake --build bouw && bouw/toetsen
//
// With the mingw-w64 or the emscripten toolchain and a toolkit built by
// it, the same gives bouw/toetsen.exe or a page, bouw/pagina/index.html
// (the toolkit's documentation, docs/toolkit.md, has the commands).

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>

#include <krijt/console.h>

namespace {

const int REGELS = 10;  // the key events shown, the newest on top
const Punt CEL(2, 7);

void schrijf(int x, int y, const char* tekst) {
    set_kleur(WIT, ZWART);
    ga_naar(x, y);
    std::cout << tekst;
}

void toon_kleuren() {
    schrijf(0, 3, "De zestien kleuren:");
    for (int kleur = 0; kleur < 16; ++kleur) {
        // Each number on its colour, in white or black, whichever stands out.
        set_kleur(kleur < LICHTGRIJS || kleur == DONKERGRIJS ? WIT : ZWART, kleur);
        ga_naar(3 * kleur, 4);
        std::cout << std::setw(3) << kleur;
    }
}

void toon_cel() {
    schrijf(0, 6, "Een cel geschreven en teruggelezen:");
    set_kleur(GEEL, BLAUW);
    ga_naar(CEL);
    std::cout << SCHILDPAD;
    const int teken = static_cast<unsigned char>(get_karakter(CEL.x, CEL.y));
    const int voor = get_voorgrondkleur(CEL), achter = get_achtergrondkleur(CEL);
    const bool klopt = teken == static_cast<unsigned char>(SCHILDPAD) && voor == GEEL && achter == BLAUW;
    set_kleur(WIT, ZWART);
    ga_naar(CEL.x + 3, CEL.y);
    std::cout << "teken " << teken << ", kleur " << voor << " op " << achter << (klopt ? ": klopt" : ": klopt niet");
}

// Each code with + for a key going down and - for one coming up, and the
// key's letter or digit where it has one.
void toon_toetsen(const int* codes) {
    for (int i = 0; i < REGELS; ++i) {
        std::ostringstream regel;
        const int code = codes[i], toets = std::abs(code);
        if (code != 0) regel << "toets " << std::showpos << std::setw(4) << code << (code > 0 ? " neer" : " op");
        if ((toets >= '0' && toets <= '9') || (toets >= 'A' && toets <= 'Z')) regel << " (" << char(toets) << ")";
        set_kleur(i == 0 ? GEEL : LICHTGRIJS, ZWART);
        ga_naar(2, 10 + i);
        std::cout << std::left << std::setw(24) << regel.str();
    }
}

}  // namespace

int main() {
    verstop_cursor();
    set_kleur(WIT, ZWART);
    wis();
    schrijf(0, 0, "Toetsen, kleuren en een cel");
    schrijf(0, 1, "Druk op toetsen; twee keer escape na elkaar stopt.");
    toon_kleuren();
    toon_cel();
    schrijf(0, 9, "De laatste toetsen:");
    int codes[REGELS] = {};
    toon_toetsen(codes);
    for (int vorige = 0;;) {
        const int code = get_toetscode();
        if (code == 0) {
            wacht_ms(10);
            continue;
        }
        std::copy_backward(codes, codes + REGELS - 1, codes + REGELS);
        codes[0] = code;
        toon_toetsen(codes);
        // A key coming up between the two presses does not count.
        if (code == TOETS_ESCAPE && vorige == TOETS_ESCAPE) break;
        if (code > 0) vorige = code;
    }
    set_kleur(WIT, ZWART);
    wis();
    toon_cursor();
    return 0;
}
