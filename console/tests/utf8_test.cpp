// Text in UTF-8 on a console that keeps its screen itself (the terminal,
// the page, the memory console): a character code page 850 has takes one
// cell and reads back as its byte; other bytes keep their glyphs. The
// Windows console keeps its own code page, and is not held to this.

#include <iostream>
#include <string>

#include "console.h"
#include "proefconsole.h"

namespace {

std::string rij(int y, int breedte) {
    std::string uit;
    for (const Cel& cel : proef_rij(y, breedte)) uit += cel.teken;
    return uit;
}

}  // namespace

using Utf8 = ProefConsole;

TEST_F(Utf8, TekensVanDeCodetabelNemenEenCel) {
    struct Geval {
        const char* geschreven;
        std::string gelezen;  // code page 850
    };
    for (const Geval& g : {
             Geval{"\xC3\x89\xC3\xA9n caf\xC3\xA9, ge\xC3\xABindigd", "\x90\x82n caf\x82, ge\x89indigd"},
             Geval{"\xC3\xAF\xC3\xBC \xE2\x94\x80\xE2\x96\x93", "\x8B\x81 \xC4\xB2"},  // ï ü, a box's line, a block
             // Bytes that are no such sequence keep their glyphs: the game's
             // blocks and figure, a lead byte without its rest, a character
             // the code page lacks (€), a sequence longer than it needs.
             Geval{"\xB2\xB2\xCF \xCF\x9B \xC3x \xE2\x82\xAC \xC0\xA9", "\xB2\xB2\xCF \xCF\x9B \xC3x \xE2\x82\xAC \xC0\xA9"},
         }) {
        proef_begin();
        std::cout << g.geschreven;
        ga_naar(0, 1);
        EXPECT_EQ(rij(0, static_cast<int>(g.gelezen.size())), g.gelezen) << g.geschreven;
        for (std::size_t x = 0; x < g.gelezen.size(); ++x)
            EXPECT_EQ(get_karakter(static_cast<int>(x), 0), g.gelezen[x]) << g.geschreven << " x " << x;
    }
}

// A sequence split over two writes is one character; a lead byte that is
// written last stands as itself once the cursor moves, or a cell is read.
TEST_F(Utf8, EenReeksOverTweeSchrijfopdrachten) {
    std::cout << "caf\xC3";
    std::cout << "\xA9";
    std::cout << "\xC3";
    EXPECT_EQ(get_karakter(4, 0), '\xC3');
    EXPECT_EQ(get_karakter(3, 0), '\x82');
    EXPECT_EQ(proef_cursor(), Punt(5, 0));
}
