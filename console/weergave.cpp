#include "weergave.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Code page 850 as a console draws it: the glyphs of the control bytes
// first, then ASCII, then the upper half.
const std::uint16_t CP850[256] = {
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
    // 0xF0 is a soft hyphen, which terminals may draw zero columns wide:
    // a plain hyphen keeps every later cell in its column.
    0x2010, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

std::string utf8(std::uint16_t code) {
    std::string uit;
    if (code < 0x80) {
        uit += static_cast<char>(code);
    } else if (code < 0x800) {
        uit += static_cast<char>(0xC0 | (code >> 6));
        uit += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        uit += static_cast<char>(0xE0 | (code >> 12));
        uit += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (code & 0x3F));
    }
    return uit;
}

const std::array<std::string, 256>& utf8_tabel() {
    static const std::array<std::string, 256> tabel = [] {
        std::array<std::string, 256> t;
        for (int i = 0; i < 256; ++i) t[i] = utf8(CP850[i]);
        return t;
    }();
    return tabel;
}

// The console's colour bits run blue, green, red; the terminal's red, green,
// blue. The 16 palette colours, never the terminal's default ones: the
// player's theme decides each shade, and the window is even on a light
// theme as on a dark one.
int ansi(int kleur) { return ((kleur & 1) << 2) | (kleur & 2) | ((kleur & 4) >> 2); }
int voorgrond_sgr(std::uint16_t a) { return (a & 8 ? 90 : 30) + ansi(a & 7); }
int achtergrond_sgr(std::uint16_t a) { return (a & 0x80 ? 100 : 40) + ansi((a >> 4) & 7); }

// A blank shows only its background.
bool zelfde_uiterlijk(const Cel& a, const Cel& b) {
    if (a.teken != b.teken) return false;
    return a.attribuut == b.attribuut || (a.teken == ' ' && (a.attribuut & 0xF0) == (b.attribuut & 0xF0));
}

// What the terminal shows is not known: no cell looks like it.
const Cel ONBEKEND{'\0', 0xFFFF};

// The notice's colours: a fresh console's light grey on black.
const std::uint16_t MELDING = 0x07;

void getal(std::string& uit, int n) { uit += std::to_string(n); }

std::string csi(int n, char slot) {
    std::string s = "\x1b[";
    if (n != 1) getal(s, n);
    s += slot;
    return s;
}

}  // namespace

const std::string& cp850_utf8(unsigned char byte) { return utf8_tabel()[byte]; }

std::string als_tekst(const Schermbuffer& scherm) {
    std::string tekst;
    for (int y = 0; y < scherm.inhoud_hoogte(); ++y) {
        int van = 0, tot = scherm.breedte();
        while (van < tot && scherm.cel(van, y).teken == ' ') ++van;
        while (tot > van && scherm.cel(tot - 1, y).teken == ' ') --tot;
        if (van == tot) continue;
        for (int x = van; x < tot; ++x) tekst += cp850_utf8(static_cast<unsigned char>(scherm.cel(x, y).teken));
        tekst += '\n';
    }
    return tekst;
}

Weergave::Weergave(int kolommen, int rijen) : kolommen_(kolommen), rijen_(rijen) {}

void Weergave::zet_formaat(int kolommen, int rijen) {
    if (kolommen == kolommen_ && rijen == rijen_) return;
    kolommen_ = kolommen;
    rijen_ = rijen;
    geldig_ = false;
}

// Nothing on the terminal is known any more, not even its colours and its
// cursor: every cell will be written.
void Weergave::begin_opnieuw() {
    getoond_.assign(static_cast<std::size_t>(std::max(kolommen_, 0)) * static_cast<std::size_t>(std::max(rijen_, 0)),
                    ONBEKEND);
    cursor_bekend_ = false;
    aan_de_kant_ = false;
    attr_bekend_ = false;
    geldig_ = true;
}

// The shortest of: nothing, backspaces, relative moves, a carriage return
// with a move, or an absolute position.
void Weergave::ga(int x, int y, std::string& uit) {
    std::string beste = "\x1b[";
    getal(beste, y + 1);
    if (x > 0) {
        beste += ';';
        getal(beste, x + 1);
    }
    beste += 'H';
    if (cursor_bekend_) {
        if (x == cx_ && y == cy_ && !aan_de_kant_) return;
        std::string verticaal;
        if (y > cy_)
            verticaal = y - cy_ <= 3 ? std::string(static_cast<std::size_t>(y - cy_), '\n') : csi(y - cy_, 'B');
        else if (y < cy_)
            verticaal = csi(cy_ - y, 'A');
        if (!aan_de_kant_) {
            std::string horizontaal;
            if (x > cx_)
                horizontaal = csi(x - cx_, 'C');
            else if (x < cx_)
                horizontaal = cx_ - x <= 4 ? std::string(static_cast<std::size_t>(cx_ - x), '\b') : csi(cx_ - x, 'D');
            if (verticaal.size() + horizontaal.size() < beste.size()) beste = verticaal + horizontaal;
        }
        std::string vanaf_begin = "\r" + verticaal + (x > 0 ? csi(x, 'C') : std::string());
        if (vanaf_begin.size() < beste.size()) beste = vanaf_begin;
    }
    uit += beste;
    cx_ = x;
    cy_ = y;
    cursor_bekend_ = true;
    aan_de_kant_ = false;
}

// Sends only the colours that change; the first time all of it, after a
// reset of whatever the terminal had set before (bold, underline, ...).
void Weergave::kleur(std::uint16_t a, std::string& uit) {
    if (attr_bekend_ && attr_ == a) return;
    const bool voor = !attr_bekend_ || voorgrond_sgr(attr_) != voorgrond_sgr(a);
    const bool achter = !attr_bekend_ || achtergrond_sgr(attr_) != achtergrond_sgr(a);
    uit += attr_bekend_ ? "\x1b[" : "\x1b[0;";
    if (voor) getal(uit, voorgrond_sgr(a));
    if (voor && achter) uit += ';';
    if (achter) getal(uit, achtergrond_sgr(a));
    uit += 'm';
    attr_ = a;
    attr_bekend_ = true;
}

// Brings one cell of the terminal in line.
void Weergave::zet(int x, int y, const Cel& nieuw, std::string& uit) {
    Cel& oud = getoond_[static_cast<std::size_t>(y) * static_cast<std::size_t>(kolommen_) + static_cast<std::size_t>(x)];
    if (zelfde_uiterlijk(oud, nieuw)) return;
    ga(x, y, uit);
    if (nieuw.teken != ' ' || !attr_bekend_ || (attr_ & 0xF0) != (nieuw.attribuut & 0xF0)) kleur(nieuw.attribuut, uit);
    uit += cp850_utf8(static_cast<unsigned char>(nieuw.teken));
    oud = nieuw;
    if (cx_ + 1 < kolommen_)
        ++cx_;
    else
        aan_de_kant_ = true;
}

void Weergave::toon_melding(int nodig_breed, int nodig_hoog, std::string& uit) {
    const std::string regels[] = {
        "Het venster is te klein.",
        "Nodig: " + std::to_string(nodig_breed) + " x " + std::to_string(nodig_hoog) + ",",
        "nu: " + std::to_string(kolommen_) + " x " + std::to_string(rijen_) + ".",
        "Maak het venster groter.",
    };
    for (int y = 0; y < rijen_; ++y)
        for (int x = 0; x < kolommen_; ++x) {
            const std::string regel = y < 4 ? regels[y].substr(0, static_cast<std::size_t>(std::max(kolommen_ - 1, 0))) : "";
            zet(x, y, {x < static_cast<int>(regel.size()) ? regel[static_cast<std::size_t>(x)] : ' ', MELDING}, uit);
        }
    melding_ = true;
}

void Weergave::teken(const Schermbuffer& scherm, std::string& uit) {
    // How much of the buffer holds something to see: every non-blank byte,
    // and the cursor when it shows.
    int nodig_breed = scherm.inhoud_breedte(), nodig_hoog = scherm.inhoud_hoogte();
    if (scherm.cursor_zichtbaar()) {
        nodig_breed = std::max(nodig_breed, scherm.cursor_x() + 1);
        nodig_hoog = std::max(nodig_hoog, scherm.cursor_y() + 1);
    }
    parkeer_rij_ = std::min(nodig_hoog, std::max(rijen_ - 1, 0));
    parkeer_kolom_ = 0;

    // A clear of the whole buffer repaints the whole window, as a console
    // does: a terminal may have drawn a glyph a pixel beyond its cell (xterm
    // does with shade blocks), and only writing the cell beside it again
    // wipes that away.
    if (scherm.wissingen() != wissingen_) {
        wissingen_ = scherm.wissingen();
        vergeet();
    }
    if (!geldig_) begin_opnieuw();
    if (kolommen_ < nodig_breed || rijen_ < nodig_hoog) {
        toon_melding(nodig_breed, nodig_hoog, uit);  // only its changes go out
        return;
    }
    melding_ = false;

    const bool verberg = !scherm.cursor_zichtbaar();
    if (verberg && zichtbaar_ != 0) {
        uit += "\x1b[?25l";
        zichtbaar_ = 0;
    }

    // Beyond the buffer, the window shows blanks in the colour of the last
    // clear, as a console window's background would.
    const Cel leeg{' ', scherm.achtergrond()};
    const int breed = std::min(kolommen_, scherm.breedte());
    for (int y = 0; y < rijen_; ++y) {
        const Cel* getoond = &getoond_[static_cast<std::size_t>(y) * static_cast<std::size_t>(kolommen_)];
        const Cel* rij = y < scherm.hoogte() ? &scherm.cel(0, y) : nullptr;
        for (int x = 0; x < kolommen_; ++x) {
            const Cel& nieuw = rij && x < breed ? rij[x] : leeg;
            if (getoond[x] != nieuw) zet(x, y, nieuw, uit);  // most cells: nothing to do
        }
    }

    if (!verberg) {
        parkeer_rij_ = scherm.cursor_y();
        parkeer_kolom_ = scherm.cursor_x();
        ga(scherm.cursor_x(), scherm.cursor_y(), uit);
        if (zichtbaar_ != 1) {
            uit += "\x1b[?25h";
            zichtbaar_ = 1;
        }
    }
}
