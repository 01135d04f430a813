/*
 * Moves the figure one cell per stap, in the direction verander_richting last set, and keeps the
 * bonus count. Its surroundings are read from the screen, so each step blanks the old cell, looks
 * at the next one, and only then draws there.
 */
#include "ventje.h"

#include <iostream>

Ventje::Ventje(Veld veld, KLEUR kleur, Punt start)
    : veld(veld),
      kleur(kleur),
      positie(start),
      richting(0, 0),
      toets_op(TOETS_OP),
      toets_rechts(TOETS_RECHTS),
      toets_neer(TOETS_NEER),
      toets_links(TOETS_LINKS),
      toets_stil(TOETS_SPATIE),
      aantal_bonussen(0) {}

void Ventje::knipper() {
    for (int i = 0; i < KNIPPERS; ++i) {
        veld.plaats_iets(positie, SCHILD, kleur);
        wacht_ms(KNIPPER_MS);
        veld.plaats_iets(positie, SCHILDPAD, kleur);
        wacht_ms(KNIPPER_MS);
    }
}

// A code that matches none of the five keys leaves richting alone, so the figure walks on.
void Ventje::verander_richting(int toets) {
    if (toets == toets_op)
        richting = Punt(0, -1);
    else if (toets == toets_rechts)
        richting = Punt(1, 0);
    else if (toets == toets_neer)
        richting = Punt(0, 1);
    else if (toets == toets_links)
        richting = Punt(-1, 0);
    else if (toets == toets_stil)
        richting = Punt(0, 0);
}

void Ventje::stap() {
    // The own cell is blanked first, so a figure standing still meets no wall.
    veld.plaats_iets(positie, ' ', kleur);
    // From x = 1 with richting (-1, 0) the wall is at 0: bots makes it (1, 0), and this same step
    // ends at x = 2.
    if (veld.is_muur(positie + richting)) bots();
    // Still a wall after turning means both sides are blocked; without the stop the figure would
    // move into the wall.
    if (veld.is_muur(positie + richting)) sta_stil();
    positie = positie + richting;
    // Read before the figure covers it: the bonus is gone once it leaves.
    if (veld.is_bonus(positie)) ++aantal_bonussen;
    veld.plaats_iets(positie, SCHILDPAD, kleur);
}

void Ventje::bots() { richting = Punt(-richting.x, -richting.y); }

void Ventje::sta_stil() { richting = Punt(0, 0); }

void Ventje::schrijf_score() {
    set_kleur(kleur, ZWART);
    std::cout << SCORE_TEKST << aantal_bonussen;
}
