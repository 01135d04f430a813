#include <gtest/gtest.h>

#include "titel.h"

using namespace krijt;

TEST(Titel, AlleenWaarDeTerminalHemTeruggeeft) {
    const char* konsole = "221203";
    const struct {
        TitelOmgeving omgeving;
        bool stapel;
    } gevallen[] = {
        // xterm and what answers to its name: VTE terminals, kitty.
        {{"xterm"}, true},
        {{"xterm-256color"}, true},
        {{"xterm-kitty"}, true},
        {{"tmux-256color"}, true},
        {{"alacritty"}, true},
        {{"alacritty-direct"}, true},
        // Konsole says who it is, and keeps no stack.
        {{"xterm-256color", konsole}, false},
        {{"xterm-256color", ""}, false},
        // Started from Konsole, the variable stays, but another terminal speaks.
        {{"tmux-256color", konsole}, true},
        {{"alacritty", konsole}, true},
        {{"konsole-256color", konsole}, false},
        // Unknown, or known to keep no stack.
        {{"linux"}, false},
        {{"screen"}, false},
        {{"screen", konsole}, false},
        {{"dumb"}, false},
        {{"vt100"}, false},
        {{""}, false},
        {{nullptr}, false},
        {{nullptr, konsole}, false},
        {{"rxvt-xterm"}, false},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(houdt_titelstapel(g.omgeving), g.stapel)
            << (g.omgeving.term ? g.omgeving.term : "(geen TERM)") << (g.omgeving.konsole_versie ? ", Konsole" : "");
}

TEST(Titel, BewaartEnZet) {
    EXPECT_EQ(titel_zetten("Ventje"), "\x1b[22;0t\x1b]0;Ventje\x07");
    // A control character would end the title early or start a sequence.
    EXPECT_EQ(titel_zetten("a\x07" "b\x1b" "c\x7f" "d\x9c" "e"), "\x1b[22;0t\x1b]0;abcd\x9c" "e\x07");
}
