#pragma once

// How each byte of the screen buffer (code page 850) goes to a terminal: in
// UTF-8 where the terminal speaks it, else in the locale's own 8-bit set,
// with blocks and lines from the terminal's line-drawing set (DEC special
// graphics) and a plain ASCII look-alike for what neither holds. Every
// glyph is one cell wide.

#include <cstdint>
#include <string>
#include <string_view>

namespace krijt {

class Tekenset {
public:
    // The character set that G0 must hold for a glyph's bytes to show it.
    enum Stand : std::uint8_t {
        ELK,     // shows the same in either: space, digits, capitals, 8-bit bytes
        ASCII,   // the terminal's ordinary set
        LIJNEN,  // the line-drawing set
    };

    struct Glyph {
        char bytes[4];
        std::uint8_t lengte;
        Stand stand;
        std::string_view tekst() const { return {bytes, lengte}; }
    };

    // UTF-8, the set of nearly every terminal today.
    Tekenset();
    // For a character set as nl_langinfo(CODESET) names it; an unknown one
    // is taken to hold ASCII only. Without lijnen the terminal's
    // line-drawing set is not used: blocks and box lines become their ASCII
    // look-alikes too.
    static Tekenset voor(const char* codeset, bool lijnen = true);

    // What the surroundings say of the terminal. codeset is what
    // nl_langinfo(CODESET) gave, or null where setlocale could not load the
    // locale; the locale variables and TERM as the environment has them,
    // null where unset.
    struct Omgeving {
        const char* codeset = nullptr;
        const char* lc_all = nullptr;
        const char* lc_ctype = nullptr;
        const char* lang = nullptr;
        const char* term = nullptr;
    };
    static Tekenset voor(const Omgeving& omgeving);

    const Glyph& glyph(unsigned char byte) const { return glyphs_[byte]; }
    // The glyph as plain text, where no escape sequence switches to the
    // line-drawing set (a kept screen, a file): blocks and lines as their
    // ASCII look-alikes, everything else as glyph() has it.
    void als_platte_tekst(unsigned char byte, std::string& tekst) const { tekst += platte_glyph(byte).tekst(); }
    Glyph platte_glyph(unsigned char byte) const;
    bool utf8() const { return utf8_; }

private:
    Glyph glyphs_[256] = {};
    bool utf8_ = true;
};

}  // namespace krijt
