#include "melding.h"

std::array<std::string, 4> melding_te_klein(int nodig_breed, int nodig_hoog, int breed, int hoog) {
    return {
        "Het venster is te klein.",
        "Nodig: " + std::to_string(nodig_breed) + " x " + std::to_string(nodig_hoog) + ",",
        "nu: " + std::to_string(breed) + " x " + std::to_string(hoog) + ".",
        "Maak het venster groter.",
    };
}
