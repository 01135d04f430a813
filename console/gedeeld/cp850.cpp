#include "cp850.h"

namespace krijt {

namespace {

// Code page 850 as a console draws it: the glyphs of the control bytes
// first, then ASCII, then the upper half.
constexpr std::uint16_t TABEL[256] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    // 0xF0 is a soft hyphen, which terminals and browsers may draw zero
    // columns wide: a plain hyphen keeps every later cell in its column.
    0x2010, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// Tables that a destructor may still read at exit (the terminal's, which
// leaves the last screen behind as text) must have no destructor of their
// own: plain constant arrays, made when the program is compiled.
struct Utf8Tabel {
    Utf8 tekens[256];
};

constexpr Utf8 utf8(std::uint16_t code) {
    Utf8 uit{};
    if (code < 0x80) {
        uit.bytes[0] = static_cast<char>(code);
        uit.lengte = 1;
    } else if (code < 0x800) {
        uit.bytes[0] = static_cast<char>(0xC0 | (code >> 6));
        uit.bytes[1] = static_cast<char>(0x80 | (code & 0x3F));
        uit.lengte = 2;
    } else {
        uit.bytes[0] = static_cast<char>(0xE0 | (code >> 12));
        uit.bytes[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        uit.bytes[2] = static_cast<char>(0x80 | (code & 0x3F));
        uit.lengte = 3;
    }
    return uit;
}

constexpr Utf8Tabel maak_utf8_tabel() {
    Utf8Tabel t{};
    for (int i = 0; i < 256; ++i) t.tekens[i] = utf8(TABEL[i]);
    return t;
}
constexpr Utf8Tabel UTF8 = maak_utf8_tabel();

// What a terminal that knows nothing beyond ASCII shows for each byte: the
// glyph's plain look-alike. Letters lose their accents, arrows and
// triangles point with < > ^ v, lines and corners are - | +, blocks #.
constexpr char ASCII[257] =
    " @@****o#o#*+***"      // 00: smileys, suits, bullets, signs, notes, sun
    "><|!PS-|^v><L-^v"      // 10: triangles, arrows, pilcrow, section, bar, angle
    " !\"#$%&'()*+,-./"     // 20
    "0123456789:;<=>?"      // 30
    "@ABCDEFGHIJKLMNO"      // 40
    "PQRSTUVWXYZ[\\]^_"     // 50
    "`abcdefghijklmno"      // 60
    "pqrstuvwxyz{|}~^"      // 70: and the house
    "CueaaaaceeeiiiAA"      // 80
    "EaAooouuyOUoLOxf"      // 90
    "aiounNao?r-%%!<>"      // A0
    "###||AAAc||++cY+"      // B0
    "++++-+aA+++++=+*"      // C0: the currency sign ¤, last
    "dDEEEiIII++##|I#"      // D0
    "OBOOoOupPUUUyY-'"      // E0
    "-+=%PS/,o\".132# ";     // F0

}  // namespace

std::uint16_t cp850(unsigned char byte) { return TABEL[byte]; }

Utf8 cp850_utf8(unsigned char byte) { return UTF8.tekens[byte]; }

char cp850_ascii(unsigned char byte) { return ASCII[byte]; }

int utf8_vervolg(unsigned char eerste) {
    if (eerste < 0x80) return 0;
    if (eerste < 0xC2 || eerste > 0xF4) return -1;  // a byte that follows, or one UTF-8 never has first
    return eerste >= 0xF0 ? 3 : eerste >= 0xE0 ? 2 : 1;
}

std::uint32_t utf8_begin(unsigned char eerste) {
    const int vervolg = utf8_vervolg(eerste);
    return vervolg > 0 ? eerste & (0x3Fu >> vervolg) : eerste;
}

// ASCII is itself; past it the table is searched from 0x80, so that a
// character typed is a letter or sign of the upper half, never the glyph
// a control byte is drawn with.
int cp850_byte(std::uint32_t teken) {
    if (teken < 0x80) return static_cast<int>(teken);
    for (int byte = 0x80; byte < 256; ++byte)
        if (TABEL[byte] == teken) return byte;
    return -1;
}

}  // namespace krijt
