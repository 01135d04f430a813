// What only the memory console's clock can show: how often the waits read
// the clock and that they sleep rather than spin.

#include "console.h"
#include "laag.h"
#include "hulp.h"

using namespace krijt;

using Wachten = OpGeheugen;

TEST_F(Wachten, ToetscodeMetWachtSlaaptTotErEenToetsIs) {
    int gevraagd = 0;
    console.voor_wachten = [&] {
        ++gevraagd;
        if (console.klok >= 5000 && console.wachtend() == 0) console.druk(TOETS_F5);
    };
    EXPECT_EQ(get_toetscode_met_wacht(), TOETS_F5);
    EXPECT_GE(console.klok, 5000);
    EXPECT_LT(gevraagd, 20);  // a handful of sleeps, not a spin
}

TEST_F(Wachten, WachtMsLeestDeKlokZoWeinigMogelijk) {
    console.klok = 7;
    wacht_ms(100);
    EXPECT_GE(console.klok, 107);
    EXPECT_LE(console.klok_lezingen, 3);

    for (int ms : {0, -5}) {
        const int lezingen = console.klok_lezingen;
        const int voor = console.klok;
        wacht_ms(ms);
        EXPECT_EQ(console.klok_lezingen - lezingen, 2);  // the deadline and one further reading
        EXPECT_EQ(console.klok, voor);
    }

    // A sleep that ends early is made up for: the clock decides.
    bool vroeg = true;
    console.voor_wachten = [&] {
        if (vroeg) console.klok -= 30;
        vroeg = false;
    };
    console.klok = 1000;
    wacht_ms(100);
    EXPECT_GE(console.klok, 1100);
}

TEST_F(Wachten, WachtMsOverDeOmslagVanDeKlok) {
    // After 24.8 days the millisecond clock wraps round past the largest int.
    const int begin = 2147483647 - 50;
    console.klok = begin;
    wacht_ms(100);
    EXPECT_GE(verstreken_ms(console.klok, begin), 100);
    EXPECT_LT(verstreken_ms(console.klok, begin), 200);
}
