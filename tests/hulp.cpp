/*
 * Reads part of a screen row as text, both end columns included.
 */
#include "hulp.h"

std::string tekst(const Schermbuffer& scherm, int x0, int x1, int y) {
    std::string uit;
    for (int x = x0; x <= x1; ++x) uit += scherm.cel(x, y).teken;
    return uit;
}
