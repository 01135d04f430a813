#include "console.h"

#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>
#include <streambuf>

#include "laag.h"
#include "regelinvoer.h"

using namespace krijt;

namespace {

// The standard streams must exist before they are turned to the console
// below; this object sees to it within this file.
const std::ios_base::Init stroom_init;

// The console's two sides, taken at the toolkit's first use (a toolkit
// call, or the program's first byte in or out) and never refreshed.
Uitvoer* hStdout = nullptr;
Invoer* hStdin = nullptr;

// Hands every byte written to a standard stream straight to the console,
// unbuffered: the toolkit moves the cursor and reads cells back through
// hStdout, so a byte still sitting in a stream buffer would land in the
// wrong place. Once the streams are the program's own again, bytes go
// where the stream sent them before. A stream the program has given a
// buffer of its own since (sync_with_stdio(false), rdbuf) keeps it.
class Consolestroom : public std::streambuf {
public:
    Consolestroom(std::ostream& stroom, const bool& naar_console)
        : stroom_(stroom), oud_(stroom.rdbuf(this)), naar_console_(naar_console) {}
    void geef_terug() {
        if (stroom_.rdbuf() == this) stroom_.rdbuf(oud_);
    }

protected:
    int_type overflow(int_type teken) override {
        if (traits_type::eq_int_type(teken, traits_type::eof())) return traits_type::not_eof(teken);
        const char byte = traits_type::to_char_type(teken);
        return xsputn(&byte, 1) == 1 ? teken : traits_type::eof();
    }

    std::streamsize xsputn(const char* bytes, std::streamsize aantal) override {
        if (!naar_console_) return oud_->sputn(bytes, aantal);
        if (aantal > 0) stdio_schrijf(bytes, static_cast<std::size_t>(aantal));
        return aantal;
    }

    // std::endl and std::flush: where the console's bytes go through the
    // program's own stdout (plain lines), that is flushed, as it is for
    // std::cout without the toolkit.
    int sync() override { return naar_console_ ? std::fflush(eigen_uitvoer()) : oud_->pubsync(); }

private:
    std::ostream& stroom_;
    std::streambuf* oud_;
    const bool& naar_console_;
};

// std::cin reads what the C library's stdin reads, a byte at a time
// through getc, so that cin and scanf share one line and one position:
// the same whichever stdin the console has put in place. Once std::cin is
// cleared after the end of the input, it reads on, as on a console: the
// C library's end-of-file mark, which would keep it at the end, is
// cleared before each read.
class Invoerstroom : public std::streambuf {
protected:
    int_type underflow() override {
        std::clearerr(stdin);
        const int byte = std::getc(stdin);
        if (byte == EOF) return traits_type::eof();
        std::ungetc(byte, stdin);
        return byte;
    }
    int_type uflow() override {
        std::clearerr(stdin);
        const int byte = std::getc(stdin);
        return byte == EOF ? traits_type::eof() : byte;
    }
    int_type pbackfail(int_type teken) override {
        if (traits_type::eq_int_type(teken, traits_type::eof())) return traits_type::eof();
        return std::ungetc(traits_type::to_char_type(teken), stdin) == EOF ? traits_type::eof() : teken;
    }
};

// From before main the program's text is the console's: cout, and where
// there is a console to draw on, cin too, and cerr and clog where the
// program's standard error leads there as well, and the C library's
// streams as the console needs them. A console that catches the output
// where the descriptors lead leaves cout, cerr and clog alone. Errors sent
// elsewhere (a file, a pipe) stay apart from the output. The streams go to
// the console until the program chooses plain output (zonder_console) or
// its end has come.
// A program's first byte may come before main, so this is set up while
// the program loads: the one object of the file made then.
struct Stromen {
    bool naar_console = true;
    std::unique_ptr<Consolestroom> uit, fout, log;
    Invoerstroom invoer;
    std::streambuf* oude_invoer = nullptr;

    Stromen() {
        if (!geen_console()) oude_invoer = std::cin.rdbuf(&invoer);
        if (stdio_naar_console()) return;
        uit = std::make_unique<Consolestroom>(std::cout, naar_console);
        if (fouten_op_de_console()) {
            fout = std::make_unique<Consolestroom>(std::cerr, naar_console);
            log = std::make_unique<Consolestroom>(std::clog, naar_console);
        }
    }
    // The program's own streams back, as it had them.
    void geef_terug() {
        if (!naar_console) return;
        naar_console = false;
        stdio_terug();
        if (uit) uit->geef_terug();
        if (fout) fout->geef_terug();
        if (log) log->geef_terug();
        if (oude_invoer) std::cin.rdbuf(oude_invoer);
    }
    ~Stromen() { geef_terug(); }
};
Stromen stromen;

// The console taken. The streams turn back at exit, before the console
// itself ends: what is written after goes where it went before the
// toolkit.
void neem_console() {
    // Once, whichever of the program's threads makes the first call.
    struct Einde {
        Einde() {
            hStdout = standaard_uitvoer();
            hStdin = standaard_invoer();
        }
        ~Einde() { stromen.geef_terug(); }
    };
    static Einde einde;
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

void zonder_console() {
    if (!hStdout) stromen.geef_terug();
}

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
        // than asking again and again. A signal does not end a key wait.
        if (toets == 0) {
            invoer().wacht_op_invoer(1000);
            invoer().onderbroken();
        }
    }
}

namespace krijt {

void stdio_schrijf(const char* bytes, std::size_t aantal) { uitvoer().schrijf(bytes, aantal); }

long stdio_lees(char* doel, std::size_t max) {
    static Regelinvoer regelinvoer;
    Uitvoer& scherm = uitvoer();
    return regelinvoer.lees(*hStdin, scherm, doel, max);
}

}  // namespace krijt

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
