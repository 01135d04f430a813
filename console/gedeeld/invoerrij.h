#pragma once

// The input queue of a console kept in memory, oldest event first: how the
// memory console and the terminal console answer a peek or a read.

#include <deque>

#include "laag.h"

inline void neem_oudste(std::deque<Invoerrecord>& rij, Invoerrecord& record, int& aantal, bool weghalen) {
    aantal = rij.empty() ? 0 : 1;
    if (!aantal) return;
    record = rij.front();
    if (weghalen) rij.pop_front();
}
