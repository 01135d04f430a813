#pragma once

#include "console.h"
#include "veld.h"

// A blink shows the blink glyph, then the figure, each KNIPPER_MS long; the
// figure blinks KNIPPERS times before the game starts, KNIPPEREN_MS in all.
const int KNIPPER_MS = 100;
const int KNIPPERS = 3;
const int KNIPPEREN_MS = KNIPPERS * 2 * KNIPPER_MS;

// What schrijf_score writes before the count.
inline constexpr char SCORE_TEKST[] = "aantal gesprokkelde bonussen bedraagt ";

// The figure the player steers: one cell per step, back from a wall, still
// where it cannot move either way, counting the bonuses it steps on.
class Ventje {
public:
    Ventje(Veld veld, KLEUR kleur, Punt start);

    void knipper();
    void verander_richting(int toets);
    void stap();
    void bots();
    void sta_stil();
    void schrijf_score();

    Veld veld;
    KLEUR kleur;
    Punt positie;   // relative to veld.linksboven
    Punt richting;  // one step per tick, or (0, 0)
    int toets_op;
    int toets_rechts;
    int toets_neer;
    int toets_links;
    int toets_stil;
    int aantal_bonussen;
};
