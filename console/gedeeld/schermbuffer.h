#pragma once

// A console screen buffer in memory: width x height cells of a byte and an
// attribute, a cursor, a current attribute and a cursor shape. Output is
// processed the way a console processes it, and one thing more: text in
// UTF-8, as an editor on Linux saves a source, shows as it reads there. A
// UTF-8 sequence of a character code page 850 has takes one cell, that
// character's byte; any other bytes keep their code page 850 glyphs (the
// blocks and boxes). The terminal, web and memory consoles keep the screen
// in one of these, and every read-back answers from it; the Windows
// console keeps it in the console itself, in its own code page.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "laag.h"

namespace krijt {

struct Cel {
    char teken = ' ';
    std::uint16_t attribuut = 0x07;

    bool operator==(const Cel& ander) const {
        return teken == ander.teken && attribuut == ander.attribuut;
    }
    bool operator!=(const Cel& ander) const { return !(*this == ander); }
};

// A part of a screen counted from its top left, in cells.
struct Maat {
    int breedte = 0;
    int hoogte = 0;
};

// The part of a screen the user must see: what its content takes, and
// the cursor (at x, y) when it shows.
inline Maat getekend_deel(Maat inhoud, bool cursor_zichtbaar, int cursor_x, int cursor_y) {
    if (!cursor_zichtbaar) return inhoud;
    return {std::max(inhoud.breedte, cursor_x + 1), std::max(inhoud.hoogte, cursor_y + 1)};
}

// Where a window `grootte` cells long starts over the buffer (its first
// row, or its first column) once it has followed the cursor at `cursor`
// from `begin`: it moves only when the cursor leaves it, and only as far
// as brings the cursor back in, as a console window follows its cursor.
// The window of a program that names none it needs (venster_nodig).
inline int volg_cursor(int begin, int cursor, int grootte) {
    if (cursor < begin) return cursor;
    if (grootte > 0 && cursor >= begin + grootte) return cursor - grootte + 1;
    return begin;
}

// A cell no screen holds: what a display that knows nothing of what it
// shows starts from, so that every real cell differs from it.
const Cel ONBEKENDE_CEL{'\0', 0xFFFF};

class Schermbuffer final : public Uitvoer {
public:
    // A classic console starts light grey on black, cursor visible.
    static constexpr std::uint16_t BEGIN_ATTRIBUUT = 0x07;

    Schermbuffer(int breedte, int hoogte);

    bool zet_cursor(int x, int y) override;
    bool zet_attribuut(std::uint16_t attribuut) override;
    bool lees_teken(int x, int y, char& teken) override;
    bool lees_attribuut(int x, int y, std::uint16_t& attribuut) override;
    bool lees_info(Scherminfo& info) override;
    bool vul_teken(char teken, int aantal, int x, int y) override;
    bool vul_attribuut(std::uint16_t attribuut, int aantal, int x, int y) override;
    bool lees_cursorinfo(Cursorinfo& info) override;
    bool zet_cursorinfo(const Cursorinfo& info) override;
    void schrijf(const char* bytes, std::size_t aantal) override;

    int breedte() const { return breedte_; }
    int hoogte() const { return hoogte_; }
    const Cel& cel(int x, int y) const { return cellen_[index(x, y)]; }
    int cursor_x() const { return cursor_x_; }
    int cursor_y() const { return cursor_y_; }
    bool cursor_zichtbaar() const { return cursorinfo_.zichtbaar; }
    // The top-left part of the buffer that holds every byte other than a
    // space: kept as bytes are written, so it may be larger than needed
    // once bytes are blanked again, until the buffer is cleared whole.
    Maat inhoud() const { return {inhoud_breedte_, inhoud_hoogte_}; }
    // What has been drawn: every byte other than a space, and the cursor
    // when it shows. A display shows at least this much.
    Maat getekend() const {
        return getekend_deel(inhoud(), cursorinfo_.zichtbaar, cursor_x_, cursor_y_);
    }
    // The attribute of the last fill over the whole buffer (a clear), the
    // starting attribute before any: the colour of the window's background.
    std::uint16_t achtergrond() const { return achtergrond_; }
    // How often the whole buffer has been cleared.
    std::uint64_t wissingen() const { return wissingen_; }

    // Bytes that reached the buffer through schrijf, for counting draws.
    std::uint64_t geschreven = 0;
    // Grows with every change to cells, cursor or attribute: a screen whose
    // versie has not moved needs no drawing.
    std::uint64_t versie = 0;

private:
    bool binnen(int x, int y) const { return x >= 0 && y >= 0 && x < breedte_ && y < hoogte_; }
    // The rows are kept as a ring: a scroll moves where the first row
    // starts (eerste_), not the cells.
    std::size_t index(int x, int y) const {
        int rij = y + eerste_;
        if (rij >= hoogte_) rij -= hoogte_;
        return static_cast<std::size_t>(rij) * static_cast<std::size_t>(breedte_) + static_cast<std::size_t>(x);
    }
    // A cell by its place in reading order, from (0, 0).
    std::size_t plek(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(breedte_) + static_cast<std::size_t>(x);
    }
    Cel& op(std::size_t plek) {
        const std::size_t breedte = static_cast<std::size_t>(breedte_);
        return cellen_[index(static_cast<int>(plek % breedte), static_cast<int>(plek / breedte))];
    }
    std::size_t weg_te_rollen(const char* bytes, std::size_t aantal) const;
    void rol_alles_weg();
    void zet_teken(char teken);
    void verwerk(char byte);
    bool rond_reeks_af(unsigned char byte);
    void volgende_regel();
    void inhoud_tot(int x, int y);
    bool vulbereik(int aantal, int x, int y, std::size_t& van, std::size_t& tot);

    int breedte_;
    int hoogte_;
    std::vector<Cel> cellen_;
    int eerste_ = 0;  // the row of cellen_ that is the buffer's first
    std::vector<Cel> lege_rij_;
    int cursor_x_ = 0;
    int cursor_y_ = 0;
    std::uint16_t attribuut_ = BEGIN_ATTRIBUUT;
    std::uint16_t achtergrond_ = BEGIN_ATTRIBUUT;
    std::uint64_t wissingen_ = 0;
    Cursorinfo cursorinfo_;
    int inhoud_breedte_ = 0;
    int inhoud_hoogte_ = 0;
    // A UTF-8 sequence being written. Its bytes so far stand in their cells
    // as glyphs, as they would if it never ended; the last byte puts the
    // character in the first cell and the cells after it back as they were.
    struct Reeks {
        std::size_t begin = 0;  // the first cell's place (plek)
        int lengte = 0;         // its bytes so far
        int nog = 0;            // the bytes it still needs; 0: none being written
        std::uint32_t teken = 0;
        Cel onder[3];           // what the bytes after the first wrote over
    } reeks_;
};

}  // namespace krijt
