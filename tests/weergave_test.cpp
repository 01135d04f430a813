// The renderer: what it sends a terminal for a screen buffer, checked byte
// for byte and, through a strict model terminal, cell for cell.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console.h"
#include "hulp.h"
#include "modelterminal.h"
#include "spel.h"
#include "spelscript.h"
#include "ventje.h"
#include "weergave.h"

namespace {

void schrijf_op(Schermbuffer& scherm, int x, int y, std::uint16_t attribuut, const std::string& bytes) {
    scherm.zet_cursor(x, y);
    scherm.zet_attribuut(attribuut);
    scherm.schrijf(bytes.data(), bytes.size());
}

std::string frame(Weergave& weergave, const Schermbuffer& scherm) {
    std::string uit;
    weergave.teken(scherm, uit);
    return uit;
}

}  // namespace

TEST(Weergave, StuurtAlleenWatVeranderdeDeKortsteWeg) {
    Schermbuffer scherm(BUFFER_KOLOMMEN, BUFFER_RIJEN);
    // The first frame writes every cell, the blanks in light grey on black
    // too: nothing is left in the terminal's own colours.
    Weergave klein(4, 2);
    EXPECT_EQ(frame(klein, scherm), "\x1b[1H\x1b[0;37;40m    \r\n    \x1b[1H\x1b[?25h");

    Weergave weergave(100, 40);
    frame(weergave, scherm);
    EXPECT_EQ(frame(weergave, scherm), "");  // nothing changed, nothing sent

    scherm.zet_cursorinfo({25, false});
    schrijf_op(scherm, 11, 13, 0x0E, "\xCF");
    EXPECT_EQ(frame(weergave, scherm), "\x1b[?25l\x1b[14;12H\x1b[93m¤");

    // A step to the right: one backspace, the blank, the figure.
    schrijf_op(scherm, 11, 13, 0x0E, " \xCF");
    EXPECT_EQ(frame(weergave, scherm), "\b ¤");
    // A step down: a line feed and a backspace between them.
    schrijf_op(scherm, 12, 13, 0x0E, " ");
    schrijf_op(scherm, 12, 14, 0x0E, "\xCF");
    EXPECT_EQ(frame(weergave, scherm), "\b \n\b¤");
    // And up again: cells go out row by row, so the figure comes first.
    schrijf_op(scherm, 12, 14, 0x0E, " ");
    schrijf_op(scherm, 12, 13, 0x0E, "\xCF");
    EXPECT_EQ(frame(weergave, scherm), "\x1b[A\b¤\n\b ");
    // A blank in another foreground on the same background looks the same.
    schrijf_op(scherm, 30, 20, 0x0C, " ");
    EXPECT_EQ(frame(weergave, scherm), "");

    // Only the colour part that changes is sent; the start attribute is
    // light grey on black like any other.
    schrijf_op(scherm, 0, 1, 0x0F, "a");
    schrijf_op(scherm, 1, 1, 0x0E, "b");
    schrijf_op(scherm, 2, 1, 0x1E, "c");
    schrijf_op(scherm, 3, 1, 0x07, "d");
    EXPECT_EQ(frame(weergave, scherm), "\x1b[2H\x1b[97ma\x1b[93mb\x1b[44mc\x1b[37;40md");
}

TEST(Weergave, ConsolekleurenOpTerminalkleuren) {
    // Console bit order blue, green, red; the terminal's red, green, blue.
    const struct {
        std::uint16_t attribuut;
        const char* sgr;
    } kleuren[] = {{0x01, "\x1b[34m"}, {0x04, "\x1b[31m"}, {0x06, "\x1b[33m"},
                   {0x0C, "\x1b[91m"}, {0x09, "\x1b[94m"}, {0xA0, "\x1b[30;102m"}};
    for (const auto& k : kleuren) {
        Schermbuffer scherm(BUFFER_KOLOMMEN, BUFFER_RIJEN);
        scherm.zet_cursorinfo({25, false});
        Weergave weergave(100, 40);
        frame(weergave, scherm);  // everything in 0x07
        schrijf_op(scherm, 5, 5, k.attribuut, "x");
        EXPECT_EQ(frame(weergave, scherm), std::string("\x1b[6;6H") + k.sgr + "x") << k.attribuut;
    }
}

// A whole game on a window wider than the buffer, played on the model
// terminal: after every frame the window is the buffer, cell for cell, and
// the columns beyond it follow the clear's colour.
using Venster = OpGeheugen;

// Plays a whole game through the renderer onto the model terminal, a key
// each pass; after many frames, and every frame of the closing screen, the
// window must be the buffer cell for cell.
void speel_op(GeheugenConsole& console, Weergave& weergave, Modelterminal& terminal, int kolommen, int rijen,
              const Tekenset& tekenset = Tekenset()) {
    int frames = 0;
    speel_script(console, {TOETS_RECHTS, 0, 0, TOETS_NEER, 0, 0, TOETS_LINKS, TOETS_OP, TOETS_SPATIE, TOETS_ESCAPE}, 7,
                 [&] {
                     std::string uit;
                     weergave.teken(console.scherm, uit);
                     terminal.speel(uit);
                     if (++frames % 7 == 0 || console.scherm.achtergrond() != 0x07)
                         verwacht_venster(terminal, console.scherm, kolommen, rijen, tekenset);
                 });
}

TEST_F(Venster, ElkeCelInConsolekleurenOokVoorbijDeBuffer) {
    const int kolommen = 120, rijen = 40;
    Weergave weergave(kolommen, rijen);
    Modelterminal terminal(kolommen, rijen);
    // The closing screen clears in yellow on blue here: the columns beyond
    // the buffer must turn blue with it.
    speel_op(console, weergave, terminal, kolommen, rijen);
    EXPECT_EQ(scherm.achtergrond(), 0x0E);
    std::string uit;
    scherm.vul_attribuut(0x1E, scherm.breedte() * scherm.hoogte(), 0, 0);
    weergave.teken(scherm, uit);
    terminal.speel(uit);
    verwacht_venster(terminal, scherm, kolommen, rijen);
    EXPECT_EQ(terminal.vak(119, 39).achter, 44);
    // And a repaint after fg or a resize puts everything back as it was.
    weergave.vergeet();
    Modelterminal schoon(kolommen, rijen);
    uit.clear();
    weergave.teken(scherm, uit);
    schoon.speel(uit);
    verwacht_venster(schoon, scherm, kolommen, rijen);
}

TEST(Weergave, TeKleinVensterToontEenMeldingEnDaarnaAllesWeer) {
    Schermbuffer scherm(BUFFER_KOLOMMEN, BUFFER_RIJEN);
    scherm.zet_cursorinfo({25, false});
    schrijf_op(scherm, 69, 29, 0x0F, "\xB2");
    Weergave weergave(60, 20);
    const std::string melding = frame(weergave, scherm);
    EXPECT_NE(melding.find("Nodig: 70 x 30"), std::string::npos);
    EXPECT_NE(melding.find("nu: 60 x 20"), std::string::npos);
    EXPECT_EQ(melding.find("▓"), std::string::npos);
    EXPECT_TRUE(weergave.te_klein());
    // Still too small at another size: the notice follows it.
    weergave.zet_formaat(50, 20);
    EXPECT_NE(frame(weergave, scherm).find("nu: 50 x 20"), std::string::npos);

    weergave.zet_formaat(100, 40);
    Modelterminal terminal(100, 40);
    terminal.speel(frame(weergave, scherm));
    verwacht_venster(terminal, scherm, 100, 40);
    EXPECT_FALSE(weergave.te_klein());

    // Once the buffer is cleared whole, a small window is large enough.
    weergave.zet_formaat(60, 20);
    scherm.vul_teken(' ', scherm.breedte() * scherm.hoogte(), 0, 0);
    frame(weergave, scherm);
    EXPECT_FALSE(weergave.te_klein());
}

TEST(Weergave, GeenCursorOverDeMelding) {
    Schermbuffer scherm(BUFFER_KOLOMMEN, BUFFER_RIJEN);  // its cursor shows
    schrijf_op(scherm, 69, 29, 0x0F, "\xB2");
    Weergave weergave(60, 20);
    const std::string melding = frame(weergave, scherm);
    EXPECT_EQ(melding.rfind("\x1b[?25l", 0), 0u) << melding;  // before anything is drawn
    EXPECT_EQ(melding.find("\x1b[?25h"), std::string::npos);
    weergave.zet_formaat(100, 40);
    EXPECT_NE(frame(weergave, scherm).find("\x1b[?25h"), std::string::npos);
}

TEST(Weergave, OpnieuwTekenenKostNietMeerDanDeEersteKeer) {
    Schermbuffer scherm(BUFFER_KOLOMMEN, BUFFER_RIJEN);
    schrijf_op(scherm, 3, 3, 0x0F, "abc");
    Weergave weergave(100, 40);
    const std::string eerste = frame(weergave, scherm);
    weergave.vergeet();
    EXPECT_EQ(frame(weergave, scherm), eerste);
}

// A clear writes every cell again, even blanks that look the same: a
// terminal may have left a sliver of a wall's glyph in the cell beside it.
TEST(Weergave, WissenSchrijftElkeCelOpnieuw) {
    Schermbuffer scherm(BUFFER_KOLOMMEN, BUFFER_RIJEN);
    Weergave weergave(100, 40);
    frame(weergave, scherm);
    scherm.vul_teken(' ', scherm.breedte() * scherm.hoogte(), 0, 0);
    scherm.vul_attribuut(0x07, scherm.breedte() * scherm.hoogte(), 0, 0);
    const std::string uit = frame(weergave, scherm);
    EXPECT_EQ(std::count(uit.begin(), uit.end(), ' '), 100 * 40);
    EXPECT_EQ(frame(weergave, scherm), "");
}

TEST(Weergave, AlsTekstGeeftDeRegelsZonderRanden) {
    Schermbuffer scherm(BUFFER_KOLOMMEN, BUFFER_RIJEN);
    EXPECT_EQ(als_tekst(scherm), "");
    schrijf_op(scherm, 14, 20, 0x0E, "aantal 3");
    schrijf_op(scherm, 14, 23, 0x0F, "bedankt \xCF");
    schrijf_op(scherm, 40, 24, 0x0F, "   ");
    EXPECT_EQ(als_tekst(scherm), "aantal 3\nbedankt ¤\n");
}

// The byte budget of a tick: a figure walking along a row, then a column.
using Tikbudget = OpGeheugen;
TEST_F(Tikbudget, RechteWandelingBlijftBinnenHetBudget) {
    Veld legende = LEGENDE;
    Veld speelveld = SPEELVELD;
    teken_openingsscherm(legende, speelveld);
    Weergave weergave(100, 40);
    std::string uit;
    weergave.teken(scherm, uit);

    Ventje ventje(speelveld, GEEL, Punt(1, 1));
    auto wandel = [&](int toets, int stappen) {
        ventje.verander_richting(toets);
        std::size_t bytes = 0;
        for (int i = 0; i < stappen; ++i) {
            ventje.stap();
            uit.clear();
            weergave.teken(scherm, uit);
            bytes += uit.size();
        }
        return static_cast<double>(bytes) / stappen;
    };
    // Each walk after a step that turns (or, the first, sets the colour).
    wandel(TOETS_RECHTS, 1);
    EXPECT_LE(wandel(0, 40), 6.0);
    wandel(TOETS_NEER, 1);
    EXPECT_LE(wandel(0, 14), 10.0);
    wandel(TOETS_OP, 1);
    EXPECT_LE(wandel(0, 14), 10.0);
    wandel(TOETS_LINKS, 1);
    EXPECT_LE(wandel(0, 40), 6.0);
}

// A whole game on a terminal that is not in UTF-8: one byte a cell, the
// walls from the line-drawing set, the window the buffer cell for cell,
// and nothing above 0x7F where the set is plain ASCII.
TEST_F(Venster, ElkeCelInEenAchtbitsTekenset) {
    for (const char* codeset : {"ANSI_X3.4-1968", "ISO-8859-1"}) {
        geheugenconsole() = GeheugenConsole();
        const Tekenset set = Tekenset::voor(codeset);
        Weergave weergave(100, 40, set);
        Modelterminal terminal(100, 40, false);
        speel_op(console, weergave, terminal, 100, 40, set);
        EXPECT_EQ(als_tekst(scherm, set), "aantal gesprokkelde bonussen bedraagt 0\nbedankt voor het meespelen\n");
    }
    // The opening screen in plain ASCII, byte for byte.
    geheugenconsole() = GeheugenConsole();
    Veld legende = LEGENDE;
    Veld speelveld = SPEELVELD;
    teken_openingsscherm(legende, speelveld);
    strooi_bonussen(speelveld, Punt(1, 1), 7);
    speelveld.plaats_iets(Punt(1, 1), SCHILDPAD, GEEL);
    Weergave weergave(100, 40, Tekenset::voor("ANSI_X3.4-1968"));
    const std::string uit = frame(weergave, scherm);
    for (char c : uit) ASSERT_LT(static_cast<unsigned char>(c), 0x80);
    EXPECT_NE(uit.find("\x1b(0aaaa"), std::string::npos);
    EXPECT_NE(uit.find("*"), std::string::npos);
}
