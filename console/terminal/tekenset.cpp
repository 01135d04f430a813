#include "tekenset.h"

#include <iconv.h>

#include <cctype>
#include <cstring>
#include <string>

#include "cp850.h"
#include "tekst.h"

namespace krijt {

namespace {

// The blocks and the box lines, as the line-drawing set has them: shades
// and blocks become its checkerboard, double lines single ones.
char lijnteken(std::uint16_t code) {
    switch (code) {
    case 0x2591: case 0x2592: case 0x2593: case 0x2588: case 0x2584: case 0x2580: return 'a';
    case 0x2502: case 0x2551: return 'x';
    case 0x2500: case 0x2550: return 'q';
    case 0x250C: case 0x2554: return 'l';
    case 0x2510: case 0x2557: return 'k';
    case 0x2514: case 0x255A: return 'm';
    case 0x2518: case 0x255D: return 'j';
    case 0x251C: case 0x2560: return 't';
    case 0x2524: case 0x2563: return 'u';
    case 0x252C: case 0x2566: return 'w';
    case 0x2534: case 0x2569: return 'v';
    case 0x253C: case 0x256C: return 'n';
    default: return 0;
    }
}

// UTF-8 under any of its spellings: "UTF-8", "utf8".
bool is_utf8(std::string_view codeset) {
    std::string naam;
    for (char c : codeset)
        if (c != '-' && c != '_') naam += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return naam == "utf8";
}

// A locale's name that says UTF-8: "en_US.UTF-8", "C.utf8",
// "nl_NL.UTF-8@euro", or the set's name alone, as macOS sets LC_CTYPE.
bool noemt_utf8(std::string_view naam) {
    naam = naam.substr(0, naam.find('@'));
    const std::size_t punt = naam.rfind('.');
    return is_utf8(punt == std::string_view::npos ? naam : naam.substr(punt + 1));
}

Tekenset::Glyph gewoon(char byte) {
    const bool anders_in_lijnen = byte >= 0x5F && byte <= 0x7E;  // what the line-drawing set replaces
    return {{byte}, 1, anders_in_lijnen ? Tekenset::ASCII : Tekenset::ELK};
}

}  // namespace

Tekenset::Tekenset() {
    for (int b = 0; b < 256; ++b) {
        const Utf8 teken = cp850_utf8(static_cast<unsigned char>(b));
        Glyph& g = glyphs_[b];
        std::memcpy(g.bytes, teken.bytes, sizeof g.bytes);
        g.lengte = teken.lengte;
        g.stand = ELK;
    }
}

Tekenset Tekenset::voor(const char* codeset, bool lijnen) {
    Tekenset set;
    if (codeset && is_utf8(codeset)) return set;
    set.utf8_ = false;
    // The locale's own set, asked of iconv: sets that look alike differ in
    // places (ISO-8859-1 has the currency sign at 0xA4, ISO-8859-15 the euro).
    const iconv_t naar = iconv_open(codeset && *codeset ? codeset : "ASCII", "UTF-8");
    for (int b = 0; b < 256; ++b) {
        Glyph& g = set.glyphs_[b];
        const std::uint16_t code = cp850(static_cast<unsigned char>(b));
        if (code >= 0x20 && code < 0x7F) {
            g = gewoon(static_cast<char>(code));
            continue;
        }
        if (const char lijn = lijnen ? lijnteken(code) : 0) {
            g = {{lijn}, 1, LIJNEN};
            continue;
        }
        g = gewoon(cp850_ascii(static_cast<unsigned char>(b)));
        if (naar == reinterpret_cast<iconv_t>(-1)) continue;
        const Utf8 teken = cp850_utf8(static_cast<unsigned char>(b));
        char in[4], uit[8];
        std::memcpy(in, teken.bytes, sizeof in);
        char* van = in;
        char* naar_buf = uit;
        std::size_t in_over = teken.lengte, uit_over = sizeof uit;
        iconv(naar, nullptr, nullptr, nullptr, nullptr);
        const bool gelukt = iconv(naar, &van, &in_over, &naar_buf, &uit_over) != static_cast<std::size_t>(-1) &&
                            in_over == 0;
        // Only one byte is surely one cell: a set of more bytes a character
        // may draw it twice as wide.
        const unsigned char byte = static_cast<unsigned char>(uit[0]);
        if (gelukt && sizeof uit - uit_over == 1 && byte >= 0xA0) g = {{uit[0]}, 1, ELK};
    }
    if (naar != reinterpret_cast<iconv_t>(-1)) iconv_close(naar);
    return set;
}

Tekenset::Glyph Tekenset::platte_glyph(unsigned char byte) const {
    if (glyphs_[byte].stand != LIJNEN) return glyphs_[byte];
    return Glyph{{cp850_ascii(byte)}, 1, ASCII};
}

Tekenset Tekenset::voor(const Omgeving& omgeving) {
    const char* codeset = omgeving.codeset;
    if (!codeset) {
        // The locale is not on this system (a LANG sent along by ssh, a
        // static command without the system's locale files): its name
        // still says what the terminal speaks, the first one set as the
        // locale rules order them. UTF-8 or nothing: an 8-bit set cannot be
        // converted to without the locale's own tables.
        const char* naam = nullptr;
        for (const char* v : {omgeving.lc_all, omgeving.lc_ctype, omgeving.lang})
            if (v && *v) {
                naam = v;
                break;
            }
        codeset = naam && noemt_utf8(naam) ? "UTF-8" : "ASCII";
    }
    // The Linux console ignores the switch to its line-drawing set while it
    // is in UTF-8 mode, as it is after boot; it would show a letter for
    // every wall. Outside a UTF-8 locale there is no telling its mode, so
    // it gets the ASCII look-alikes.
    const char* term = omgeving.term;
    const bool linux_console =
        term && (std::strcmp(term, "linux") == 0 || begint_met(term, "linux-"));
    return voor(codeset, !linux_console);
}

}  // namespace krijt
