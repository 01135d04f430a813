/*
 * Runs one game from seed to exit status: speel draws the frames, scatters the bonuses, blinks the
 * figure, then repeats keys, step and wait until Escape. Walls and bonuses live only in the
 * screen's cells, so the frame must be drawn before anything is scattered or moves.
 */
#include "spel.h"

#include <iostream>
#include <random>

#include "ventje.h"

// LEGENDE reaches column 65 and SPEELVELD row 30, both counted from 0, so the frames need 66 by
// 31.
static_assert(NODIG_KOLOMMEN == VENTJE_KOLOMMEN && NODIG_RIJEN == VENTJE_RIJEN,
              "game/spel.json's kolommen and rijen must be the window the frames need");

std::vector<Punt> strooi_bonussen(Veld& speelveld, Punt start, std::uint64_t zaad) {
    std::vector<Punt> vrij;
    // Offset 0 and the far offset are the frame itself: SPEELVELD gives x 1 to 49 and y 1 to 17,
    // 833 cells, or 832 without start.
    for (int y = 1; y < speelveld.onder - speelveld.boven; ++y)
        for (int x = 1; x < speelveld.rechts - speelveld.links; ++x) {
            const Punt p(x, y);
            if (p != start && get_karakter(speelveld.linksboven + p) == ' ') vrij.push_back(p);
        }
    // The first cells of a shuffle: mt19937_64's sequence is the same on every
    // platform, and so, with plain modulo, are the cells.
    std::mt19937_64 toeval(zaad);
    std::vector<Punt> gekozen;
    for (std::size_t i = 0; i < vrij.size() && gekozen.size() < AANTAL_BONUSSEN; ++i) {
        // j comes from i or later, so a cell already chosen, which lies before i, cannot come up
        // again.
        const std::size_t j = i + static_cast<std::size_t>(toeval() % (vrij.size() - i));
        std::swap(vrij[i], vrij[j]);
        speelveld.plaats_iets(vrij[i], TILDE, BONUSKLEUR);
        gekozen.push_back(vrij[i]);
    }
    return gekozen;
}

void teken_openingsscherm(Veld& legende, Veld& speelveld) {
    verstop_cursor();
    wis();
    set_kleur(WIT, ZWART);
    legende.teken_kader();
    legende.schrijf_tekst(1, "Legende:", WIT);
    legende.schrijf_tekst(2, "   beweeg het ventje dmv de pijltjestoetsen", WIT);
    legende.schrijf_tekst(3, "   laat het stilstaan dmv de spatiebalk", WIT);
    legende.schrijf_tekst(4, "   stop het spel met escape", WIT);
    speelveld.teken_kader();
}

bool neem_toetsen(Ventje& ventje) {
    // A released key arrives as a negative code, which is neither Escape nor a direction, so it
    // passes without effect.
    for (int toets = get_toetscode(); toets != 0; toets = get_toetscode()) {
        if (toets == TOETS_ESCAPE) return false;
        ventje.verander_richting(toets);
    }
    return true;
}

int speel(std::uint64_t zaad) {
    Veld legende = LEGENDE;
    Veld speelveld = SPEELVELD;
    teken_openingsscherm(legende, speelveld);

    Punt start(1, 1);
    strooi_bonussen(speelveld, start, zaad);
    Ventje ventje(speelveld, GEEL, start);
    ventje.knipper();
    while (neem_toetsen(ventje)) {
        ventje.stap();
        wacht_ms(TIK_MS);
    }

    // wis fills with the colour in force, here the figure's from its last drawing; the set_kleur
    // after it affects only what is written next.
    wis();
    set_kleur(WIT, ZWART);
    ga_naar(SCORE_PLEK);
    ventje.schrijf_score();
    // schrijf_score leaves the figure's colour set.
    set_kleur(WIT, ZWART);
    ga_naar(GROET_PLEK);
    std::cout << GROET;
    for (int i = 0; i < GROET_REGELEINDEN; ++i) std::cout << std::endl;
    wacht_ms(AFSCHEID_MS);
    toon_cursor();
    return 0;
}
