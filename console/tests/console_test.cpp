// The toolkit on a console: the same expectations on the memory console and
// on the real Windows console.

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "console.h"
#include "proefconsole.h"

using namespace krijt;

namespace {

std::string tekst(int x0, int x1, int y) {
    std::string uit;
    for (int x = x0; x <= x1; ++x) uit += proef_cel(x, y).teken;
    return uit;
}

}  // namespace

using Console = ProefConsole;

TEST_F(Console, KleurWordtAttribuutEnLeestTerug) {
    struct Geval {
        int voor, achter;
        std::uint16_t attribuut;
    };
    for (Geval g : {Geval{15, 0, 0x0F}, Geval{14, 0, 0x0E}, Geval{1, 1, 0x11}, Geval{14, 1, 0x1E},
                    Geval{17, 0, 0x11} /* past 15 the foreground spills into the background */}) {
        set_kleur(g.voor, g.achter);
        ga_naar(3, 4);
        std::cout << 'x';
        EXPECT_EQ(proef_cel(3, 4).attribuut, g.attribuut);
        EXPECT_EQ(get_voorgrondkleur(3, 4), g.attribuut & 0x0F);
        EXPECT_EQ(get_achtergrondkleur(Punt(3, 4)), (g.attribuut >> 4) & 0x0F);
    }
}

TEST_F(Console, BytesBoven127LezenOnveranderdTerug) {
    for (char glyph : {BLOK3, SCHILDPAD, SCHILD, TILDE, BLOK4, PIJLKNOP_RECHTS, COPYRIGHT}) {
        ga_naar(10, 2);
        std::cout << glyph;
        EXPECT_EQ(get_karakter(10, 2), glyph) << static_cast<int>(static_cast<unsigned char>(glyph));
        // The Punt form compares equal to the constant promoted the same way.
        EXPECT_EQ(get_karakter(Punt(10, 2)), glyph);
    }
}

TEST_F(Console, GaNaarPuntIsGaNaarXY) {
    ga_naar(Punt(11, 13));
    EXPECT_EQ(proef_cursor(), Punt(11, 13));
    ga_naar(200, 5);  // off the buffer: the console refuses, the cursor stays
    EXPECT_EQ(proef_cursor(), Punt(11, 13));
    ga_naar(65536 + 7, 2);  // coordinates are 16 bits
    EXPECT_EQ(proef_cursor(), Punt(7, 2));
}

TEST_F(Console, WisVultDeHeleBufferInHetHuidigeAttribuut) {
    set_kleur(WIT, BLAUW);
    ga_naar(BUFFER_KOLOMMEN - 1, BUFFER_RIJEN - 1);
    std::cout << 'a';
    ga_naar(40, 150);
    std::cout << BLOK3;
    wis();
    for (int y = 0; y < BUFFER_RIJEN; ++y) {
        const std::vector<Cel> rij = proef_rij(y, BUFFER_KOLOMMEN);
        for (int x = 0; x < BUFFER_KOLOMMEN; ++x) ASSERT_EQ(rij[static_cast<std::size_t>(x)], (Cel{' ', 0x1F})) << x << "," << y;
    }
    EXPECT_EQ(proef_cursor(), Punt(0, 0));
}

TEST_F(Console, UitvoerWordtVerwerktAlsOpEenConsole) {
    ga_naar(5, 1);
    std::cout << "ab\ncd";
    EXPECT_EQ(tekst(5, 6, 1), "ab");
    EXPECT_EQ(tekst(0, 1, 2), "cd");  // a line end goes to column 0 of the next row

    ga_naar(0, 3);
    std::cout << "xyz\rA\bB\tC";
    EXPECT_EQ(tekst(0, 8, 3), "B       C");  // a tab writes blanks up to the next stop

    ga_naar(BUFFER_KOLOMMEN - 2, 4);
    std::cout << "123";  // wraps past the right edge
    EXPECT_EQ(tekst(BUFFER_KOLOMMEN - 2, BUFFER_KOLOMMEN - 1, 4), "12");
    EXPECT_EQ(proef_cel(0, 5).teken, '3');

    const int ONDERSTE = BUFFER_RIJEN - 1;
    ga_naar(0, ONDERSTE);
    std::cout << "onderste";
    ga_naar(0, ONDERSTE - 1);
    std::cout << "voorlaatste";
    ga_naar(0, ONDERSTE);
    set_kleur(GEEL, BLAUW);
    std::cout << std::endl;  // a line end on the last row scrolls
    EXPECT_EQ(tekst(0, 10, ONDERSTE - 2), "voorlaatste");
    EXPECT_EQ(tekst(0, 7, ONDERSTE - 1), "onderste");
    // The new row takes the current attribute, as on Windows (where a
    // background colour is known to bleed into scrolled-in lines). Wine's
    // console fills it in 0x07 instead.
    if (!proef_is_wine()) {
        EXPECT_EQ(proef_cel(0, ONDERSTE), (Cel{' ', 0x1E}));
    }
    EXPECT_EQ(proef_cursor(), Punt(0, ONDERSTE));
}

TEST_F(Console, CursorVerstoppenEnTonenHoudtDeGrootte) {
    proef_zet_cursorinfo({60, true});
    verstop_cursor();
    EXPECT_FALSE(proef_cursorinfo().zichtbaar);
    toon_cursor();
    EXPECT_TRUE(proef_cursorinfo().zichtbaar);
    verstop_cursor_oud();
    EXPECT_FALSE(proef_cursorinfo().zichtbaar);
    toon_cursor();
    EXPECT_TRUE(proef_cursorinfo().zichtbaar);
    EXPECT_EQ(proef_cursorinfo().grootte, 60);
}

TEST_F(Console, ToetscodeNeemtEenToetsgebeurtenisPerKeer) {
    EXPECT_EQ(get_toetscode(), 0);  // empty

    proef_in_rij({MUIS_GEBEURTENIS, false, 0});
    proef_in_rij({FORMAAT_GEBEURTENIS, false, 0});
    proef_in_rij({MENU_GEBEURTENIS, false, 0});
    proef_in_rij(toets_neer(TOETS_OP));
    EXPECT_EQ(get_toetscode(), 38);  // the events before it go with it
    EXPECT_EQ(proef_rij_lengte(), 0u);

    proef_in_rij({FOCUS_GEBEURTENIS, false, 0});
    EXPECT_EQ(get_toetscode(), 0);
    EXPECT_EQ(proef_rij_lengte(), 0u);

    proef_in_rij(toets_neer(0));
    EXPECT_EQ(get_toetscode(), 0);
    EXPECT_EQ(proef_rij_lengte(), 0u);

    proef_in_rij(toets_neer(TOETS_ESCAPE));
    proef_in_rij(toets_op(TOETS_ESCAPE));
    proef_in_rij(toets_op(0xFE));
    EXPECT_EQ(get_toetscode(), 27);
    EXPECT_EQ(get_toetscode(), -27);
    EXPECT_EQ(get_toetscode(), -0xFE);
    EXPECT_EQ(get_toetscode(), 0);
}

TEST_F(Console, ToetscodeMetWachtSlaatLoslatenOver) {
    proef_in_rij(toets_op(TOETS_ENTER));
    proef_in_rij(toets_neer(TOETS_SPATIE));
    EXPECT_EQ(get_toetscode_met_wacht(), 32);
    EXPECT_EQ(proef_rij_lengte(), 0u);
}

TEST_F(Console, WachtMsWachtOpDeKlokEnLaatToetsenStaan) {
    proef_in_rij(toets_neer(TOETS_OP));
    const int begin = ms_sinds_start();
    wacht_ms(100);
    EXPECT_GE(ms_sinds_start() - begin, 100);
    EXPECT_EQ(proef_rij_lengte(), 1u);  // keys made during the wait stay queued
    const int voor = ms_sinds_start();
    wacht_ms(0);
    wacht_ms(-5);
    EXPECT_LT(ms_sinds_start() - voor, 50);
}

// Whole seconds of the calendar since 1970, in 64 bits: past 2038 too.
TEST(Klok, SecondenSinds1970IsDeKalendertijd) {
    static_assert(sizeof(sec_sinds_1970()) == 8, "the calendar time in 64 bits");
    using namespace std::chrono;
    const std::int64_t kalender = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(static_cast<double>(sec_sinds_1970()), static_cast<double>(kalender), 2.0);
}
