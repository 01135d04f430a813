/*
 * Moves a figure over a drawn field and checks its position, its direction and the cells it leaves
 * on the screen. A key goes through verander_richting, which sets the direction, and stap then
 * makes the move, turning round at a wall. Because walls and bonuses are read from the screen, the
 * field has to be drawn before the figure takes a step.
 */
#include "hulp.h"
#include "spel.h"
#include "ventje.h"

using namespace krijt;

namespace {

// Gives each test its own copies of the two fields, with the opening screen already drawn so that
// the frame's walls exist.
class VentjeTest : public OpGeheugen {
protected:
    void SetUp() override {
        OpGeheugen::SetUp();
        teken_openingsscherm(legende, speelveld);
    }
    Veld legende = LEGENDE;
    Veld speelveld = SPEELVELD;
};

}  // namespace

TEST_F(VentjeTest, RichtingEnStap) {
    struct Geval {
        const char* naam;
        Punt start, richting;
        int toets;
        Punt positie, nieuwe_richting;
    };
    // A blocked step turns and moves in one go: from (1, 1) to the left, (0, 1) is wall, so the
    // direction becomes (1, 0) and the figure ends on (2, 1). A negative code is a key's release.
    const Geval gevallen[] = {
        {"tegen de linkerkant", {1, 1}, {0, 0}, TOETS_LINKS, {2, 1}, {1, 0}},
        {"tegen de rechterkant", {49, 1}, {1, 0}, 0, {48, 1}, {-1, 0}},
        {"tegen de bovenkant", {5, 1}, {0, 0}, TOETS_OP, {5, 2}, {0, 1}},
        {"gewoon naar beneden", {5, 5}, {0, 0}, TOETS_NEER, {5, 6}, {0, 1}},
        {"loslaten verandert niets", {5, 5}, {1, 0}, -TOETS_OP, {6, 5}, {1, 0}},
        {"geen toets verandert niets", {5, 5}, {0, -1}, 0, {5, 4}, {0, -1}},
        {"andere toets verandert niets", {5, 5}, {0, -1}, 'A', {5, 4}, {0, -1}},
        {"spatie zet stil", {5, 5}, {1, 0}, TOETS_SPATIE, {5, 5}, {0, 0}},
    };
    for (const Geval& g : gevallen) {
        Ventje ventje(speelveld, GEEL, g.start);
        ventje.richting = g.richting;
        ventje.verander_richting(g.toets);
        ventje.stap();
        EXPECT_EQ(ventje.positie, g.positie) << g.naam;
        EXPECT_EQ(ventje.richting, g.nieuwe_richting) << g.naam;
        EXPECT_EQ(scherm.cel(10 + g.positie.x, 12 + g.positie.y), (Cel{SCHILDPAD, 0x0E})) << g.naam;
        // A figure that stood still has no old cell to wipe; after the space bar its start cell
        // still shows it.
        if (g.positie != g.start) {
            EXPECT_EQ(scherm.cel(10 + g.start.x, 12 + g.start.y), (Cel{' ', 0x0E})) << g.naam;
        }
    }
}

TEST_F(VentjeTest, StaatStilWaarHetNergensHeenKan) {
    // A field whose inside is one column wide.
    Veld smal(20, 2, 22, 8);
    smal.teken_kader();
    // Columns 20 and 22 are wall, so from column 21 the way back is blocked as well and the
    // direction drops to (0, 0).
    for (int toets : {TOETS_LINKS, TOETS_RECHTS}) {
        Ventje ventje(smal, GEEL, Punt(1, 3));
        ventje.verander_richting(toets);
        ventje.stap();
        EXPECT_EQ(ventje.positie, Punt(1, 3));
        EXPECT_EQ(ventje.richting, Punt(0, 0));
        EXPECT_EQ(scherm.cel(21, 5).teken, SCHILDPAD);
    }
}

TEST_F(VentjeTest, EenBonusTeltEenKeer) {
    // The bonus lies two steps from the start: the first step reaches (2, 1) and counts nothing,
    // the second reaches (3, 1). The figure's own drawing replaces the bonus there, so coming back
    // finds none.
    speelveld.plaats_iets(Punt(3, 1), TILDE, LICHTGROEN);
    Ventje ventje(speelveld, GEEL, Punt(1, 1));
    ventje.verander_richting(TOETS_RECHTS);
    ventje.stap();
    EXPECT_EQ(ventje.aantal_bonussen, 0);
    ventje.stap();
    EXPECT_EQ(ventje.aantal_bonussen, 1);
    ventje.verander_richting(TOETS_LINKS);
    ventje.stap();
    ventje.verander_richting(TOETS_RECHTS);
    ventje.stap();  // back on the cell the bonus was on
    EXPECT_EQ(ventje.aantal_bonussen, 1);
}

TEST_F(VentjeTest, KnipperenEindigtOpHetFiguurEnDuurtZeshonderdMs) {
    Ventje ventje(speelveld, GEEL, Punt(1, 1));
    int schild = 0;
    // Counts the waits during which the shield is on the figure's cell, (1, 1) in the field and
    // (11, 13) on the screen.
    console.voor_wachten = [&] { schild += scherm.cel(11, 13).teken == SCHILD; };
    const int begin = console.klok;
    ventje.knipper();
    EXPECT_EQ(schild, 3);
    EXPECT_GE(console.klok - begin, KNIPPEREN_MS);
    EXPECT_EQ(scherm.cel(11, 13), (Cel{SCHILDPAD, 0x0E}));
}

TEST_F(VentjeTest, Score) {
    Ventje ventje(speelveld, GEEL, Punt(1, 1));
    ga_naar(2, 1);  // wherever the caller puts the cursor
    ventje.schrijf_score();
    // The text is 39 characters long, so from column 2 its digit lands in column 40 and column 41
    // must still be blank.
    EXPECT_EQ(tekst(scherm, 2, 40, 1), "aantal gesprokkelde bonussen bedraagt 0");
    EXPECT_EQ(scherm.cel(40, 1).attribuut, 0x0E);
    EXPECT_EQ(scherm.cel(41, 1).teken, ' ');
}
