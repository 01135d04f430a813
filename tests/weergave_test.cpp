#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "console.h"
#include "cp850.h"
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
        bool lijnen = false;         // drawn from the line-drawing set
    };

    // A terminal in UTF-8, or in an 8-bit set (a byte a character).
    Modelterminal(int kolommen, int rijen, bool utf8 = true)
        : kolommen_(kolommen), rijen_(rijen), utf8_(utf8), vakken_(static_cast<std::size_t>(kolommen * rijen)) {}

    const Vak& vak(int x, int y) const { return vakken_[static_cast<std::size_t>(y * kolommen_ + x)]; }

    void speel(const std::string& bytes) {
        for (std::size_t i = 0; i < bytes.size();) {
            const unsigned char b = static_cast<unsigned char>(bytes[i]);
            if (b == 0x1b && i + 2 < bytes.size() && bytes[i + 1] == '(') {
                ASSERT_TRUE(bytes[i + 2] == '0' || bytes[i + 2] == 'B') << "G0 " << bytes[i + 2];
                lijnen_ = bytes[i + 2] == '0';
                i += 3;
            } else if (b == 0x1b) {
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
                const std::size_t lengte = b < 0x80 || !utf8_ ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
                ASSERT_GE(b, 0x20);
                ASSERT_TRUE(b < 0x7F || (utf8_ ? b >= 0xC2 : b >= 0xA0)) << "stuurbyte " << int(b);
                ASSERT_FALSE(rand_) << "een teken na de laatste kolom";
                const bool lijn = lijnen_ && b >= 0x5F && b <= 0x7E;
                vakken_[static_cast<std::size_t>(y_ * kolommen_ + x_)] = {bytes.substr(i, lengte), voor_, achter_, lijn};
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
    bool utf8_;
    bool lijnen_ = false;
    std::vector<Vak> vakken_;
    int x_ = 0, y_ = 0;
    bool rand_ = false;
    int voor_ = -1, achter_ = -1;
};

// Every cell of the model terminal shows the buffer's cell in its console
// colours; beyond the buffer, blanks in the background of the last clear.
void verwacht_venster(const Modelterminal& terminal, const Schermbuffer& scherm, int kolommen, int rijen,
                      const Tekenset& tekenset = Tekenset()) {
    const std::uint16_t achtergrond = scherm.achtergrond();
    for (int y = 0; y < rijen; ++y)
        for (int x = 0; x < kolommen; ++x) {
            const bool binnen = x < scherm.breedte() && y < scherm.hoogte();
            const Cel cel = binnen ? scherm.cel(x, y) : Cel{' ', achtergrond};
            const Modelterminal::Vak& vak = terminal.vak(x, y);
            const int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
            const int achter = (cel.attribuut & 0x80 ? 100 : 40) + ansi[(cel.attribuut >> 4) & 7];
            const Tekenset::Glyph& glyph = tekenset.glyph(static_cast<unsigned char>(cel.teken));
            ASSERT_EQ(vak.teken, glyph.tekst()) << x << "," << y;
            ASSERT_EQ(vak.lijnen, glyph.stand == Tekenset::LIJNEN) << x << "," << y;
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
    for (const auto& g : glyphs) EXPECT_EQ(cp850_utf8(static_cast<unsigned char>(g.byte)).tekst(), g.utf8);
    // Every byte is one character: one cell on the terminal.
    for (int b = 0; b < 256; ++b) {
        const std::string s(cp850_utf8(static_cast<unsigned char>(b)).tekst());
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

// Plays a whole game through the renderer onto the model terminal, a key
// each pass; after many frames, and every frame of the closing screen, the
// window must be the buffer cell for cell.
void speel_op(GeheugenConsole& console, Weergave& weergave, Modelterminal& terminal, int kolommen, int rijen,
              const Tekenset& tekenset = Tekenset()) {
    const std::vector<int> toetsen = {TOETS_RECHTS, 0, 0, TOETS_NEER, 0, 0, TOETS_LINKS, TOETS_OP, TOETS_SPATIE, TOETS_ESCAPE};
    std::size_t volgende = 0;
    int frames = 0;
    console.voor_wachten = [&] {
        std::string uit;
        weergave.teken(console.scherm, uit);
        terminal.speel(uit);
        if (++frames % 7 == 0 || console.scherm.achtergrond() != 0x07)
            verwacht_venster(terminal, console.scherm, kolommen, rijen, tekenset);
        if (console.klok >= 600 && console.wachtend() == 0 && volgende < toetsen.size()) {
            const int toets = toetsen[volgende++];
            if (toets) console.druk(toets); else console.laat_los(TOETS_RECHTS);
        }
    };
    speel(7);
    console.voor_wachten = nullptr;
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

TEST(Weergave, GeenCursorOverDeMelding) {
    Schermbuffer scherm(80, 300);  // its cursor shows
    schrijf_op(scherm, 65, 30, 0x0F, "\xB2");
    Weergave weergave(60, 20);
    const std::string melding = frame(weergave, scherm);
    EXPECT_EQ(melding.rfind("\x1b[?25l", 0), 0u) << melding;  // before anything is drawn
    EXPECT_EQ(melding.find("\x1b[?25h"), std::string::npos);
    weergave.zet_formaat(100, 40);
    EXPECT_NE(frame(weergave, scherm).find("\x1b[?25h"), std::string::npos);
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

// The 8-bit sets come from iconv's conversion modules, which an emulated
// machine's sysroot may lack (a real one has them): there their cases are
// skipped, and say so.
const char* const ACHT_BITS_SETS[] = {"ISO-8859-1", "ISO-8859-15", "KOI8-R", "CP1252"};

// The first of them this system's iconv cannot convert to, or null.
const char* ontbrekende_set() {
    for (const char* set : ACHT_BITS_SETS) {
        const iconv_t i = iconv_open(set, "UTF-8");
        if (i == reinterpret_cast<iconv_t>(-1)) return set;
        iconv_close(i);
    }
    return nullptr;
}

struct TekensetGeval {
    const char* codeset;
    char byte;
    std::string bytes;
    Tekenset::Stand stand;
};

void toets_tekensets(std::initializer_list<TekensetGeval> gevallen) {
    for (const auto& g : gevallen) {
        const Tekenset set = Tekenset::voor(g.codeset);
        const Tekenset::Glyph& glyph = set.glyph(static_cast<unsigned char>(g.byte));
        EXPECT_EQ(glyph.tekst(), g.bytes) << g.codeset << " " << int(static_cast<unsigned char>(g.byte));
        EXPECT_EQ(glyph.stand, g.stand) << g.codeset << " " << int(static_cast<unsigned char>(g.byte));
    }
}

// Each byte as a terminal in each locale's character set must get it.
TEST(Tekenset, PerTekenset) {
    const auto ELK = Tekenset::ELK, ASCII = Tekenset::ASCII, LIJNEN = Tekenset::LIJNEN;
    toets_tekensets({
        {"UTF-8", BLOK3, "▓", ELK}, {"UTF-8", SCHILDPAD, "¤", ELK}, {"utf8", 'a', "a", ELK},
        {"ANSI_X3.4-1968", BLOK3, "a", LIJNEN}, {"ANSI_X3.4-1968", BLOK4, "a", LIJNEN},
        {"ANSI_X3.4-1968", '\xCD', "q", LIJNEN}, {"ANSI_X3.4-1968", '\xC9', "l", LIJNEN},
        {"ANSI_X3.4-1968", SCHILDPAD, "*", ELK}, {"ANSI_X3.4-1968", SCHILD, "o", ASCII},
        {"ANSI_X3.4-1968", '\x82', "e", ASCII}, {"ANSI_X3.4-1968", TILDE, "~", ASCII},
        {"ANSI_X3.4-1968", 'B', "B", ELK}, {"ANSI_X3.4-1968", ' ', " ", ELK},
        {"een-set-die-niemand-kent", '\x82', "e", ASCII}, {"", BLOK3, "a", LIJNEN},
    });
}

// Outside UTF-8 every glyph is one printable byte: never a control byte, C1
// (0x80-0x9F) included.
void toets_afdrukbaar(const char* codeset) {
    const Tekenset set = Tekenset::voor(codeset);
    EXPECT_FALSE(set.utf8());
    for (int b = 0; b < 256; ++b) {
        const Tekenset::Glyph& glyph = set.glyph(static_cast<unsigned char>(b));
        ASSERT_EQ(glyph.lengte, 1) << codeset << " " << b;
        const unsigned char uit = static_cast<unsigned char>(glyph.bytes[0]);
        EXPECT_TRUE((uit >= 0x20 && uit < 0x7F) || uit >= 0xA0) << codeset << " " << b;
    }
}

TEST(Tekenset, AsciiAfdrukbaar) { toets_afdrukbaar("ANSI_X3.4-1968"); }

// The 8-bit sets' own glyphs, where the system can convert to them.
TEST(Tekenset, AchtBitsSets) {
    if (const char* set = ontbrekende_set()) GTEST_SKIP() << "iconv kent " << set << " hier niet";
    const auto ELK = Tekenset::ELK, LIJNEN = Tekenset::LIJNEN;
    toets_tekensets({
        {"ISO-8859-1", SCHILDPAD, "\xA4", ELK}, {"ISO-8859-1", SCHILD, "\xF8", ELK},
        {"ISO-8859-1", BLOK3, "a", LIJNEN}, {"ISO-8859-1", '\x82', "\xE9", ELK},
        // ISO-8859-15 has the euro where ISO-8859-1 has the currency sign.
        {"ISO-8859-15", SCHILDPAD, "*", ELK}, {"ISO-8859-15", '\x82', "\xE9", ELK},
    });
    for (const char* codeset : ACHT_BITS_SETS) toets_afdrukbaar(codeset);
    // Without the line-drawing set the 8-bit set's own glyphs stay.
    EXPECT_EQ(Tekenset::voor("ISO-8859-1", false).glyph(static_cast<unsigned char>(SCHILDPAD)).tekst(), "\xA4");
    EXPECT_EQ(Tekenset::voor("ISO8859-1").glyph(static_cast<unsigned char>(SCHILDPAD)).tekst(), "\xA4");  // macOS's name
}

// The character set from what the environment says: the locale's own code
// set where the system has the locale, else the locale's name; the Linux
// console without its line-drawing set outside UTF-8.
TEST(Tekenset, UitDeOmgeving) {
    const struct {
        const char *codeset, *lc_all, *lc_ctype, *lang, *term;
        bool utf8, lijnen;
    } gevallen[] = {
        // setlocale worked: its code set counts, whatever the names say.
        {"UTF-8", nullptr, nullptr, "C", "xterm", true, true},
        {"ANSI_X3.4-1968", nullptr, nullptr, "en_US.UTF-8", "xterm-256color", false, true},
        {"US-ASCII", nullptr, nullptr, nullptr, "xterm-256color", false, true},  // macOS's C locale
        {"ANSI_X3.4-1968", nullptr, nullptr, nullptr, nullptr, false, true},
        // The Linux console, and its variants, outside UTF-8.
        {"ANSI_X3.4-1968", nullptr, nullptr, nullptr, "linux", false, false},
        {"ANSI_X3.4-1968", nullptr, nullptr, nullptr, "linux-16color", false, false},
        {"ISO-8859-1", nullptr, nullptr, nullptr, "linux", false, false},
        {"ANSI_X3.4-1968", nullptr, nullptr, nullptr, "linuxconsole", false, true},
        {"UTF-8", nullptr, nullptr, nullptr, "linux", true, true},
        // setlocale failed: the first name set and not empty says it.
        {nullptr, nullptr, nullptr, "en_US.UTF-8", "xterm", true, true},
        {nullptr, "xx_XX.utf8", nullptr, "C", "xterm", true, true},
        {nullptr, "", "", "nl_NL.Utf-8@euro", "xterm", true, true},
        {nullptr, nullptr, "UTF-8", nullptr, "xterm", true, true},  // macOS sets LC_CTYPE so
        {nullptr, "xx_XX.ISO-8859-1", nullptr, "en_US.UTF-8", "xterm", false, true},
        {nullptr, nullptr, "de_DE", "en_US.UTF-8", "xterm", false, true},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", "linux", true, true},
        {nullptr, nullptr, nullptr, "xx_XX", "linux", false, false},
        {nullptr, "utf8.xx_XX", nullptr, nullptr, "xterm", false, true},
        {nullptr, nullptr, nullptr, nullptr, nullptr, false, true},
    };
    for (const auto& g : gevallen) {
        Tekenset::Omgeving omgeving;
        omgeving.codeset = g.codeset;
        omgeving.lc_all = g.lc_all;
        omgeving.lc_ctype = g.lc_ctype;
        omgeving.lang = g.lang;
        omgeving.term = g.term;
        const Tekenset set = Tekenset::voor(omgeving);
        const std::string wat = std::string(g.codeset ? g.codeset : "(geen locale)") + " " +
                                (g.lc_all ? g.lc_all : "-") + " " + (g.lc_ctype ? g.lc_ctype : "-") + " " +
                                (g.lang ? g.lang : "-") + " " + (g.term ? g.term : "-");
        EXPECT_EQ(set.utf8(), g.utf8) << wat;
        const Tekenset::Glyph& muur = set.glyph(static_cast<unsigned char>(BLOK3));
        EXPECT_EQ(muur.tekst(), g.utf8 ? "▓" : g.lijnen ? "a" : "#") << wat;
        EXPECT_EQ(muur.stand == Tekenset::LIJNEN, !g.utf8 && g.lijnen) << wat;
    }
    // Without the line-drawing set nothing needs it.
    const Tekenset set = Tekenset::voor("ISO-8859-1", false);
    for (int b = 0; b < 256; ++b) EXPECT_NE(set.glyph(static_cast<unsigned char>(b)).stand, Tekenset::LIJNEN) << b;
}

TEST(Tekenset, AsciiGelijkenissen) {
    for (int b = 0; b < 256; ++b) {
        const char c = cp850_ascii(static_cast<unsigned char>(b));
        EXPECT_TRUE(c >= 0x20 && c < 0x7F) << b;
        if (b >= 0x20 && b < 0x7F) {
            EXPECT_EQ(c, static_cast<char>(b));
        }
    }
    const struct {
        char byte, ascii;
    } gelijk[] = {{SCHILDPAD, '*'}, {SCHILD, 'o'}, {BLOK3, '#'}, {'\xCD', '='}, {'\xBA', '|'}, {'\xC9', '+'},
                  {'\x82', 'e'}, {'\x9A', 'U'}, {PIJLTJE_RECHTS, '>'}, {PIJLKNOP_ONDER, 'v'}, {COPYRIGHT, 'c'}};
    for (const auto& g : gelijk) EXPECT_EQ(cp850_ascii(static_cast<unsigned char>(g.byte)), g.ascii) << int(g.byte);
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
