// The too-small notice's layout, the same for the terminal and the Windows
// console window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "melding.h"

using namespace krijt;

TEST(Melding, PastAlleenAlsHetHeleDeelInHetVensterValt) {
    const Maat nodig{70, 30};
    EXPECT_TRUE(past_in(nodig, {70, 30}));
    EXPECT_TRUE(past_in(nodig, {100, 40}));
    EXPECT_FALSE(past_in(nodig, {69, 40}));
    EXPECT_FALSE(past_in(nodig, {100, 29}));
}

TEST(Melding, VierRegelsLinksbovenEnDeRestLeeg) {
    const struct {
        Maat venster;
        std::vector<std::string> rijen;
    } gevallen[] = {
        {{30, 5},
         {"Het venster is te klein.      ", "Nodig: 70 x 30,               ", "nu: 30 x 5.                   ",
          "Maak het venster groter.      ", "                              "}},
        // Each line stops short of the last column.
        {{12, 2}, {"Het venster ", "Nodig: 70 x "}},
        {{1, 1}, {" "}},
        {{0, 0}, {}},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(melding_te_klein({70, 30}, g.venster), g.rijen) << g.venster.breedte << " x " << g.venster.hoogte;
}
