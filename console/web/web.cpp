// The console in a web page, built to WebAssembly. Every wait hands control
// back to the browser (Asyncify), which goes on drawing and taking keys;
// between ticks nothing runs. The page (index.html) owns the window: it
// shows the cells this console sends it and feeds it the keys.

#include "web.h"

#include <emscripten.h>
#include <wasi/api.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "cp850.h"
#include "webtoetsen.h"

namespace krijt {

// The clock and the rests of klok.js: time the page was shown, in ms; a
// rest of ms of it that hands control back to the browser, which a key
// ends early with tot_toets; and the news that a key was queued.
extern "C" {
double krijt_klok();
void krijt_rust(int ms, int tot_toets);
void krijt_toets_gekomen();
}

namespace {

// The page's side. The cells come as pairs: the cell's index in the shown
// part (row by row), then its character << 8 | its attribute's colours.
EM_JS(void, toon_op_pagina, (const std::uint32_t* cellen, int aantal, int kolommen, int rijen, int cursor_x,
                             int cursor_y, int cursor_zichtbaar), {
    if (Module.toon)
        Module.toon(HEAPU32.subarray(cellen >> 2, (cellen >> 2) + 2 * aantal), kolommen, rijen, cursor_x, cursor_y,
                    cursor_zichtbaar);
});

// The page's window as the program's description file sizes it, which the
// page hands over with the module (start.js): welke 0 its columns, 1 its
// rows; 0 where no page does (the console's tests).
EM_JS(int, paginavenster, (int welke), { return Module.venster ? Module.venster[welke] | 0 : 0; });

// Where no page shows the console (its tests in a plain page), what the
// C library writes goes to the runtime's own output, a line at a time, as
// it would without this console.
EM_JS(int, op_een_pagina, (), { return Module.toon ? 1 : 0; });
EM_JS(void, naar_het_logboek, (int fout, const char* bytes, int aantal), {
    var rest = naar_het_logboek.rest || (naar_het_logboek.rest = ["", ""]);
    var regels = (rest[fout] + UTF8ArrayToString(HEAPU8, bytes, aantal)).split("\n");
    rest[fout] = regels.pop();
    regels.forEach(fout ? err : out);
});

// The key the page hands over: its KeyboardEvent.code and .key, written
// here by the page before it calls krijt_toets.
char toetsnaam[2][32];

}  // namespace

// What the toolkit writes through: the screen buffer itself, but a call
// other than bytes written first takes the rest that taking the console
// left open. Bytes come through the standard streams too, from inside the
// C and C++ libraries, whose functions never wait (nooit_wachtend.txt):
// a rest there would lose their place.
class WebConsole::Scherm final : public Uitvoer {
public:
    explicit Scherm(WebConsole& console) : c_(console) {}

    bool zet_cursor(int x, int y) override { return eerst().zet_cursor(x, y); }
    bool zet_attribuut(std::uint16_t attribuut) override { return eerst().zet_attribuut(attribuut); }
    bool lees_teken(int x, int y, char& teken) override { return eerst().lees_teken(x, y, teken); }
    bool lees_attribuut(int x, int y, std::uint16_t& attribuut) override {
        return eerst().lees_attribuut(x, y, attribuut);
    }
    bool lees_info(Scherminfo& info) override { return eerst().lees_info(info); }
    bool vul_teken(char teken, int aantal, int x, int y) override { return eerst().vul_teken(teken, aantal, x, y); }
    bool vul_attribuut(std::uint16_t attribuut, int aantal, int x, int y) override {
        return eerst().vul_attribuut(attribuut, aantal, x, y);
    }
    bool lees_cursorinfo(Cursorinfo& info) override { return eerst().lees_cursorinfo(info); }
    bool zet_cursorinfo(const Cursorinfo& info) override { return eerst().zet_cursorinfo(info); }
    void schrijf(const char* bytes, std::size_t aantal) override { c_.scherm.schrijf(bytes, aantal); }

private:
    Schermbuffer& eerst() {
        c_.rust_als_open();
        return c_.scherm;
    }
    WebConsole& c_;
};

// What the program wrote last, after its last wait, is shown as it ends.
WebConsole::WebConsole()
    : scherm(bufferbreedte(std::max(venster_nodig[0], paginavenster(0))), BUFFER_RIJEN),
      uitvoer_(new Scherm(*this)) {
    std::atexit([] { webconsole().teken(); });
}

Uitvoer& WebConsole::uitvoer() { return *uitvoer_; }

// Past the largest int the clock wraps round, as laag.h says, rather than
// overflow the conversion.
int WebConsole::klok() const {
    return klok_rond(static_cast<std::int64_t>(krijt_klok()));
}

// A key queued by the page ends the rest.
void WebConsole::wacht_op_invoer(int ms) {
    teken();
    if (wachtend() == 0) krijt_rust(std::max(ms, 0), 1);
}

void WebConsole::slaap(int ms) {
    teken();
    krijt_rust(std::max(ms, 0), 0);
}

// The program takes the console once, before its first screen, and hands
// control back to the browser once, at the first call that may rest
// (Scherm). The program's start and its first screen then come in two
// tasks, which together would hold a slow phone's main thread too long.
void WebConsole::neem() {
    if (genomen_) return;
    genomen_ = rust_open_ = true;
}

void WebConsole::neem_zonder_rust() { genomen_ = true; }

void WebConsole::rust_als_open() {
    if (!rust_open_) return;
    rust_open_ = false;
    krijt_rust(0, 0);
}

void WebConsole::zet_in_rij(const Invoerrecord& record) {
    if (heeft_ruimte()) zet_achteraan(record);
    krijt_toets_gekomen();
}

// A program that names the window it needs is shown whole: that window,
// and any part of the buffer it has drawn past it (and the cursor), so
// that the cells are as large
// as the page allows; it grows as the program draws and never shrinks
// while the program runs, so that the page keeps its scale. Any other is
// shown through a window of the page's size that follows the cursor down
// the buffer, as a console window does.
void WebConsole::kies_deel(int& kolommen, int& rijen) {
    if (venster_nodig[0] > 0 || venster_nodig[1] > 0) {
        const Maat getekend = scherm.getekend();
        kolommen = std::min(std::max({getekend.breedte, kolommen_, venster_nodig[0], 1}), scherm.breedte());
        rijen = std::min(std::max({getekend.hoogte, rijen_, venster_nodig[1], 1}), scherm.hoogte());
        return;
    }
    venster(kolommen, rijen);
    links_ = std::clamp(volg_cursor(links_, scherm.cursor_x(), kolommen), 0, scherm.breedte() - kolommen);
    boven_ = std::clamp(volg_cursor(boven_, scherm.cursor_y(), rijen), 0, scherm.hoogte() - rijen);
}

// Sends the page the cells that changed since the last frame.
void WebConsole::teken() {
    if (scherm.versie == getekende_versie_) return;
    getekende_versie_ = scherm.versie;
    int kolommen = 0, rijen = 0;
    kies_deel(kolommen, rijen);
    if (kolommen != kolommen_ || rijen != rijen_) {
        kolommen_ = kolommen;
        rijen_ = rijen;
        getoond_.assign(static_cast<std::size_t>(kolommen) * static_cast<std::size_t>(rijen), ONBEKENDE_CEL);
    }
    wijzigingen_.clear();
    for (int y = 0; y < rijen_; ++y)
        for (int x = 0; x < kolommen_; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(kolommen_) + static_cast<std::size_t>(x);
            const Cel& cel = scherm.cel(links_ + x, boven_ + y);
            if (getoond_[i] == cel) continue;
            getoond_[i] = cel;
            wijzigingen_.push_back(static_cast<std::uint32_t>(i));
            wijzigingen_.push_back(static_cast<std::uint32_t>(cp850(static_cast<unsigned char>(cel.teken))) << 8 |
                                   (cel.attribuut & 0xFF));
        }
    toon_op_pagina(wijzigingen_.data(), static_cast<int>(wijzigingen_.size() / 2), kolommen_, rijen_,
                   scherm.cursor_x() - links_, scherm.cursor_y() - boven_, scherm.cursor_zichtbaar());
}

// The page's window: as large as the program's description file asks; for
// a program that names the window it needs, larger where the program has
// drawn past it (the page shows all it drew). Never past the buffer.
// Without a page, a classic console's window.
void WebConsole::venster(int& kolommen, int& rijen) const {
    if (venster_nodig[0] > 0 || venster_nodig[1] > 0) {
        kolommen = std::min(std::max({kolommen_, paginavenster(0), 1}), scherm.breedte());
        rijen = std::min(std::max({rijen_, paginavenster(1), 1}), scherm.hoogte());
        return;
    }
    kolommen = std::min(paginavenster(0) > 0 ? paginavenster(0) : scherm.breedte(), scherm.breedte());
    rijen = std::min(paginavenster(1) > 0 ? paginavenster(1) : VENSTER_RIJEN, scherm.hoogte());
}

// Made once and never destroyed: what the program writes as it ends, from
// its last destructors too, still finds it.
WebConsole& webconsole() {
    static WebConsole& console = *new WebConsole;
    return console;
}

// The page's way in: the names of a key, whether it went down and whether
// Control was held. A key with a code of its own is queued, going down and
// coming up; one that only types a character (punctuation, a letter with
// an accent) is queued as it goes down, with code 0, for a line being
// typed. The key's code, 0 for none: the page then keeps its release.
extern "C" {
EMSCRIPTEN_KEEPALIVE char* krijt_toetsnaam(int welke) { return toetsnaam[welke & 1]; }

// What the program wrote last, shown once it has ended another way than
// by its end (start.js).
EMSCRIPTEN_KEEPALIVE void krijt_teken() { webconsole().teken(); }

EMSCRIPTEN_KEEPALIVE int krijt_toets(int neer, int control) {
    toetsnaam[0][sizeof toetsnaam[0] - 1] = toetsnaam[1][sizeof toetsnaam[1] - 1] = '\0';
    const int toets = virtuele_toets(toetsnaam[0], toetsnaam[1]);
    const char teken = getypt_teken(toetsnaam[1], control != 0);
    if (toets || (neer && teken))
        webconsole().zet_in_rij({TOETS_GEBEURTENIS, neer != 0, static_cast<std::uint16_t>(toets), teken});
    return toets;
}
}

// The C library's standard streams, caught where they leave it: emscripten's
// libc hands every FILE's bytes to WASI's fd_write and takes them from
// fd_read, which the runtime would otherwise give as imports (the output to
// the browser's console, the input nowhere). Defined by the toolkit, they
// are the program's own: the writing here, the reading in lezen.cpp.
// Output goes to the cursor as std::cout's does; stdout is
// unbuffered below, so that a printf shows without a line end and in
// order with std::cout.
namespace {

__attribute__((constructor(101))) void stdout_onbuffered() { std::setvbuf(stdout, nullptr, _IONBF, 0); }

}  // namespace

extern "C" __wasi_errno_t __wasi_fd_write(__wasi_fd_t bestand, const __wasi_ciovec_t* stukken, std::size_t aantal,
                                          __wasi_size_t* geschreven) {
    if (bestand != 1 && bestand != 2) return __WASI_ERRNO_BADF;
    std::uint32_t totaal = 0;
    const bool pagina = op_een_pagina();
    // The console taken here cannot rest: this is deep inside the C library.
    if (pagina) webconsole().neem_zonder_rust();
    for (std::size_t i = 0; i < aantal; ++i) {
        const char* bytes = reinterpret_cast<const char*>(stukken[i].buf);
        if (!stukken[i].buf_len) continue;
        if (pagina)
            stdio_schrijf(bytes, stukken[i].buf_len);
        else
            naar_het_logboek(bestand == 2, bytes, static_cast<int>(stukken[i].buf_len));
        totaal += static_cast<std::uint32_t>(stukken[i].buf_len);
    }
    *geschreven = totaal;
    return __WASI_ERRNO_SUCCESS;
}

Uitvoer* standaard_uitvoer() {
    webconsole().neem();
    return &webconsole().uitvoer();
}
Invoer* standaard_invoer() { return &webconsole(); }
int klok_ms() { return webconsole().klok(); }
void slaap_ms(int ms) { webconsole().slaap(ms); }
const char* geen_console() { return nullptr; }
bool fouten_op_de_console() { return true; }
void venstergrootte(int& kolommen, int& rijen) { webconsole().venster(kolommen, rijen); }

}  // namespace krijt
