// The console in a web page, built to WebAssembly. Every wait hands control
// back to the browser (Asyncify), which goes on drawing and taking keys;
// between ticks nothing runs. The page (index.html) owns the window: it
// shows the cells this console sends it and feeds it the keys.

#include "web.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>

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

// The key the page hands over: its KeyboardEvent.code and .key, written
// here by the page before it calls krijt_toets.
char toetsnaam[2][32];

}  // namespace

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

// The program takes the console once, before its first screen: here it
// hands control back to the browser once. The program's start and its
// first screen then come in two tasks, which together would hold a slow
// phone's main thread too long.
void WebConsole::neem() {
    if (genomen_) return;
    genomen_ = true;
    krijt_rust(0, 0);
}

void WebConsole::zet_in_rij(const Invoerrecord& record) {
    if (heeft_ruimte()) zet_achteraan(record);
    krijt_toets_gekomen();
}

// Sends the page the cells that changed since the last frame. It shows the
// part of the buffer the program has drawn (and the cursor), so that the
// cells are as large as the page allows.
void WebConsole::teken() {
    if (scherm.versie == getekende_versie_) return;
    getekende_versie_ = scherm.versie;
    const Maat getekend = scherm.getekend();
    // At least one cell, and it never shrinks while the program runs: the
    // page keeps its scale.
    const int kolommen = std::min(std::max({getekend.breedte, kolommen_, 1}), scherm.breedte());
    const int rijen = std::min(std::max({getekend.hoogte, rijen_, 1}), scherm.hoogte());
    if (kolommen != kolommen_ || rijen != rijen_) {
        kolommen_ = kolommen;
        rijen_ = rijen;
        getoond_.assign(static_cast<std::size_t>(kolommen) * static_cast<std::size_t>(rijen), ONBEKENDE_CEL);
    }
    wijzigingen_.clear();
    for (int y = 0; y < rijen_; ++y)
        for (int x = 0; x < kolommen_; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(kolommen_) + static_cast<std::size_t>(x);
            const Cel& cel = scherm.cel(x, y);
            if (getoond_[i] == cel) continue;
            getoond_[i] = cel;
            wijzigingen_.push_back(static_cast<std::uint32_t>(i));
            wijzigingen_.push_back(static_cast<std::uint32_t>(cp850(static_cast<unsigned char>(cel.teken))) << 8 |
                                   (cel.attribuut & 0xFF));
        }
    toon_op_pagina(wijzigingen_.data(), static_cast<int>(wijzigingen_.size() / 2), kolommen_, rijen_,
                   scherm.cursor_x(), scherm.cursor_y(), scherm.cursor_zichtbaar());
}

// The page's window: as large as the program's description file asks, and
// larger where the program has drawn past it (the page shows all it drew);
// never past the buffer.
void WebConsole::venster(int& kolommen, int& rijen) const {
    kolommen = std::min(std::max({kolommen_, paginavenster(0), 1}), scherm.breedte());
    rijen = std::min(std::max({rijen_, paginavenster(1), 1}), scherm.hoogte());
}

WebConsole& webconsole() {
    static WebConsole console;
    return console;
}

// The page's way in: the names of a key, and whether it went down.
extern "C" {
EMSCRIPTEN_KEEPALIVE char* krijt_toetsnaam(int welke) { return toetsnaam[welke & 1]; }

EMSCRIPTEN_KEEPALIVE int krijt_toets(int neer) {
    toetsnaam[0][sizeof toetsnaam[0] - 1] = toetsnaam[1][sizeof toetsnaam[1] - 1] = '\0';
    const int toets = virtuele_toets(toetsnaam[0], toetsnaam[1]);
    if (toets) webconsole().zet_in_rij({TOETS_GEBEURTENIS, neer != 0, static_cast<std::uint16_t>(toets)});
    return toets;
}
}

Uitvoer* standaard_uitvoer() {
    webconsole().neem();
    return &webconsole().scherm;
}
Invoer* standaard_invoer() { return &webconsole(); }
int klok_ms() { return webconsole().klok(); }
void slaap_ms(int ms) { webconsole().slaap(ms); }
const char* geen_console() { return nullptr; }
void venstergrootte(int& kolommen, int& rijen) { webconsole().venster(kolommen, rijen); }

}  // namespace krijt
