/*
 * Builds the notice as a grid of blanks the size of the window, then overwrites the start of its
 * first rows.
 */
#include "melding.h"

#include <algorithm>
#include <iterator>

namespace krijt {

std::vector<std::string> melding_te_klein(Maat nodig, Maat venster) {
    const std::string regels[] = {
        "Het venster is te klein.",
        "Nodig: " + std::to_string(nodig.breedte) + " x " + std::to_string(nodig.hoogte) + ",",
        "nu: " + std::to_string(venster.breedte) + " x " + std::to_string(venster.hoogte) + ".",
        "Maak het venster groter.",
    };
    // Negative sizes become 0 before the cast, which would otherwise turn them into huge unsigned
    // counts.
    const std::size_t breed = static_cast<std::size_t>(std::max(venster.breedte, 0));
    std::vector<std::string> rijen(static_cast<std::size_t>(std::max(venster.hoogte, 0)), std::string(breed, ' '));
    for (std::size_t y = 0; y < rijen.size() && y < std::size(regels); ++y) {
        // Width 10 keeps 9 bytes of a longer line; at width 0, breed - 1 would wrap around, hence
        // the test.
        const std::size_t lengte = std::min(regels[y].size(), breed > 0 ? breed - 1 : 0);
        rijen[y].replace(0, lengte, regels[y], 0, lengte);
    }
    return rijen;
}

}  // namespace krijt
