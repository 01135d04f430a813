#pragma once

// The notice a console shows in place of the program while its window shows
// less than the program has drawn, decided once for every console that shows
// one (the terminal, the Windows console window): when it shows, what it
// says, where, and in which colour.

#include <cstdint>
#include <string>
#include <vector>

#include "schermbuffer.h"

namespace krijt {

// Whether a window of venster cells shows all of nodig.
inline bool past_in(Maat nodig, Maat venster) {
    return venster.breedte >= nodig.breedte && venster.hoogte >= nodig.hoogte;
}

// The notice's colour: a fresh console's light grey on black.
constexpr std::uint16_t MELDING_ATTRIBUUT = 0x07;

// The notice as a window of venster cells shows it: a row of text for each
// row of the window, each exactly as wide as the window. Four lines from
// the top left, each cut short of the last column (a byte there leaves a
// terminal's cursor waiting at the edge), and blanks everywhere else.
std::vector<std::string> melding_te_klein(Maat nodig, Maat venster);

}  // namespace krijt
