/*
 * Draws a frame and its contents by moving the console's cursor, and tells what stands in a cell
 * by reading the character back. No contents are stored, so is_muur and is_bonus follow whatever
 * was written there last.
 */
#include "veld.h"

#include <iostream>

void Veld::teken_kader() {
    set_kleur(WIT, ZWART);
    ga_naar(linksboven);
    for (int x = links; x <= rechts; ++x) std::cout << BLOK3;
    // The bottom row is left to the last loop.
    for (int y = boven; y < onder; ++y) {
        ga_naar(links, y);
        std::cout << BLOK3;
        ga_naar(rechts, y);
        std::cout << BLOK3;
    }
    ga_naar(links, onder);
    for (int x = links; x <= rechts; ++x) std::cout << BLOK3;
}

void Veld::schrijf_tekst(int regel, std::string tekst, KLEUR kleur) {
    set_kleur(kleur, ZWART);
    ga_naar(linksboven + Punt(3, regel));
    std::cout << tekst;
}

void Veld::plaats_iets(Punt p, char teken, KLEUR kleur) {
    set_kleur(kleur, ZWART);
    ga_naar(linksboven + p);
    std::cout << teken;
}

bool Veld::is_muur(Punt p) { return get_karakter(linksboven + p) == BLOK3; }
bool Veld::is_bonus(Punt p) { return get_karakter(linksboven + p) == TILDE; }
