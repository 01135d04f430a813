#include "console.h"

#include <ctime>
#include <iostream>
#include <streambuf>

#include "laag.h"

namespace {

// std::cout must exist before the handles are taken and the stream is
// turned to the console below; this object sees to it within this file.
const std::ios_base::Init stroom_init;

// The console's two sides, taken once before main and never refreshed.
Uitvoer* const hStdout = standaard_uitvoer();
Invoer* const hStdin = standaard_invoer();

// Hands every byte written to std::cout straight to the console, unbuffered:
// the toolkit moves the cursor and reads cells back through hStdout, so a
// byte still sitting in a stream buffer would land in the wrong place.
class Consolestroom : public std::streambuf {
protected:
    int_type overflow(int_type teken) override {
        if (!traits_type::eq_int_type(teken, traits_type::eof())) {
            const char byte = traits_type::to_char_type(teken);
            hStdout->schrijf(&byte, 1);
        }
        return traits_type::not_eof(teken);
    }

    std::streamsize xsputn(const char* bytes, std::streamsize aantal) override {
        if (aantal > 0) hStdout->schrijf(bytes, static_cast<std::size_t>(aantal));
        return aantal;
    }
};

struct Stroomwissel {
    Consolestroom stroom;
    std::streambuf* oud;
    Stroomwissel() : oud(std::cout.rdbuf(&stroom)) {}
    ~Stroomwissel() { std::cout.rdbuf(oud); }
};
Stroomwissel stroomwissel;

// A console coordinate is 16 bits wide; larger values are cut, as COORD does.
int knip(int waarde) { return static_cast<std::int16_t>(waarde); }

void zet_zichtbaarheid(Uitvoer* uitvoer, bool zichtbaar) {
    Cursorinfo info;  // a failed read hands these defaults on
    uitvoer->lees_cursorinfo(info);
    info.zichtbaar = zichtbaar;
    uitvoer->zet_cursorinfo(info);
}

std::uint16_t lees_attribuut(int x, int y) {
    std::uint16_t attribuut = 0;
    hStdout->lees_attribuut(knip(x), knip(y), attribuut);
    return attribuut;
}

}  // namespace

void ga_naar(int x, int y) { hStdout->zet_cursor(knip(x), knip(y)); }
void ga_naar(Punt p) { ga_naar(p.x, p.y); }

void set_kleur(int voorgrond, int achtergrond) {
    hStdout->zet_attribuut(static_cast<std::uint16_t>(voorgrond + 16 * achtergrond));
}

char get_karakter(int x, int y) {
    char teken = ' ';
    hStdout->lees_teken(knip(x), knip(y), teken);
    return teken;
}

int get_karakter(Punt p) { return get_karakter(p.x, p.y); }

int get_voorgrondkleur(int x, int y) { return lees_attribuut(x, y) & 0x0F; }
int get_voorgrondkleur(Punt p) { return get_voorgrondkleur(p.x, p.y); }
int get_achtergrondkleur(int x, int y) { return (lees_attribuut(x, y) >> 4) & 0x0F; }
int get_achtergrondkleur(Punt p) { return get_achtergrondkleur(p.x, p.y); }

void wis() {
    Scherminfo info;
    if (!hStdout->lees_info(info)) return;
    const int cellen = info.breedte * info.hoogte;
    if (!hStdout->vul_teken(' ', cellen, 0, 0)) return;
    if (!hStdout->lees_info(info)) return;
    if (!hStdout->vul_attribuut(info.attribuut, cellen, 0, 0)) return;
    hStdout->zet_cursor(0, 0);
}

void toon_cursor() { zet_zichtbaarheid(hStdout, true); }
void verstop_cursor() { zet_zichtbaarheid(standaard_uitvoer(), false); }
void verstop_cursor_oud() { zet_zichtbaarheid(hStdout, false); }

int get_toetscode() {
    Invoerrecord record;
    int aantal = 0;
    hStdin->kijk(record, aantal);
    while (aantal != 0 && record.soort != TOETS_GEBEURTENIS) {
        hStdin->lees(record, aantal);
        hStdin->kijk(record, aantal);
    }
    if (aantal == 0) return 0;
    hStdin->lees(record, aantal);
    const int code = record.toets;
    return record.neer ? code : -code;
}

int get_toetscode_met_wacht() {
    for (;;) {
        const int toets = get_toetscode();
        if (toets > 0) return toets;
        // An empty queue: sleep until the console has something, rather
        // than asking again and again.
        if (toets == 0) hStdin->wacht_op_invoer(1000);
    }
}

std::int64_t sec_sinds_1970() { return static_cast<std::int64_t>(std::time(nullptr)); }

int ms_sinds_start() { return klok_ms(); }

void wacht_ms(int ms) {
    // The deadline in 32-bit arithmetic that wraps, as the clock's own does.
    const int eind = static_cast<int>(static_cast<unsigned>(ms_sinds_start()) + static_cast<unsigned>(ms));
    // Sleep, then confirm on the clock: a sleep may end early.
    for (int nu = ms_sinds_start(); nu < eind; nu = ms_sinds_start()) slaap_ms(eind - nu);
}
