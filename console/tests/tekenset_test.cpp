// The character sets: code page 850 as a console draws it, and each byte
// as a terminal in each locale's character set must get it.

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "console.h"
#include "cp850.h"
#include "tekenset.h"

using namespace krijt;

TEST(Cp850, GlyphsAlsOpDeConsole) {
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

namespace {

// The 8-bit sets come from iconv's conversion modules, which an emulated
// machine's sysroot may lack (a real one has them).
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

}  // namespace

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

// The 8-bit sets' own glyphs. Only a build that says so (an emulated
// machine's sysroot) may lack them.
TEST(Tekenset, AchtBitsSets) {
    if (const char* set = ontbrekende_set()) {
#ifdef KRIJT_ZONDER_ACHT_BITS_SETS
        GTEST_SKIP() << "iconv kent " << set << " hier niet: " << KRIJT_ZONDER_ACHT_BITS_SETS;
#else
        FAIL() << "iconv kent " << set << " niet";
#endif
    }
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
