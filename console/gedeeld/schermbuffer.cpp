#include "schermbuffer.h"

#include <algorithm>

#include "cp850.h"

namespace krijt {

Schermbuffer::Schermbuffer(int breedte, int hoogte)
    : breedte_(std::max(breedte, 1)),
      hoogte_(std::max(hoogte, 1)),
      cellen_(static_cast<std::size_t>(breedte_) * static_cast<std::size_t>(hoogte_)) {}

bool Schermbuffer::zet_cursor(int x, int y) {
    if (!binnen(x, y)) return false;
    ++versie;
    reeks_.nog = 0;
    cursor_x_ = x;
    cursor_y_ = y;
    return true;
}

bool Schermbuffer::zet_attribuut(std::uint16_t attribuut) {
    ++versie;
    attribuut_ = attribuut;
    return true;
}

bool Schermbuffer::lees_teken(int x, int y, char& teken) {
    if (!binnen(x, y)) return false;
    teken = cel(x, y).teken;
    return true;
}

bool Schermbuffer::lees_attribuut(int x, int y, std::uint16_t& attribuut) {
    if (!binnen(x, y)) return false;
    attribuut = cel(x, y).attribuut;
    return true;
}

bool Schermbuffer::lees_info(Scherminfo& info) {
    info.breedte = breedte_;
    info.hoogte = hoogte_;
    info.cursor_x = cursor_x_;
    info.cursor_y = cursor_y_;
    info.attribuut = attribuut_;
    return true;
}

// A fill runs on from (x, y) in reading order and stops at the buffer's end.
bool Schermbuffer::vul_teken(char teken, int aantal, int x, int y) {
    std::size_t van, tot;
    if (!vulbereik(aantal, x, y, van, tot)) return false;
    for (std::size_t i = van; i < tot; ++i) op(i).teken = teken;
    if (tot == van) return true;
    if (teken != ' ') {
        const int laatste_rij = static_cast<int>((tot - 1) / static_cast<std::size_t>(breedte_));
        inhoud_tot(laatste_rij > y ? breedte_ - 1 : static_cast<int>((tot - 1) % static_cast<std::size_t>(breedte_)),
                   laatste_rij);
    } else if (van == 0 && tot == cellen_.size()) {
        inhoud_breedte_ = inhoud_hoogte_ = 0;
    }
    return true;
}

bool Schermbuffer::vul_attribuut(std::uint16_t attribuut, int aantal, int x, int y) {
    std::size_t van, tot;
    if (!vulbereik(aantal, x, y, van, tot)) return false;
    for (std::size_t i = van; i < tot; ++i) op(i).attribuut = attribuut;
    if (van == 0 && tot == cellen_.size()) {
        achtergrond_ = attribuut;
        ++wissingen_;
    }
    return true;
}

bool Schermbuffer::vulbereik(int aantal, int x, int y, std::size_t& van, std::size_t& tot) {
    if (!binnen(x, y)) return false;
    ++versie;
    reeks_.nog = 0;
    van = plek(x, y);
    tot = std::min(cellen_.size(), van + static_cast<std::size_t>(std::max(aantal, 0)));
    return true;
}

bool Schermbuffer::lees_cursorinfo(Cursorinfo& info) {
    info = cursorinfo_;
    return true;
}

bool Schermbuffer::zet_cursorinfo(const Cursorinfo& info) {
    if (info.grootte < 1 || info.grootte > 100) return false;
    ++versie;
    cursorinfo_ = info;
    return true;
}

void Schermbuffer::schrijf(const char* bytes, std::size_t aantal) {
    ++versie;
    geschreven += aantal;
    // Of many lines at once only the last ones stay: the rest is written
    // and scrolled away again, and need not be written at all.
    if (const std::size_t weg = weg_te_rollen(bytes, aantal)) {
        rol_alles_weg();
        bytes += weg;
        aantal -= weg;
    }
    const auto gewoon = [](unsigned char byte) { return byte >= 0x20 && byte < 0x7F; };
    for (std::size_t i = 0; i < aantal; ++i) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        if (reeks_.nog == 0 && gewoon(byte)) {
            // Most text: printable ASCII, as far as it goes on this row, in
            // one go.
            Cel* rij = &cellen_[index(0, cursor_y_)];
            int laatste = -1;
            for (; i < aantal && cursor_x_ < breedte_ && gewoon(static_cast<unsigned char>(bytes[i])); ++i) {
                rij[cursor_x_] = Cel{bytes[i], attribuut_};
                if (bytes[i] != ' ') laatste = cursor_x_;
                ++cursor_x_;
            }
            if (laatste >= 0) inhoud_tot(laatste, cursor_y_);
            if (cursor_x_ == breedte_) volgende_regel();
            --i;
            continue;
        }
        if (rond_reeks_af(byte)) continue;
        if (utf8_vervolg(byte) > 0) reeks_ = {plek(cursor_x_, cursor_y_), 1, utf8_vervolg(byte), utf8_begin(byte), {}};
        verwerk(static_cast<char>(byte));
    }
}

// How many of these bytes leave nothing in the buffer once all are
// written: those up to a line end that the cursor reaches on the last
// row, where it scrolls, and after which hoogte_ - 1 more follow, each
// of which scrolls as well, so that every row left was begun after it.
// 0 where the bytes hold too few line ends for that.
std::size_t Schermbuffer::weg_te_rollen(const char* bytes, std::size_t aantal) const {
    // Fewer bytes than rows hold too few line ends: a tick's few bytes
    // are not looked through.
    if (aantal < static_cast<std::size_t>(hoogte_)) return 0;
    // From the end: the line end with hoogte_ - 1 after it.
    std::size_t hier = aantal;
    for (int na = 0; na < hoogte_;) {
        if (hier == 0) return 0;
        if (bytes[--hier] == '\n') ++na;
    }
    // Before it, enough to bring the cursor to the last row: each line end
    // goes down a row at least (a full row goes on to the next by itself).
    int nodig = hoogte_ - 1 - cursor_y_;
    for (std::size_t i = 0; i < hier && nodig > 0; ++i)
        if (bytes[i] == '\n') --nodig;
    return nodig > 0 ? 0 : hier + 1;
}

// The buffer as after that line end: every row scrolled away, blank in the
// current attribute, the cursor at the start of the last row.
void Schermbuffer::rol_alles_weg() {
    std::fill(cellen_.begin(), cellen_.end(), Cel{' ', attribuut_});
    eerste_ = 0;
    cursor_x_ = 0;
    cursor_y_ = hoogte_ - 1;
    inhoud_hoogte_ = 0;
    reeks_.nog = 0;
}

// A byte that follows in the sequence being written, right after the bytes
// before it: true where it ended the sequence with a character of the code
// page, now in the sequence's first cell. Any other byte ends the sequence
// as the glyphs it stands in.
bool Schermbuffer::rond_reeks_af(unsigned char byte) {
    if (reeks_.nog == 0) return false;
    const std::size_t hier = plek(cursor_x_, cursor_y_);
    if ((byte & 0xC0) != 0x80 || hier != reeks_.begin + static_cast<std::size_t>(reeks_.lengte)) {
        reeks_.nog = 0;
        return false;
    }
    reeks_.teken = reeks_.teken << 6 | (byte & 0x3Fu);
    if (--reeks_.nog > 0) {
        reeks_.onder[reeks_.lengte++ - 1] = op(hier);
        return false;
    }
    // Only the shortest form, of a character past ASCII.
    static const std::uint32_t KLEINSTE[] = {0, 0x80, 0x800, 0x10000};
    const int teken = reeks_.teken >= KLEINSTE[reeks_.lengte] ? cp850_byte(reeks_.teken) : -1;
    if (teken < 0x80) return false;
    for (int i = 1; i < reeks_.lengte; ++i) op(reeks_.begin + static_cast<std::size_t>(i)) = reeks_.onder[i - 1];
    cursor_x_ = static_cast<int>(reeks_.begin % static_cast<std::size_t>(breedte_));
    cursor_y_ = static_cast<int>(reeks_.begin / static_cast<std::size_t>(breedte_));
    zet_teken(static_cast<char>(teken));
    return true;
}

// One byte as a console processes it.
void Schermbuffer::verwerk(char byte) {
    switch (byte) {
    case '\n':
        volgende_regel();
        break;
    case '\r':
        cursor_x_ = 0;
        break;
    case '\b':
        if (cursor_x_ > 0) --cursor_x_;
        break;
    case '\t':
        do zet_teken(' ');
        while (cursor_x_ % 8 != 0);
        break;
    case '\a':
        break;
    default:
        zet_teken(byte);
    }
}

// Writes at the cursor and moves it on, to the next line past the right edge.
void Schermbuffer::zet_teken(char teken) {
    Cel& doel = cellen_[index(cursor_x_, cursor_y_)];
    doel.teken = teken;
    doel.attribuut = attribuut_;
    if (teken != ' ') inhoud_tot(cursor_x_, cursor_y_);
    if (++cursor_x_ == breedte_) volgende_regel();
}

// Column 0 of the next row; on the last row the buffer scrolls up one row
// and the new row is blank in the current attribute.
void Schermbuffer::volgende_regel() {
    cursor_x_ = 0;
    if (cursor_y_ + 1 < hoogte_) {
        ++cursor_y_;
        return;
    }
    eerste_ = eerste_ + 1 == hoogte_ ? 0 : eerste_ + 1;
    // A blank row in the current attribute, kept to copy from.
    if (lege_rij_.empty() || lege_rij_.front().attribuut != attribuut_)
        lege_rij_.assign(static_cast<std::size_t>(breedte_), Cel{' ', attribuut_});
    std::copy(lege_rij_.begin(), lege_rij_.end(), cellen_.begin() + static_cast<std::ptrdiff_t>(index(0, hoogte_ - 1)));
    if (inhoud_hoogte_ > 0) --inhoud_hoogte_;
}

void Schermbuffer::inhoud_tot(int x, int y) {
    inhoud_breedte_ = std::max(inhoud_breedte_, x + 1);
    inhoud_hoogte_ = std::max(inhoud_hoogte_, y + 1);
}

}  // namespace krijt
