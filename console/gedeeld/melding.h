#pragma once

// The notice a console shows in place of the game while its window shows
// less than the game has drawn: the same four lines on every console.

#include <array>
#include <string>

// nodig: the cells the drawing takes; breed x hoog: what the window shows.
std::array<std::string, 4> melding_te_klein(int nodig_breed, int nodig_hoog, int breed, int hoog);
