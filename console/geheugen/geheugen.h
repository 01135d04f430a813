#pragma once

// A console that exists only in memory, for tests: the screen buffer, an
// input queue the test fills (any event, releases included) and a clock the
// test moves. Sleeping moves the clock too, so whole games run at once.

#include <deque>
#include <functional>

#include "laag.h"
#include "schermbuffer.h"

class GeheugenConsole final : public Invoer {
public:
    explicit GeheugenConsole(int breedte = 80, int hoogte = 300) : scherm(breedte, hoogte) {}

    bool kijk(Invoerrecord& record, int& aantal) override;
    bool lees(Invoerrecord& record, int& aantal) override;
    void wacht_op_invoer(int ms) override;

    int lees_klok();
    void slaap(int ms);
    void verzet_klok(int ms);

    void druk(int toets) { rij.push_back({TOETS_GEBEURTENIS, true, static_cast<std::uint16_t>(toets)}); }
    void laat_los(int toets) { rij.push_back({TOETS_GEBEURTENIS, false, static_cast<std::uint16_t>(toets)}); }
    void gebeurtenis(std::uint16_t soort) { rij.push_back({soort, false, 0}); }

    Schermbuffer scherm;
    std::deque<Invoerrecord> rij;
    int klok = 0;
    int klok_lezingen = 0;
    // Called where a terminal would bring its screen up to date: before
    // every poll of the queue and every wait.
    std::function<void()> voor_wachten;
};

// The memory console the toolkit's handles point to in a test program.
GeheugenConsole& geheugenconsole();
