// The screen buffer's output: many lines written at once leave the buffer
// exactly as the same bytes written one at a time, the lines that
// scrolled away and all.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "schermbuffer.h"

namespace krijt {
namespace {

// Lines of text as programs write them: words, long lines that wrap
// (where lang), empty lines, tabs, carriage returns, backspaces and UTF-8.
std::string regels(std::mt19937& toeval, int aantal, bool lang) {
    static const char* const stukken[] = {"regel ", "42", " ", "\t", "\r", "\b", "caf\xC3\xA9", "\xE2\x82\xAC",
                                          "\xC3", "\xB2\xB2", "x"};
    std::string uit;
    for (int i = 0; i < aantal; ++i) {
        const int lengte = static_cast<int>(lang && toeval() % 12 == 0 ? toeval() % 60 : toeval() % 8);
        for (int j = 0; j < lengte; ++j) uit += stukken[toeval() % (sizeof stukken / sizeof *stukken)];
        uit += '\n';
    }
    return uit;
}

void verwacht_gelijk(const Schermbuffer& ineens, const Schermbuffer& stukje, const std::string& geval) {
    ASSERT_EQ(ineens.cursor_x(), stukje.cursor_x()) << geval;
    ASSERT_EQ(ineens.cursor_y(), stukje.cursor_y()) << geval;
    for (int y = 0; y < ineens.hoogte(); ++y)
        for (int x = 0; x < ineens.breedte(); ++x)
            ASSERT_EQ(ineens.cel(x, y), stukje.cel(x, y)) << geval << ", cel " << x << "," << y;
    EXPECT_EQ(ineens.inhoud().hoogte, stukje.inhoud().hoogte) << geval;
    // What scrolled away no longer counts: the content's width may be less.
    EXPECT_LE(ineens.inhoud().breedte, stukje.inhoud().breedte) << geval;
}

TEST(Schermbuffer, VeelRegelsIneensAlsStukVoorStuk) {
    struct Geval {
        int breedte, hoogte, begin_y, regels;
        bool lang;
    };
    std::mt19937 toeval(1234);
    for (const Geval& g : {
             Geval{80, 300, 0, 700, true},    // from the top: the first line ends only go down
             Geval{80, 300, 150, 500, true},  // from the middle
             Geval{80, 300, 299, 320, true},  // from the last row: each line end scrolls
             // Lines that never wrap, from the top: 599 line ends are the
             // fewest after which nothing of the rows before stays, 598 too few.
             Geval{80, 300, 0, 598, false},
             Geval{80, 300, 0, 599, false},
             Geval{10, 5, 2, 40, true},  // narrow, so that most lines wrap
             Geval{7, 1, 0, 12, true},   // one row
         }) {
        for (int ronde = 0; ronde < 20; ++ronde) {
            const std::string geval = std::to_string(g.breedte) + "x" + std::to_string(g.hoogte) + " vanaf " +
                                      std::to_string(g.begin_y) + ", ronde " + std::to_string(ronde);
            Schermbuffer ineens(g.breedte, g.hoogte), stukje(g.breedte, g.hoogte);
            // Every row full of the old text, so that any of it left shows.
            const std::string oud(static_cast<std::size_t>(g.breedte * g.hoogte), 'o');
            const std::string nieuw = regels(toeval, g.regels, g.lang) + "en zonder einde";
            for (Schermbuffer* s : {&ineens, &stukje}) {
                s->zet_attribuut(0x1E);
                s->schrijf(oud.data(), oud.size());
                s->zet_cursor(3 % g.breedte, g.begin_y);
                s->zet_attribuut(0x2F);
            }
            ineens.schrijf(nieuw.data(), nieuw.size());
            for (std::size_t i = 0; i < nieuw.size(); ++i)
                stukje.schrijf(nieuw.data() + i, 1);
            verwacht_gelijk(ineens, stukje, geval);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace krijt
