#pragma once

#include <string>

#include "console.h"

// A framed rectangle on the screen. Positions are relative to its top-left
// corner; walls and bonuses are whatever the screen shows there.
class Veld {
public:
    constexpr Veld(int links, int boven, int rechts, int onder)
        : links(links), boven(boven), rechts(rechts), onder(onder), linksboven(links, boven) {}

    void teken_kader();
    void schrijf_tekst(int regel, std::string tekst, KLEUR kleur);
    void plaats_iets(Punt p, char teken, KLEUR kleur);
    bool is_muur(Punt p);
    bool is_bonus(Punt p);

    int links;
    int boven;
    int rechts;
    int onder;
    Punt linksboven;
};
