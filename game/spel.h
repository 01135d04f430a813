#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "punt.h"
#include "veld.h"

// The game's two frames on the screen, by their corners: the legend panel,
// and below it the play field.
constexpr Veld LEGENDE(5, 3, 65, 8);
constexpr Veld SPEELVELD(10, 12, 60, 30);

// The window the game needs: from the top left to the frames' far sides.
// game/spel.json says the same for the hosts that size a window before the
// game draws (the page); the build checks that the two agree.
constexpr int NODIG_KOLOMMEN = std::max(LEGENDE.rechts, SPEELVELD.rechts) + 1;
constexpr int NODIG_RIJEN = std::max(LEGENDE.onder, SPEELVELD.onder) + 1;

// The game's tempo, in milliseconds of the toolkit's clock: one pass of the
// play loop, and how long the closing screen stands.
const int TIK_MS = 100;
const int AFSCHEID_MS = 2000;

// The closing screen: the score line, the farewell below it, and the line
// ends after the farewell, which leave the cursor at the start of a row of
// its own.
constexpr Punt SCORE_PLEK(14, 20);
constexpr Punt GROET_PLEK(14, 23);
inline constexpr char GROET[] = "bedankt voor het meespelen";
const int GROET_REGELEINDEN = 3;

const int AANTAL_BONUSSEN = 20;
const KLEUR BONUSKLEUR = LICHTGROEN;

// Clears the screen and draws the legend panel and the empty play field.
void teken_openingsscherm(Veld& legende, Veld& speelveld);

// Scatters AANTAL_BONUSSEN bonuses over distinct blank cells inside the
// field, never on start; the same seed gives the same cells. Returns them.
std::vector<Punt> strooi_bonussen(Veld& speelveld, Punt start, std::uint64_t zaad);

class Ventje;

// Takes every key waiting, oldest first: each turns or stops the figure, so
// the newest one counts, and a held key's repeats never pile up behind the
// tick. False once Escape comes; the keys after it stay queued.
bool neem_toetsen(Ventje& ventje);

// The whole game, from the opening screen to the farewell: what main runs.
// Returns the exit status.
int speel(std::uint64_t zaad);
