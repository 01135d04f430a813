// The renderer: what it sends a terminal for a screen buffer, checked byte
// for byte and, through a strict model terminal, cell for cell.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console.h"
#include "hulp.h"
#include "modelterminal.h"
#include "weergave.h"

using namespace krijt;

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

// What stays on the terminal after the end: each row at its columns, the
// empty rows between, from the top to the last row written; in colour,
// from each row's first cell that shows, light grey on black as the
// terminal's own colours and any other as it was.
TEST(Weergave, AlsTekstHoudtKolommenRegelsEnKleuren) {
    Schermbuffer scherm(BUFFER_KOLOMMEN, BUFFER_RIJEN);
    EXPECT_EQ(als_tekst(scherm), "");
    schrijf_op(scherm, 14, 2, 0x0E, "aantal 3");
    schrijf_op(scherm, 0, 4, 0x07, "bedankt \xCF");
    schrijf_op(scherm, 2, 3, 0x17, "  ");
    schrijf_op(scherm, 40, 6, 0x07, "   ");
    const std::string leeg(14, ' ');
    EXPECT_EQ(als_tekst(scherm), "\n\n" + leeg + "aantal 3\n    \nbedankt ¤\n");
    EXPECT_EQ(als_tekst(scherm, Tekenset(), true),
              "\n\n" + leeg + "\x1b[0;93;40maantal 3\x1b[0m\n  \x1b[0;37;44m  \x1b[0m\nbedankt ¤\n");
}

// A program that names no window it needs: the window follows the cursor
// down the buffer and back, as a console window does, and never shows the
// notice; its lines are the buffer's rows it looks at.
TEST(Weergave, VensterVolgtDeCursor) {
    Schermbuffer scherm(BUFFER_KOLOMMEN, BUFFER_RIJEN);
    for (int i = 1; i <= 30; ++i) {
        const std::string regel = "regel " + std::to_string(i) + "\n";
        scherm.schrijf(regel.data(), regel.size());
    }
    Weergave weergave(20, 10);
    weergave.volg_de_cursor(true);
    Modelterminal terminal(20, 10);
    const auto rij = [&](int y) {
        std::string tekst;
        for (int x = 0; x < 8; ++x) tekst += terminal.vak(x, y).teken;
        return tekst;
    };
    terminal.speel(frame(weergave, scherm));
    EXPECT_FALSE(weergave.te_klein());
    EXPECT_EQ(rij(0), "regel 22");  // rows 21 to 30: the cursor's on the last
    EXPECT_EQ(rij(8), "regel 30");
    // Up within the window: it stays; above it: it follows to the cursor.
    scherm.zet_cursor(0, 25);
    terminal.speel(frame(weergave, scherm));
    EXPECT_EQ(rij(0), "regel 22");
    scherm.zet_cursor(15, 3);
    terminal.speel(frame(weergave, scherm));
    EXPECT_EQ(rij(0), "regel 4 ");
    // Across: a window narrower than the buffer follows the column too.
    scherm.zet_cursor(30, 3);
    terminal.speel(frame(weergave, scherm));
    EXPECT_EQ(terminal.vak(0, 0).teken, " ");
}
