#pragma once

// How each byte of the screen buffer (code page 850) goes to a terminal: in
// UTF-8 where the terminal speaks it, else in the locale's own 8-bit set,
// with blocks and lines from the terminal's line-drawing set (DEC special
// graphics) and a plain ASCII look-alike for what neither holds. Every
// glyph is one cell wide.

#include <cstdint>
#include <string_view>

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
    // is taken to hold ASCII only.
    static Tekenset voor(const char* codeset);

    const Glyph& glyph(unsigned char byte) const { return glyphs_[byte]; }
    bool utf8() const { return utf8_; }

private:
    Glyph glyphs_[256] = {};
    bool utf8_ = true;
};
