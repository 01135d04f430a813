#pragma once

// A console that exists only in memory, for tests: the screen buffer, an
// input queue the test fills (any event, releases included) and a clock the
// test moves. Sleeping moves the clock too, so whole programs run at once.

#include <functional>

#include "invoerrij.h"
#include "laag.h"
#include "schermbuffer.h"

namespace krijt {

class GeheugenConsole final : public Invoerrij {
public:
    explicit GeheugenConsole(int breedte = BUFFER_KOLOMMEN, int hoogte = BUFFER_RIJEN) : scherm(breedte, hoogte) {}

    void wacht_op_invoer(int ms) override;

    int lees_klok();
    void slaap(int ms);
    void verzet_klok(int ms);

    // The window a test says the program has, in cells.
    int venster_kolommen = BUFFER_KOLOMMEN;
    int venster_rijen = VENSTER_RIJEN;

    void druk(int toets) { zet_achteraan({TOETS_GEBEURTENIS, true, static_cast<std::uint16_t>(toets)}); }
    void laat_los(int toets) { zet_achteraan({TOETS_GEBEURTENIS, false, static_cast<std::uint16_t>(toets)}); }
    void gebeurtenis(std::uint16_t soort) { zet_achteraan({soort, false, 0}); }

    Schermbuffer scherm;
    int klok = 0;
    int klok_lezingen = 0;
    // Called where a terminal would bring its screen up to date: before
    // every poll of the queue and every wait.
    std::function<void()> voor_wachten;

private:
    void voor_kijken() override {
        if (voor_wachten) voor_wachten();
    }
};

// The memory console the toolkit's handles point to in a test program.
GeheugenConsole& geheugenconsole();

}  // namespace krijt
