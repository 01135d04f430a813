#include <gtest/gtest.h>

#include <string>

#include "console.h"
#include "hulp.h"
#include "spel.h"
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

TEST(Weergave, Cp850GlyphsAlsOpDeConsole) {
    const struct {
        char byte;
        const char* utf8;
    } glyphs[] = {
        {SCHILDPAD, "¤"}, {SCHILD, "ø"}, {COPYRIGHT, "©"}, {TILDE, "~"},
        {PIJLKNOP_RECHTS, "►"}, {PIJLKNOP_LINKS, "◄"}, {PIJLKNOP_BOVEN, "▲"}, {PIJLKNOP_ONDER, "▼"},
        {PIJLTJE_RECHTS, "→"}, {PIJLTJE_LINKS, "←"}, {PIJLTJE_BOVEN, "↑"}, {PIJLTJE_ONDER, "↓"},
        {PIJLTJE_LINKS_RECHTS, "↔"}, {PIJLTJE_BOVEN_ONDER, "↕"},
        {BLOK1, "░"}, {BLOK2, "▒"}, {BLOK3, "▓"}, {BLOK4, "█"},
        {'A', "A"}, {'\x82', "é"}, {'\xE1', "ß"}, {'\x7F', "⌂"}, {'\x01', "☺"},
    };
    for (const auto& g : glyphs) EXPECT_EQ(cp850_utf8(static_cast<unsigned char>(g.byte)), g.utf8);
    // Every byte is one character: one cell on the terminal.
    for (int b = 0; b < 256; ++b) {
        const std::string& s = cp850_utf8(static_cast<unsigned char>(b));
        const unsigned char eerste = static_cast<unsigned char>(s[0]);
        const std::size_t lengte = eerste < 0x80 ? 1 : eerste < 0xE0 ? 2 : 3;
        EXPECT_EQ(s.size(), lengte) << b;
        EXPECT_GE(eerste, 0x20) << b;  // never a control byte to the terminal
    }
}

TEST(Weergave, StuurtAlleenWatVeranderdeDeKortsteWeg) {
    Schermbuffer scherm(80, 300);
    Weergave weergave(100, 40);
    EXPECT_EQ(frame(weergave, scherm), "\x1b[m\x1b[H\x1b[2J\x1b[?25h");
    EXPECT_EQ(frame(weergave, scherm), "");  // nothing changed, nothing sent

    scherm.zet_cursorinfo({25, false});
    schrijf_op(scherm, 11, 13, 0x0E, "\xCF");
    EXPECT_EQ(frame(weergave, scherm), "\x1b[?25l\x1b[14;12H\x1b[93;40m¤");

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

    // Only the colour part that changes is sent; the start attribute is
    // the terminal's own colours.
    schrijf_op(scherm, 0, 1, 0x0F, "a");
    schrijf_op(scherm, 1, 1, 0x0E, "b");
    schrijf_op(scherm, 2, 1, 0x1E, "c");
    schrijf_op(scherm, 3, 1, 0x07, "d");
    EXPECT_EQ(frame(weergave, scherm), "\x1b[2H\x1b[97ma\x1b[93mb\x1b[44mc\x1b[md");
}

TEST(Weergave, ConsolekleurenOpTerminalkleuren) {
    // Console bit order blue, green, red; the terminal's red, green, blue.
    const struct {
        std::uint16_t attribuut;
        const char* sgr;
    } kleuren[] = {{0x01, "\x1b[34;40m"}, {0x04, "\x1b[31;40m"}, {0x06, "\x1b[33;40m"},
                   {0x0C, "\x1b[91;40m"}, {0x09, "\x1b[94;40m"}, {0xA0, "\x1b[30;102m"}};
    for (const auto& k : kleuren) {
        Schermbuffer scherm(80, 300);
        scherm.zet_cursorinfo({25, false});
        Weergave weergave(100, 40);
        frame(weergave, scherm);
        schrijf_op(scherm, 5, 5, k.attribuut, "x");
        EXPECT_EQ(frame(weergave, scherm), std::string("\x1b[6;6H") + k.sgr + "x") << k.attribuut;
    }
}

TEST(Weergave, TeKleinVensterToontEenMeldingEnDaarnaAllesWeer) {
    Schermbuffer scherm(80, 300);
    scherm.zet_cursorinfo({25, false});
    schrijf_op(scherm, 65, 30, 0x0F, "\xB2");
    Weergave weergave(60, 20);
    const std::string melding = frame(weergave, scherm);
    EXPECT_NE(melding.find("Nodig: 66 x 31"), std::string::npos);
    EXPECT_NE(melding.find("nu: 60 x 20"), std::string::npos);
    EXPECT_EQ(melding.find("▓"), std::string::npos);
    EXPECT_TRUE(weergave.te_klein());

    weergave.zet_formaat(100, 40);
    const std::string heel = frame(weergave, scherm);
    EXPECT_NE(heel.find("\x1b[m\x1b[H\x1b[2J"), std::string::npos);
    EXPECT_NE(heel.find("▓"), std::string::npos);
    EXPECT_FALSE(weergave.te_klein());

    // Once the buffer is cleared whole, a small window is large enough.
    weergave.zet_formaat(60, 20);
    scherm.vul_teken(' ', 80 * 300, 0, 0);
    frame(weergave, scherm);
    EXPECT_FALSE(weergave.te_klein());
}

TEST(Weergave, OpnieuwTekenenKostNietMeerDanDeEersteKeer) {
    Schermbuffer scherm(80, 300);
    schrijf_op(scherm, 3, 3, 0x0F, "abc");
    Weergave weergave(100, 40);
    const std::string eerste = frame(weergave, scherm);
    weergave.vergeet();
    EXPECT_EQ(frame(weergave, scherm), eerste);
}

// The byte budget of a tick: a figure walking along a row, then a column.
using Tikbudget = OpGeheugen;
TEST_F(Tikbudget, RechteWandelingBlijftBinnenHetBudget) {
    Veld legende(5, 3, 65, 8);
    Veld speelveld(10, 12, 60, 30);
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
