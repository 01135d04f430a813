#include <iostream>

#include "console.h"
#include "hulp.h"

using Console = OpGeheugen;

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
        EXPECT_EQ(scherm.cel(3, 4).attribuut, g.attribuut);
        EXPECT_EQ(get_voorgrondkleur(3, 4), g.attribuut & 0x0F);
        EXPECT_EQ(get_achtergrondkleur(Punt(3, 4)), (g.attribuut >> 4) & 0x0F);
    }
}

TEST_F(Console, BytesBoven127LezenOnveranderdTerug) {
    for (char glyph : {BLOK3, SCHILDPAD, SCHILD, TILDE, BLOK4, PIJLKNOP_RECHTS}) {
        ga_naar(10, 2);
        std::cout << glyph;
        EXPECT_EQ(get_karakter(10, 2), glyph);
        // The Punt form compares equal to the constant promoted the same way.
        EXPECT_EQ(get_karakter(Punt(10, 2)), glyph);
    }
}

TEST_F(Console, GaNaarPuntIsGaNaarXY) {
    ga_naar(Punt(11, 13));
    EXPECT_EQ(scherm.cursor_x(), 11);
    EXPECT_EQ(scherm.cursor_y(), 13);
    ga_naar(200, 5);  // off the buffer: the console refuses, the cursor stays
    EXPECT_EQ(scherm.cursor_x(), 11);
    ga_naar(65536 + 7, 2);  // coordinates are 16 bits
    EXPECT_EQ(scherm.cursor_x(), 7);
    EXPECT_EQ(scherm.cursor_y(), 2);
}

TEST_F(Console, WisVultDeHeleBufferInHetHuidigeAttribuut) {
    set_kleur(WIT, BLAUW);
    ga_naar(79, 299);
    std::cout << 'a';
    ga_naar(40, 150);
    std::cout << BLOK3;
    wis();
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 80; ++x) ASSERT_EQ(scherm.cel(x, y), (Cel{' ', 0x1F})) << x << "," << y;
    EXPECT_EQ(scherm.cursor_x(), 0);
    EXPECT_EQ(scherm.cursor_y(), 0);
}

TEST_F(Console, UitvoerWordtVerwerktAlsOpEenConsole) {
    ga_naar(5, 1);
    std::cout << "ab\ncd";
    EXPECT_EQ(tekst(scherm, 5, 6, 1), "ab");
    EXPECT_EQ(tekst(scherm, 0, 1, 2), "cd");  // a line end goes to column 0 of the next row

    ga_naar(0, 3);
    std::cout << "xyz\rA\bB\tC";
    EXPECT_EQ(tekst(scherm, 0, 8, 3), "B       C");  // a tab writes blanks up to the next stop

    ga_naar(78, 4);
    std::cout << "123";  // wraps past the right edge
    EXPECT_EQ(tekst(scherm, 78, 79, 4), "12");
    EXPECT_EQ(scherm.cel(0, 5).teken, '3');

    ga_naar(0, 299);
    std::cout << "onderste";
    ga_naar(0, 298);
    std::cout << "voorlaatste";
    ga_naar(0, 299);
    set_kleur(GEEL, BLAUW);
    std::cout << std::endl;  // a line end on the last row scrolls
    EXPECT_EQ(tekst(scherm, 0, 10, 297), "voorlaatste");
    EXPECT_EQ(tekst(scherm, 0, 7, 298), "onderste");
    EXPECT_EQ(scherm.cel(0, 299), (Cel{' ', 0x1E}));
    EXPECT_EQ(scherm.cursor_y(), 299);
}

TEST_F(Console, CursorVerstoppenEnTonenHoudtDeGrootte) {
    Cursorinfo info{60, true};
    scherm.zet_cursorinfo(info);
    verstop_cursor();
    EXPECT_FALSE(scherm.cursor_zichtbaar());
    toon_cursor();
    verstop_cursor_oud();
    EXPECT_FALSE(scherm.cursor_zichtbaar());
    toon_cursor();
    scherm.lees_cursorinfo(info);
    EXPECT_TRUE(info.zichtbaar);
    EXPECT_EQ(info.grootte, 60);
}

TEST_F(Console, ToetscodeNeemtEenToetsgebeurtenisPerKeer) {
    EXPECT_EQ(get_toetscode(), 0);  // empty

    console.gebeurtenis(MUIS_GEBEURTENIS);
    console.druk(TOETS_OP);
    EXPECT_EQ(get_toetscode(), 38);  // the mouse event goes with it
    EXPECT_TRUE(console.rij.empty());

    console.gebeurtenis(FOCUS_GEBEURTENIS);
    EXPECT_EQ(get_toetscode(), 0);
    EXPECT_TRUE(console.rij.empty());

    console.druk(0);
    EXPECT_EQ(get_toetscode(), 0);
    EXPECT_TRUE(console.rij.empty());

    console.druk(TOETS_ESCAPE);
    console.laat_los(TOETS_ESCAPE);
    console.laat_los(0xFFFF);
    EXPECT_EQ(get_toetscode(), 27);
    EXPECT_EQ(get_toetscode(), -27);
    EXPECT_EQ(get_toetscode(), -65535);  // widened without sign, then negated
    EXPECT_EQ(get_toetscode(), 0);
}

TEST_F(Console, ToetscodeMetWachtSlaatLoslatenOverEnSlaapt) {
    console.laat_los(TOETS_ENTER);
    console.druk(TOETS_SPATIE);
    EXPECT_EQ(get_toetscode_met_wacht(), 32);
    EXPECT_TRUE(console.rij.empty());

    // With nothing queued it sleeps until a key comes, instead of asking
    // again and again.
    int gevraagd = 0;
    console.voor_wachten = [&] {
        ++gevraagd;
        if (console.klok >= 5000 && console.rij.empty()) console.druk(TOETS_F5);
    };
    EXPECT_EQ(get_toetscode_met_wacht(), TOETS_F5);
    EXPECT_GE(console.klok, 5000);
    EXPECT_LT(gevraagd, 20);
}

TEST_F(Console, WachtMsSlaaptTotDeKlokZoverIs) {
    console.klok = 7;
    console.druk(TOETS_OP);
    wacht_ms(100);
    EXPECT_GE(console.klok, 107);
    EXPECT_EQ(console.rij.size(), 1u);  // keys made during the wait stay queued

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

TEST(Klok, SecondenSinds1970IsDeKalendertijd) {
    const std::int64_t voor = static_cast<std::int64_t>(std::time(nullptr));
    const std::int64_t nu = sec_sinds_1970();
    EXPECT_GE(nu, voor);
    EXPECT_LE(nu, voor + 1);
}
