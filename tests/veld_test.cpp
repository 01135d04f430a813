/*
 * Checks drawing and reading a field against the cells of the console in memory. Walls and bonuses
 * are not stored in the field: is_muur and is_bonus answer from what stands on the screen, so each
 * test draws first and asks afterwards. Positions are relative to the field's top left corner,
 * screen cell (10, 12) for SPEELVELD.
 */
#include "hulp.h"
#include "spel.h"
#include "veld.h"

using namespace krijt;

using VeldTest = OpGeheugen;

TEST_F(VeldTest, KaderVultDeRandEnLaatHetBinnensteStaan) {
    ga_naar(30, 20);
    std::cout << 'q';  // something inside, to see that it stays
    // Taken after the q, so that its write stays out of the count.
    const auto voor = scherm.geschreven;
    Veld veld = SPEELVELD;
    veld.teken_kader();
    // Each edge cell is written once: 51 columns at top and bottom, plus 18 rows between them on
    // both sides, 102 + 36.
    EXPECT_EQ(scherm.geschreven - voor, 138u);
    for (int y = veld.boven; y <= veld.onder; ++y)
        for (int x = veld.links; x <= veld.rechts; ++x) {
            const bool rand = y == veld.boven || y == veld.onder || x == veld.links || x == veld.rechts;
            const Cel verwacht = rand ? Cel{BLOK3, 0x0F} : x == 30 && y == 20 ? Cel{'q', 0x07} : Cel{};
            ASSERT_EQ(scherm.cel(x, y), verwacht) << x << "," << y;
        }
    EXPECT_TRUE(veld.is_muur(Punt(0, 5)));
    EXPECT_TRUE(veld.is_muur(Punt(50, 1)));
    EXPECT_FALSE(veld.is_muur(Punt(1, 1)));
}

TEST_F(VeldTest, TekstEnTekensOpRelatievePlaatsen) {
    Veld legende = LEGENDE;
    legende.schrijf_tekst(2, "abc", WIT);
    EXPECT_EQ(tekst(scherm, 8, 10, 5), "abc");
    EXPECT_EQ(scherm.cel(10, 5).attribuut, 0x0F);

    Veld veld = SPEELVELD;
    // (1, 1) from corner (10, 12) is screen cell (11, 13).
    veld.plaats_iets(Punt(1, 1), SCHILDPAD, GEEL);
    EXPECT_EQ(scherm.cel(11, 13), (Cel{SCHILDPAD, 0x0E}));

    veld.plaats_iets(Punt(2, 2), TILDE, WIT);
    EXPECT_TRUE(veld.is_bonus(Punt(2, 2)));
    EXPECT_FALSE(veld.is_muur(Punt(2, 2)));
    EXPECT_FALSE(veld.is_bonus(Punt(3, 3)));
    EXPECT_FALSE(veld.is_muur(Punt(3, 3)));
    // Any wall byte on the screen is a wall, inside the frame or not.
    ga_naar(70, 2);
    // Column 70 - 10 and row 2 - 12 give the relative place (60, -10).
    std::cout << BLOK3;
    EXPECT_TRUE(veld.is_muur(Punt(60, -10)));
}

using Openingsscherm = OpGeheugen;

TEST_F(Openingsscherm, CelVoorCel) {
    // The console starts white on blue: the blank cells stay blue, what is
    // drawn stands on black.
    set_kleur(WIT, BLAUW);
    Veld legende = LEGENDE;
    Veld speelveld = SPEELVELD;
    teken_openingsscherm(legende, speelveld);

    const std::string regels[] = {"Legende:", "   beweeg het ventje dmv de pijltjestoetsen",
                                  "   laat het stilstaan dmv de spatiebalk", "   stop het spel met escape"};
    // The side columns leave out the corner rows, which the first half already covers.
    auto rand = [](int x, int y, const Veld& v) {
        return ((y == v.boven || y == v.onder) && x >= v.links && x <= v.rechts) ||
               ((x == v.links || x == v.rechts) && y > v.boven && y < v.onder);
    };
    for (int y = 0; y < BUFFER_RIJEN; ++y)
        for (int x = 0; x < BUFFER_KOLOMMEN; ++x) {
            // White on blue is 0x1F; frames and text are expected in 0x0F, white on black.
            Cel verwacht{' ', 0x1F};
            if (rand(x, y, LEGENDE) || rand(x, y, SPEELVELD)) verwacht = Cel{BLOK3, 0x0F};
            // The leading spaces of a line count as drawn text, so they too stand on black.
            if (y >= 4 && y <= 7) {
                const std::string& regel = regels[y - 4];
                if (x >= 8 && x < 8 + static_cast<int>(regel.size())) verwacht = Cel{regel[static_cast<std::size_t>(x - 8)], 0x0F};
            }
            ASSERT_EQ(scherm.cel(x, y), verwacht) << x << "," << y;
        }
    EXPECT_EQ(get_karakter(65, 5), BLOK3);
    EXPECT_EQ(get_karakter(11, 13), ' ');
    EXPECT_FALSE(scherm.cursor_zichtbaar());
}
