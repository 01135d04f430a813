#include "console.h"

#include <cstdio>
#include <ctime>
#include <iostream>
#include <streambuf>

#include "laag.h"

using namespace krijt;

namespace {

// std::cout must exist before the stream is turned to the console below;
// this object sees to it within this file.
const std::ios_base::Init stroom_init;

// The console's two sides, taken at the toolkit's first use and never
// refreshed. Not before main: a program looks at its arguments first, and
// answers --help without touching the terminal.
Uitvoer* hStdout = nullptr;
Invoer* hStdin = nullptr;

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

// The console taken, and std::cout turned to it; it turns back at exit,
// before the console itself ends. What the program wrote before, still in
// a stream's buffer, goes out first, in the order written.
void neem_console() {
    if (hStdout) return;
    std::cout.flush();
    std::fflush(stdout);
    hStdout = standaard_uitvoer();
    hStdin = standaard_invoer();
    static Stroomwissel stroomwissel;
}

Uitvoer& uitvoer() {
    neem_console();
    return *hStdout;
}

Invoer& invoer() {
    neem_console();
    return *hStdin;
}

// A console coordinate is 16 bits wide; larger values are cut, as COORD does.
int knip(int waarde) { return static_cast<std::int16_t>(waarde); }

void zet_zichtbaarheid(Uitvoer& console, bool zichtbaar) {
    Cursorinfo info;  // a failed read hands these defaults on
    console.lees_cursorinfo(info);
    info.zichtbaar = zichtbaar;
    console.zet_cursorinfo(info);
}

std::uint16_t lees_attribuut(int x, int y) {
    std::uint16_t attribuut = 0;
    uitvoer().lees_attribuut(knip(x), knip(y), attribuut);
    return attribuut;
}

}  // namespace

void ga_naar(int x, int y) { uitvoer().zet_cursor(knip(x), knip(y)); }
void ga_naar(Punt p) { ga_naar(p.x, p.y); }

void set_kleur(int voorgrond, int achtergrond) {
    uitvoer().zet_attribuut(static_cast<std::uint16_t>(voorgrond + 16 * achtergrond));
}

char get_karakter(int x, int y) {
    char teken = ' ';
    uitvoer().lees_teken(knip(x), knip(y), teken);
    return teken;
}

int get_karakter(Punt p) { return get_karakter(p.x, p.y); }

int get_voorgrondkleur(int x, int y) { return lees_attribuut(x, y) & 0x0F; }
int get_voorgrondkleur(Punt p) { return get_voorgrondkleur(p.x, p.y); }
int get_achtergrondkleur(int x, int y) { return (lees_attribuut(x, y) >> 4) & 0x0F; }
int get_achtergrondkleur(Punt p) { return get_achtergrondkleur(p.x, p.y); }

void wis() {
    Uitvoer& console = uitvoer();
    Scherminfo info;
    if (!console.lees_info(info)) return;
    const int cellen = info.breedte * info.hoogte;
    if (!console.vul_teken(' ', cellen, 0, 0)) return;
    if (!console.lees_info(info)) return;
    if (!console.vul_attribuut(info.attribuut, cellen, 0, 0)) return;
    console.zet_cursor(0, 0);
}

void toon_cursor() { zet_zichtbaarheid(uitvoer(), true); }
void verstop_cursor() {
    neem_console();
    zet_zichtbaarheid(*standaard_uitvoer(), false);
}
void verstop_cursor_oud() { zet_zichtbaarheid(uitvoer(), false); }

Punt get_venstergrootte() {
    neem_console();
    int kolommen = 0, rijen = 0;
    venstergrootte(kolommen, rijen);
    return Punt(kolommen, rijen);
}

const char* waarom_geen_console() { return geen_console(); }

int get_toetscode() {
    Invoer& console = invoer();
    Invoerrecord record;
    int aantal = 0;
    console.kijk(record, aantal);
    while (aantal != 0 && record.soort != TOETS_GEBEURTENIS) {
        console.lees(record, aantal);
        console.kijk(record, aantal);
    }
    if (aantal == 0) return 0;
    console.lees(record, aantal);
    const int code = record.toets;
    return record.neer ? code : -code;
}

int get_toetscode_met_wacht() {
    for (;;) {
        const int toets = get_toetscode();
        if (toets > 0) return toets;
        // An empty queue: sleep until the console has something, rather
        // than asking again and again.
        if (toets == 0) invoer().wacht_op_invoer(1000);
    }
}

std::int64_t sec_sinds_1970() { return static_cast<std::int64_t>(std::time(nullptr)); }

int ms_sinds_start() {
    neem_console();
    return klok_ms();
}

void wacht_ms(int ms) {
    // Reckoned as the time gone since the start, which stays right where the
    // clock wraps; a deadline compared with the clock would not. Sleep, then
    // confirm on the clock: a sleep may end early.
    const int begin = ms_sinds_start();
    for (int verstreken = 0; (verstreken = verstreken_ms(ms_sinds_start(), begin)) < ms;) slaap_ms(ms - verstreken);
}
