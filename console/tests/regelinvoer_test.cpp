// A typed line on the toolkit's own input: what it reads, what it echoes
// at the cursor, and what it leaves in the queue.

#include <gtest/gtest.h>

#include <string>

#include "console.h"
#include "geheugen.h"
#include "regelinvoer.h"

using namespace krijt;

namespace {

class Regel : public ::testing::Test {
protected:
    void SetUp() override { geheugenconsole() = GeheugenConsole(); }

    // A press of a key that types teken, and its release.
    void typ(int toets, char teken) {
        console.zet_achteraan({TOETS_GEBEURTENIS, true, static_cast<std::uint16_t>(toets), teken});
        console.zet_achteraan({TOETS_GEBEURTENIS, false, static_cast<std::uint16_t>(toets), teken});
    }
    void typ(const std::string& tekst) {
        for (char c : tekst) typ(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : 0, c);
    }

    // What the input hands out at one read.
    std::string lees_regel() {
        char stuk[64];
        const long aantal = invoer.lees(console, console.scherm, stuk, sizeof stuk);
        return aantal < 0 ? "<onderbroken>" : std::string(stuk, static_cast<std::size_t>(aantal));
    }

    std::string rij(int y, int breedte) {
        std::string uit;
        for (int x = 0; x < breedte; ++x) uit += console.scherm.cel(x, y).teken;
        return uit;
    }

    GeheugenConsole& console = geheugenconsole();
    Regelinvoer invoer;
};

}  // namespace

TEST_F(Regel, LeestWatGetyptIsEnToontHetBijDeCursor) {
    const struct {
        const char* naam;
        std::string getypt;
        std::string gelezen;
        std::string scherm;
    } gevallen[] = {
        {"letters, cijfers, leestekens", "Jan, 12 jaar!\r", "Jan, 12 jaar!\n", "Jan, 12 jaar!"},
        {"backspace wist", "Jann\b\r", "Jan\n", "Jan  "},
        {"backspace op een lege regel", "\b\bok\r", "ok\n", "ok"},
        {"code page 850", "\x82\x89\x81\r", "\x82\x89\x81\n", "\x82\x89\x81"},
        {"Ctrl+D na tekst geeft de tekst", "ab\x04", "ab", "ab"},
    };
    for (const auto& g : gevallen) {
        SetUp();
        console.scherm.zet_cursor(4, 2);
        console.scherm.zet_attribuut(0x1E);
        typ(g.getypt);
        EXPECT_EQ(lees_regel(), g.gelezen) << g.naam;
        EXPECT_EQ(rij(2, 4 + static_cast<int>(g.scherm.size())), "    " + g.scherm) << g.naam;
        EXPECT_EQ(console.scherm.cel(4, 2).attribuut, 0x1E) << g.naam;
    }
}

// Enter moves the cursor to the next row; the line ends with Enter's
// press, and its release stays queued for get_toetscode.
TEST_F(Regel, EnterGaatNaarDeVolgendeRijEnLaatZijnLoslatenLiggen) {
    console.scherm.zet_cursor(10, 5);
    typ("ja");
    typ(TOETS_ENTER, '\r');
    typ("nee");
    EXPECT_EQ(lees_regel(), "ja\n");
    EXPECT_EQ(console.scherm.cursor_x(), 0);
    EXPECT_EQ(console.scherm.cursor_y(), 6);
    Invoerrecord record;
    int aantal = 0;
    console.lees(record, aantal);
    EXPECT_FALSE(record.neer);
    EXPECT_EQ(record.toets, TOETS_ENTER);
}

TEST_F(Regel, CtrlDOpEenLegeRegelIsHetEinde) {
    typ("\x04");
    typ("x\r");
    EXPECT_EQ(lees_regel(), "");
    EXPECT_EQ(lees_regel(), "x\n");  // typing goes on after it, as on a terminal
}

// Backspace at the start of a row erases the last cell of the row above,
// where the line had wrapped.
TEST_F(Regel, BackspaceOverDeRandVanDeRij) {
    console.scherm.zet_cursor(BUFFER_KOLOMMEN - 2, 0);
    typ("abc\b\b\r");
    EXPECT_EQ(lees_regel(), "a\n");
    EXPECT_EQ(console.scherm.cel(BUFFER_KOLOMMEN - 2, 0).teken, 'a');
    EXPECT_EQ(console.scherm.cel(BUFFER_KOLOMMEN - 1, 0).teken, ' ');
    EXPECT_EQ(console.scherm.cel(0, 1).teken, ' ');
}

// Backspace after a Tab takes all of the Tab's blanks away, and the cursor
// back to where the Tab began.
TEST_F(Regel, BackspaceNaEenTab) {
    console.scherm.zet_cursor(3, 2);
    typ("ab\t\bc\r");
    EXPECT_EQ(lees_regel(), "abc\n");
    EXPECT_EQ(rij(2, 12), "   abc      ");
}

// The toolkit's own side: standard input's line through the console.
TEST_F(Regel, DeStandaardinvoerLeestDeRegelVanDeConsole) {
    typ("42");
    typ(TOETS_ENTER, '\r');
    std::string gelezen;
    for (char byte; gelezen.empty() || gelezen.back() != '\n'; gelezen += byte)  // a byte at a time, as getc
        ASSERT_EQ(stdio_lees(&byte, 1), 1L);
    EXPECT_EQ(gelezen, "42\n");
    EXPECT_EQ(get_toetscode(), -TOETS_ENTER);
}
