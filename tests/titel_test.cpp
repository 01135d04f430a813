/*
 * Pins down which terminal names count as having a title stack, and the exact bytes that save the
 * old title and set a new one.
 */
#include <gtest/gtest.h>

#include "titel.h"

TEST(Titel, AlleenWaarDeTerminalHemTeruggeeft) {
    const struct {
        const char* term;
        bool stapel;
    } gevallen[] = {
        {"xterm", true},        {"xterm-256color", true}, {"xterm-kitty", true}, {"tmux-256color", true},
        {"linux", false},       {"screen", false},        {"dumb", false},       {"vt100", false},
        {"", false},            {nullptr, false},         {"rxvt-xterm", false},
    };
    for (const auto& g : gevallen) EXPECT_EQ(houdt_titelstapel(g.term), g.stapel) << (g.term ? g.term : "(geen)");
}

// The literals are split because a hex escape would swallow a following b, c, d or e.
TEST(Titel, BewaartEnZet) {
    EXPECT_EQ(titel_zetten("Ventje"), "\x1b[22;0t\x1b]0;Ventje\x07");
    // A control character would end the title early or start a sequence.
    EXPECT_EQ(titel_zetten("a\x07" "b\x1b" "c\x7f" "d\x9c" "e"), "\x1b[22;0t\x1b]0;abcd\x9c" "e\x07");
}
