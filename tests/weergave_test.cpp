#include <gtest/gtest.h>

#include <algorithm>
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

// A strict VT terminal: it plays the renderer's bytes and keeps what each
// cell shows. Where a real terminal's behaviour differs from one make to
// another (a move or a byte while the cursor waits in the last column, an
// unset colour, a scroll) it fails the test.
class Modelterminal {
public:
    struct Vak {
        std::string teken = "?";
        int voor = -1, achter = -1;  // SGR numbers; -1 is the terminal's own
    };

    Modelterminal(int kolommen, int rijen)
        : kolommen_(kolommen), rijen_(rijen), vakken_(static_cast<std::size_t>(kolommen * rijen)) {}

    const Vak& vak(int x, int y) const { return vakken_[static_cast<std::size_t>(y * kolommen_ + x)]; }

    void speel(const std::string& bytes) {
        for (std::size_t i = 0; i < bytes.size();) {
            const unsigned char b = static_cast<unsigned char>(bytes[i]);
            if (b == 0x1b) {
                ASSERT_LT(i + 1, bytes.size());
                ASSERT_EQ(bytes[i + 1], '[');
                std::size_t eind = i + 2;
                while (eind < bytes.size() && !(bytes[eind] >= 0x40 && bytes[eind] <= 0x7e)) ++eind;
                ASSERT_LT(eind, bytes.size());
                csi(bytes.substr(i + 2, eind - i - 2), bytes[eind]);
                i = eind + 1;
            } else if (b == '\r') {
                x_ = 0, rand_ = false, ++i;
            } else if (b == '\n' || b == '\b') {
                ASSERT_FALSE(rand_) << "beweging vanuit de laatste kolom";
                if (b == '\n') {
                    ASSERT_LT(y_ + 1, rijen_) << "de terminal zou scrollen";
                    ++y_;
                } else if (x_ > 0) {
                    --x_;
                }
                ++i;
            } else {
                const std::size_t lengte = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
                ASSERT_GE(b, 0x20);
                ASSERT_FALSE(rand_) << "een teken na de laatste kolom";
                vakken_[static_cast<std::size_t>(y_ * kolommen_ + x_)] = {bytes.substr(i, lengte), voor_, achter_};
                if (x_ + 1 < kolommen_) ++x_; else rand_ = true;
                i += lengte;
            }
        }
    }

private:
    void csi(const std::string& params, char slot) {
        if (!params.empty() && params[0] == '?') return;  // cursor shown or hidden
        std::vector<int> n;
        std::size_t pos = 0;
        do {
            const std::size_t puntkomma = params.find(';', pos);
            const std::string stuk = params.substr(pos, puntkomma - pos);
            n.push_back(stuk.empty() ? -1 : std::stoi(stuk));
            pos = puntkomma == std::string::npos ? puntkomma : puntkomma + 1;
        } while (pos != std::string::npos);
        const int eerste = n[0] < 0 ? 1 : n[0];
        if (slot == 'm') {
            for (int c : n) {
                if (c <= 0) voor_ = achter_ = -1;
                else if ((c >= 30 && c <= 37) || (c >= 90 && c <= 97)) voor_ = c;
                else if ((c >= 40 && c <= 47) || (c >= 100 && c <= 107)) achter_ = c;
                else ADD_FAILURE() << "SGR " << c;
            }
            return;
        }
        if (slot == 'H') {
            y_ = eerste - 1;
            x_ = n.size() > 1 && n[1] > 0 ? n[1] - 1 : 0;
            rand_ = false;
        } else {
            ASSERT_FALSE(rand_) << "beweging vanuit de laatste kolom";
            if (slot == 'A') y_ -= eerste;
            else if (slot == 'B') y_ += eerste;
            else if (slot == 'C') x_ += eerste;
            else if (slot == 'D') x_ -= eerste;
            else ADD_FAILURE() << "CSI " << slot;
        }
        ASSERT_TRUE(x_ >= 0 && y_ >= 0 && x_ < kolommen_ && y_ < rijen_) << x_ << "," << y_;
    }

    int kolommen_, rijen_;
    std::vector<Vak> vakken_;
    int x_ = 0, y_ = 0;
    bool rand_ = false;
    int voor_ = -1, achter_ = -1;
};

// Every cell of the model terminal shows the buffer's cell in its console
// colours; beyond the buffer, blanks in the background of the last clear.
void verwacht_venster(const Modelterminal& terminal, const Schermbuffer& scherm, int kolommen, int rijen) {
    const std::uint16_t achtergrond = scherm.achtergrond();
    for (int y = 0; y < rijen; ++y)
        for (int x = 0; x < kolommen; ++x) {
            const bool binnen = x < scherm.breedte() && y < scherm.hoogte();
            const Cel cel = binnen ? scherm.cel(x, y) : Cel{' ', achtergrond};
            const Modelterminal::Vak& vak = terminal.vak(x, y);
            const int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
            const int achter = (cel.attribuut & 0x80 ? 100 : 40) + ansi[(cel.attribuut >> 4) & 7];
            ASSERT_EQ(vak.teken, cp850_utf8(static_cast<unsigned char>(cel.teken))) << x << "," << y;
            ASSERT_EQ(vak.achter, achter) << x << "," << y;
            if (cel.teken != ' ') ASSERT_EQ(vak.voor, (cel.attribuut & 8 ? 90 : 30) + ansi[cel.attribuut & 7]) << x << "," << y;
            else ASSERT_NE(vak.voor, -1) << x << "," << y;
        }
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
        Schermbuffer scherm(80, 300);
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
TEST_F(Venster, ElkeCelInConsolekleurenOokVoorbijDeBuffer) {
    const int kolommen = 120, rijen = 40;
    Weergave weergave(kolommen, rijen);
    Modelterminal terminal(kolommen, rijen);
    int frames = 0;
    console.voor_wachten = [&] {
        std::string uit;
        weergave.teken(scherm, uit);
        terminal.speel(uit);
        if (++frames % 7 == 0 || scherm.achtergrond() != 0x07) verwacht_venster(terminal, scherm, kolommen, rijen);
    };
    for (int toets : {TOETS_RECHTS, 0, 0, TOETS_NEER, 0, 0, TOETS_LINKS, TOETS_OP, TOETS_SPATIE, TOETS_ESCAPE})
        if (toets) console.druk(toets); else console.laat_los(TOETS_RECHTS);
    // The closing screen clears in yellow on blue here: the columns beyond
    // the buffer must turn blue with it.
    speel(7);
    EXPECT_EQ(scherm.achtergrond(), 0x0E);
    std::string uit;
    scherm.vul_attribuut(0x1E, 80 * 300, 0, 0);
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
    Schermbuffer scherm(80, 300);
    scherm.zet_cursorinfo({25, false});
    schrijf_op(scherm, 65, 30, 0x0F, "\xB2");
    Weergave weergave(60, 20);
    const std::string melding = frame(weergave, scherm);
    EXPECT_NE(melding.find("Nodig: 66 x 31"), std::string::npos);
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

// A clear writes every cell again, even blanks that look the same: a
// terminal may have left a sliver of a wall's glyph in the cell beside it.
TEST(Weergave, WissenSchrijftElkeCelOpnieuw) {
    Schermbuffer scherm(80, 300);
    Weergave weergave(100, 40);
    frame(weergave, scherm);
    scherm.vul_teken(' ', 80 * 300, 0, 0);
    scherm.vul_attribuut(0x07, 80 * 300, 0, 0);
    const std::string uit = frame(weergave, scherm);
    EXPECT_EQ(std::count(uit.begin(), uit.end(), ' '), 100 * 40);
    EXPECT_EQ(frame(weergave, scherm), "");
}

TEST(Weergave, AlsTekstGeeftDeRegelsZonderRanden) {
    Schermbuffer scherm(80, 300);
    EXPECT_EQ(als_tekst(scherm), "");
    schrijf_op(scherm, 14, 20, 0x0E, "aantal 3");
    schrijf_op(scherm, 14, 23, 0x0F, "bedankt \xCF");
    schrijf_op(scherm, 40, 24, 0x0F, "   ");
    EXPECT_EQ(als_tekst(scherm), "aantal 3\nbedankt ¤\n");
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
