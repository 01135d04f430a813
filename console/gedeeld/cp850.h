#pragma once

// Code page 850 as a console draws it: one character for every byte, the
// glyphs of the control bytes 0-31 and 127 included. Every console that
// draws a screen buffer itself (the terminal, the browser) draws it with
// this one table.

#include <cstdint>
#include <string_view>

namespace krijt {

// The Unicode character of a byte.
std::uint16_t cp850(unsigned char byte);

// The same character in UTF-8.
struct Utf8 {
    char bytes[4];
    std::uint8_t lengte;
    std::string_view tekst() const { return {bytes, lengte}; }
};
Utf8 cp850_utf8(unsigned char byte);

// Its plain ASCII look-alike, for a terminal that can show nothing more:
// printable, one cell, the same for the bytes 32-126.
char cp850_ascii(unsigned char byte);

// The byte of a typed Unicode character, -1 where code page 850 has none.
int cp850_byte(std::uint32_t teken);

// The first byte of a character in UTF-8: how many bytes follow it (0 for
// ASCII), -1 for a byte no character begins with; and the character's
// bits it holds, to which each byte that follows adds its low six.
int utf8_vervolg(unsigned char eerste);
std::uint32_t utf8_begin(unsigned char eerste);

}  // namespace krijt
