#include "weergave.h"

#include <algorithm>
#include <cstdint>

#include "melding.h"

namespace krijt {

namespace {

// The console's colour bits run blue, green, red; the terminal's red, green,
// blue. The 16 palette colours, never the terminal's default ones: the
// user's theme decides each shade, and the window is even on a light
// theme as on a dark one.
int ansi(int kleur) { return ((kleur & 1) << 2) | (kleur & 2) | ((kleur & 4) >> 2); }
int voorgrond_sgr(std::uint16_t a) { return (a & 8 ? 90 : 30) + ansi(a & 7); }
int achtergrond_sgr(std::uint16_t a) { return (a & 0x80 ? 100 : 40) + ansi((a >> 4) & 7); }

// A blank shows only its background.
bool zelfde_uiterlijk(const Cel& a, const Cel& b) {
    if (a.teken != b.teken) return false;
    return a.attribuut == b.attribuut || (a.teken == ' ' && (a.attribuut & 0xF0) == (b.attribuut & 0xF0));
}

void getal(std::string& uit, int n) { uit += std::to_string(n); }

std::string csi(int n, char slot) {
    std::string s = "\x1b[";
    if (n != 1) getal(s, n);
    s += slot;
    return s;
}

// The attribute as the kept screen shows it: light grey on black, the
// console's plain text, is plain text there, in the user's own colours;
// any other is the palette's, foreground and background as they were on
// screen, so that it reads on a light theme as on a dark one. Written into
// the value itself: a signal handler has no memory to ask for.
struct Kleur {
    char bytes[16];
    std::size_t lengte = 0;
    void zet(const char* tekst) {
        while (*tekst) bytes[lengte++] = *tekst++;
    }
    void getal(int n) {  // 30 to 107
        if (n >= 100) bytes[lengte++] = static_cast<char>('0' + n / 100);
        bytes[lengte++] = static_cast<char>('0' + n / 10 % 10);
        bytes[lengte++] = static_cast<char>('0' + n % 10);
    }
};
Kleur kleur_na_afloop(std::uint16_t a) {
    Kleur k;
    if (a == Schermbuffer::BEGIN_ATTRIBUUT) {
        k.zet("\x1b[0m");
        return k;
    }
    k.zet("\x1b[0;");
    k.getal(voorgrond_sgr(a));
    k.zet(";");
    k.getal(achtergrond_sgr(a));
    k.zet("m");
    return k;
}

}  // namespace

void schrijf_als_tekst(const Schermbuffer& scherm, const Tekenset& tekenset, bool kleuren, Tekstuit& uit) {
    // A blank on the window's black shows nothing; on a colour it is a bar.
    const auto toont = [&](int x, int y) {
        const Cel& cel = scherm.cel(x, y);
        return cel.teken != ' ' || (cel.attribuut & 0xF0) != 0;
    };
    const auto rij_leeg = [&](int y) {
        for (int x = 0; x < scherm.breedte(); ++x)
            if (toont(x, y)) return false;
        return true;
    };
    int hoogte = std::min(scherm.inhoud().hoogte, scherm.hoogte());
    while (hoogte > 0 && rij_leeg(hoogte - 1)) --hoogte;
    const std::uint16_t gewoon = Schermbuffer::BEGIN_ATTRIBUUT;
    for (int y = 0; y < hoogte; ++y) {
        // Up to the first cell that shows, plain blanks; from it to the
        // last, every cell in its colours, the blanks between included.
        int van = 0, tot = scherm.breedte();
        while (tot > 0 && !toont(tot - 1, y)) --tot;
        while (van < tot && !toont(van, y)) ++van;
        for (int x = 0; x < van; ++x) uit.schrijf(" ", 1);
        std::uint16_t huidig = gewoon;
        for (int x = van; x < tot; ++x) {
            const Cel& cel = scherm.cel(x, y);
            // A blank's foreground does not show: it keeps the one set.
            const std::uint16_t a = cel.teken == ' ' ? static_cast<std::uint16_t>((cel.attribuut & 0xF0) | (huidig & 0x0F))
                                                     : cel.attribuut;
            if (kleuren && a != huidig) {
                const Kleur k = kleur_na_afloop(huidig = a);
                uit.schrijf(k.bytes, k.lengte);
            }
            const Tekenset::Glyph glyph = tekenset.platte_glyph(static_cast<unsigned char>(cel.teken));
            uit.schrijf(glyph.bytes, glyph.lengte);
        }
        if (kleuren && huidig != gewoon) uit.schrijf("\x1b[0m", 4);
        uit.schrijf("\n", 1);
    }
}

std::string als_tekst(const Schermbuffer& scherm, const Tekenset& tekenset, bool kleuren) {
    struct Naar_tekst final : Tekstuit {
        std::string tekst;
        void schrijf(const char* bytes, std::size_t aantal) override { tekst.append(bytes, aantal); }
    } uit;
    schrijf_als_tekst(scherm, tekenset, kleuren, uit);
    return uit.tekst;
}

Weergave::Weergave(int kolommen, int rijen, const Tekenset& tekenset)
    : kolommen_(kolommen), rijen_(rijen), tekenset_(tekenset) {}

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
                    ONBEKENDE_CEL);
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
    const Tekenset::Glyph& glyph = tekenset_.glyph(static_cast<unsigned char>(nieuw.teken));
    if (glyph.stand != Tekenset::ELK && glyph.stand != g0_) {
        uit += glyph.stand == Tekenset::LIJNEN ? "\x1b(0" : "\x1b(B";
        g0_ = glyph.stand;
    }
    uit += glyph.tekst();
    oud = nieuw;
    if (cx_ + 1 < kolommen_)
        ++cx_;
    else
        aan_de_kant_ = true;
}

void Weergave::toon_cursor(bool aan, std::string& uit) {
    if (zichtbaar_ == aan) return;
    uit += aan ? "\x1b[?25h" : "\x1b[?25l";
    zichtbaar_ = aan;
}

void Weergave::toon_melding(Maat nodig, std::string& uit) {
    const std::vector<std::string> rijen = melding_te_klein(nodig, {kolommen_, rijen_});
    for (int y = 0; y < rijen_; ++y)
        for (int x = 0; x < kolommen_; ++x)
            zet(x, y, {rijen[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], MELDING_ATTRIBUUT}, uit);
}

void Weergave::teken(const Schermbuffer& scherm, std::string& uit) {
    const Maat nodig = scherm.getekend();
    // A clear of the whole buffer repaints the whole window, as a console
    // does: a terminal may have drawn a glyph a pixel beyond its cell (xterm
    // does with shade blocks), and only writing the cell beside it again
    // wipes that away.
    if (scherm.wissingen() != wissingen_) {
        wissingen_ = scherm.wissingen();
        vergeet();
    }
    if (!geldig_) begin_opnieuw();
    // A window the program named is shown whole or not at all; any other
    // follows the cursor, never past the buffer's end.
    if (volgt_cursor_) {
        melding_ = false;
        boven_ = std::max(0, std::min(volg_cursor(boven_, scherm.cursor_y(), rijen_), scherm.hoogte() - rijen_));
        links_ = std::max(0, std::min(volg_cursor(links_, scherm.cursor_x(), kolommen_), scherm.breedte() - kolommen_));
    } else {
        melding_ = !past_in(nodig, {kolommen_, rijen_});
        boven_ = links_ = 0;
    }
    // No cursor blinks over the notice.
    const bool verberg = !scherm.cursor_zichtbaar() || melding_;
    if (verberg) toon_cursor(false, uit);
    if (melding_) {
        toon_melding(nodig, uit);  // only its changes go out
        return;
    }

    // Beyond the buffer, the window shows blanks in the colour of the last
    // clear, as a console window's background would.
    const Cel leeg{' ', scherm.achtergrond()};
    const int breed = std::min(kolommen_, scherm.breedte() - links_);
    for (int y = 0; y < rijen_; ++y) {
        const Cel* getoond = &getoond_[static_cast<std::size_t>(y) * static_cast<std::size_t>(kolommen_)];
        const Cel* rij = y + boven_ < scherm.hoogte() ? &scherm.cel(links_, y + boven_) : nullptr;
        for (int x = 0; x < kolommen_; ++x) {
            const Cel& nieuw = rij && x < breed ? rij[x] : leeg;
            if (getoond[x] != nieuw) zet(x, y, nieuw, uit);  // most cells: nothing to do
        }
    }

    if (!verberg) {
        ga(scherm.cursor_x() - links_, scherm.cursor_y() - boven_, uit);
        toon_cursor(true, uit);
    }
}

}  // namespace krijt
