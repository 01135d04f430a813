#pragma once

// What a console test needs beyond the toolkit itself: a console set up
// afresh, a look at whole cells and at the cursor, and events put into the
// input queue. One implementation runs on the memory console, one on the
// real Windows console and one on the browser console, so the same tests
// hold them all to the same behaviour.

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "laag.h"
#include "punt.h"
#include "schermbuffer.h"

using namespace krijt;

// A buffer of breedte x hoogte cells, blank in attribute 0x07, the cursor
// home and visible, the input queue empty.
void proef_begin(int breedte = BUFFER_KOLOMMEN, int hoogte = BUFFER_RIJEN);
Cel proef_cel(int x, int y);
std::vector<Cel> proef_rij(int y, int breedte);
bool proef_is_wine();
Punt proef_cursor();
Cursorinfo proef_cursorinfo();
void proef_zet_cursorinfo(Cursorinfo info);
void proef_in_rij(Invoerrecord record);
std::size_t proef_rij_lengte();

inline Invoerrecord toets_neer(int code) { return {TOETS_GEBEURTENIS, true, static_cast<std::uint16_t>(code)}; }
inline Invoerrecord toets_op(int code) { return {TOETS_GEBEURTENIS, false, static_cast<std::uint16_t>(code)}; }

class ProefConsole : public ::testing::Test {
protected:
    void SetUp() override { proef_begin(); }
};
