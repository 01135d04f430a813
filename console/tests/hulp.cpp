/*
 * Reads screen characters back as a string, so a test can compare a stretch of a row with plain
 * text.
 */
#include "hulp.h"

using namespace krijt;

std::string tekst(const Schermbuffer& scherm, int x0, int x1, int y) {
    std::string uit;
    for (int x = x0; x <= x1; ++x) uit += scherm.cel(x, y).teken;
    return uit;
}

std::string tekst(const Schermbuffer& scherm, Punt begin, std::size_t lengte) {
    return tekst(scherm, begin.x, begin.x + static_cast<int>(lengte) - 1, begin.y);
}
