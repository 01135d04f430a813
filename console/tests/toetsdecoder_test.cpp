/*
 * Feeds raw terminal bytes to the key decoder and checks which keys and characters come out, and
 * when. The table tests go through decodeer, which plays the pieces against a made-up clock, and
 * then compare one half of each result: the key codes or the typed characters. The last two tests
 * drive a decoder directly, because they need exact times around the wait for a lone Escape. No
 * real clock is read, so the outcome does not depend on the machine's speed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console.h"
#include "toetsdecoder.h"

using namespace krijt;

namespace {

// Feeds the pieces one after another, each delay ms after the previous,
// then lets time run out.
std::vector<Toets> decodeer(const std::vector<std::string>& stukken, int tussen = 0) {
    Toetsdecoder decoder;
    std::vector<Toets> toetsen;
    // An arbitrary start: the decoder gets its time solely from the caller, in milliseconds, so a
    // delay is just a larger number.
    int nu = 1000;
    for (const std::string& stuk : stukken) {
        // Time is reported before the new bytes go in, so that a wait already over ends first.
        // With a gap of 80, the Escape fed at 1000 comes out at 1080, before "[A" could join it as
        // an arrow.
        decoder.tik(nu, toetsen);
        decoder.voed(stuk.data(), stuk.size(), nu, toetsen);
        nu += tussen;
    }
    // Without this last tick an Escape at the very end would stay pending, since no later byte
    // settles it.
    decoder.tik(nu + Toetsdecoder::WACHTTIJD_ESC, toetsen);
    return toetsen;
}

// The key codes among them: characters without a key of their own left out.
std::vector<int> codes(const std::vector<Toets>& toetsen) {
    std::vector<int> uit;
    for (const Toets& t : toetsen)
        if (t.code != 0) uit.push_back(t.code);
    return uit;
}

// The characters typed among them.
std::string tekens(const std::vector<Toets>& toetsen) {
    std::string uit;
    for (const Toets& t : toetsen)
        if (t.teken != 0) uit += t.teken;
    return uit;
}

struct Geval {
    const char* naam;
    std::vector<std::string> stukken;
    std::vector<int> toetsen;
    // Milliseconds between pieces; 0 delivers them all at the same moment. A gap of 10 keeps a
    // split sequence together, 80 breaks it.
    int tussen = 0;
};

}  // namespace

TEST(Toetsdecoder, Tabel) {
    // Letters are expected as upper-case key codes, whatever was typed. A lone Escape that times
    // out is a key, but a sequence begun and never finished yields nothing: after "\x1b[1;" and 80
    // ms, the 'A' is a plain letter. An overlong sequence is swallowed up to and including its
    // final byte, so of "Ax" just the x remains.
    const Geval gevallen[] = {
        {"pijlen CSI", {"\x1b[A\x1b[B\x1b[C\x1b[D"}, {TOETS_OP, TOETS_NEER, TOETS_RECHTS, TOETS_LINKS}},
        {"pijlen SS3", {"\x1bOA\x1bOB\x1bOC\x1bOD"}, {TOETS_OP, TOETS_NEER, TOETS_RECHTS, TOETS_LINKS}},
        {"pijl met Ctrl", {"\x1b[1;5C"}, {TOETS_RECHTS}},
        {"losse escape", {"\x1b"}, {TOETS_ESCAPE}},
        {"twee keer escape", {"\x1b\x1b"}, {TOETS_ESCAPE, TOETS_ESCAPE}},
        {"escape en dan een pijl", {"\x1b\x1b[A"}, {TOETS_ESCAPE, TOETS_OP}},
        {"escape los van wat volgt", {"\x1b", "[A"}, {TOETS_ESCAPE, 'A'}, 80},
        {"gesplitste reeks", {"\x1b", "[", "A"}, {TOETS_OP}, 10},
        {"spatie enter tab backspace", {" \r\n\t\x7f\x08"},
         {TOETS_SPATIE, TOETS_ENTER, TOETS_ENTER, TOETS_TAB, TOETS_BACKSPACE, TOETS_BACKSPACE}},
        {"letters en cijfers", {"aZ09"}, {'A', 'Z', '0', '9'}},
        {"Ctrl met letter", {"\x01"}, {'A'}},
        {"Ctrl+L tekent opnieuw", {"a\x0c\x1b\x0c"}, {'A', Toetsdecoder::OPNIEUW_TEKENEN, TOETS_ESCAPE,
                                                        Toetsdecoder::OPNIEUW_TEKENEN}},
        // No Alt: Escape and then the key, typed fast or in one write.
        {"escape en dan een letter", {"\x1bq"}, {TOETS_ESCAPE, 'Q'}},
        {"escape en dan enter", {"\x1b\r"}, {TOETS_ESCAPE, TOETS_ENTER}},
        {"escape en dan spatie", {"\x1b "}, {TOETS_ESCAPE, TOETS_SPATIE}},
        {"F1-F5 van de Linux-console", {"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E"},
         {TOETS_F1, TOETS_F2, TOETS_F3, TOETS_F4, TOETS_F5}},
        {"Linux-console, gesplitst", {"\x1b[", "[", "E"}, {TOETS_F5}, 10},
        {"bewerktoetsen", {"\x1b[2~\x1b[3~\x1b[H\x1b[F\x1b[1~\x1b[4~\x1b[5~\x1b[6~"},
         {TOETS_INSERT, TOETS_DELETE, TOETS_HOME, TOETS_END, TOETS_HOME, TOETS_END, TOETS_PAGE_UP, TOETS_PAGE_DOWN}},
        {"F1-F4", {"\x1bOP\x1bOQ\x1bOR\x1bOS"}, {TOETS_F1, TOETS_F2, TOETS_F3, TOETS_F4}},
        {"F5-F12", {"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~"},
         {TOETS_F5, TOETS_F6, TOETS_F7, TOETS_F8, TOETS_F9, TOETS_F10, TOETS_F11, TOETS_F12}},
        {"onbekende reeksen vallen weg", {"\x1b[99~\x1b[?1;2c\x1b[12;40R\x1b[I\x1b[<0;3;4M\x1bOx"}, {}},
        {"te lange reeks valt heel weg", {"\x1b[" + std::string(500, '1') + "Ax"}, {'X'}},
        {"afgebroken reeks", {"\x1b[12\r"}, {TOETS_ENTER}},
        {"UTF-8 tekst", {"\xc3\xa9" "a\xe2\x86\x92" "b\xf0\x9f\x98\x80"}, {'A', 'B'}},
        {"losse hoge bytes", {"\x80\xff\xc0" "c"}, {'C'}},
        {"leestekens", {".,;-"}, {}},
        {"onafgemaakte reeks verloopt", {"\x1b[1;", "A"}, {'A'}, 80},
    };
    // Each row gets a fresh decoder, so a sequence left open in one cannot reach the next.
    for (const Geval& g : gevallen) EXPECT_EQ(codes(decodeer(g.stukken, g.tussen)), g.toetsen) << g.naam;
}

// What a typed line reads: case, digits, punctuation and spaces as typed,
// the line's own keys as their control characters, and characters beyond
// ASCII in code page 850 where it has them.
TEST(Toetsdecoder, Tekens) {
    const struct {
        const char* naam;
        std::string bytes;
        std::string tekens;
    } gevallen[] = {
        {"hoofdletters, cijfers, leestekens", "Jan, 12 jaar!?", "Jan, 12 jaar!?"},
        {"enter, backspace, tab", "a\r\x7f\x08\t\n", "a\r\b\b\t\r"},
        {"Ctrl+D en escape", "\x04\x1b\x1b", "\x04\x1b\x1b"},
        {"pijlen typen niets", "\x1b[A\x1bOB", ""},
        {"e-acute, e-trema, u-umlaut", "\xc3\xa9\xc3\xab\xc3\xbc", "\x82\x89\x81"},
        {"buiten code page 850 niets", "\xe2\x82\xac\xf0\x9f\x98\x80x", "x"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(tekens(decodeer({g.bytes})), g.tekens) << g.naam;
    // A character with no key of its own comes as key 0.
    EXPECT_EQ(decodeer({"!"}), (std::vector<Toets>{{0, '!'}}));
}

TEST(Toetsdecoder, LosseEscapeWachtOpDeTijd) {
    Toetsdecoder decoder;
    std::vector<Toets> toetsen;
    decoder.voed("\x1b", 1, 100, toetsen);
    EXPECT_EQ(decoder.wachttijd(100), Toetsdecoder::WACHTTIJD_ESC);
    // One millisecond short of the limit nothing may come out yet; at exactly the limit the Escape
    // must.
    decoder.tik(100 + Toetsdecoder::WACHTTIJD_ESC - 1, toetsen);
    EXPECT_TRUE(toetsen.empty());
    decoder.tik(100 + Toetsdecoder::WACHTTIJD_ESC, toetsen);
    EXPECT_EQ(codes(toetsen), std::vector<int>{TOETS_ESCAPE});
    // With nothing pending there is no time to wait for, which is reported as -1 rather than 0.
    EXPECT_EQ(decoder.wachttijd(500), -1);
}

// The int clock jumps from its highest to its lowest value during the wait: 10 ms to the top, 1
// over it, then 20 or 40 more. The elapsed time therefore can't come from a plain int subtraction,
// which would overflow. These numbers also hold WACHTTIJD_ESC between 32 and 51.
TEST(Toetsdecoder, EscapeOverDeOmslagVanDeKlok) {
    Toetsdecoder decoder;
    std::vector<Toets> toetsen;
    decoder.voed("\x1b", 1, 2147483647 - 10, toetsen);
    decoder.tik(-2147483647 - 1 + 20, toetsen);  // 31 ms later, past the wrap
    EXPECT_TRUE(toetsen.empty());
    decoder.tik(-2147483647 - 1 + 40, toetsen);  // 51 ms later
    EXPECT_EQ(codes(toetsen), std::vector<int>{TOETS_ESCAPE});
}
