#pragma once

// Code page 850 as a console draws it: one character for every byte, the
// glyphs of the control bytes 0-31 and 127 included. Every console that
// draws a screen buffer itself (the terminal, the browser) draws it with
// this one table.

#include <cstdint>
#include <string>

// The Unicode character of a byte.
std::uint16_t cp850(unsigned char byte);

// The same character in UTF-8.
const std::string& cp850_utf8(unsigned char byte);
