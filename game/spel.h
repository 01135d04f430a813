#pragma once

#include <cstdint>
#include <vector>

#include "punt.h"
#include "veld.h"

// The game's two frames on the screen, by their corners: the legend panel,
// and below it the play field.
constexpr Veld LEGENDE(5, 3, 65, 8);
constexpr Veld SPEELVELD(10, 12, 60, 30);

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
