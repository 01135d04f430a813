#pragma once

// The console in a web page: the screen buffer lives in memory and answers
// every read-back, the page shows it as text, and the page's key events
// come in as the console's key events, releases included. Its clock counts
// only the time the page is shown (klok.js).

#include <deque>
#include <vector>

#include "laag.h"
#include "schermbuffer.h"

class WebConsole final : public Invoer {
public:
    // A flood of key events beyond this many is dropped: nobody plays
    // that far ahead.
    static constexpr std::size_t MAX_WACHTEND = 256;

    bool kijk(Invoerrecord& record, int& aantal) override;
    bool lees(Invoerrecord& record, int& aantal) override;
    void wacht_op_invoer(int ms) override;

    int klok() const;
    void slaap(int ms);
    void neem();
    void zet_in_rij(const Invoerrecord& record);

    Schermbuffer scherm{80, 300};
    std::deque<Invoerrecord> rij;

private:
    void teken();

    std::vector<Cel> getoond_;            // what the page shows, row by row
    int kolommen_ = 0, rijen_ = 0;        // the part of the buffer it shows
    std::vector<std::uint32_t> wijzigingen_;
    std::uint64_t getekende_versie_ = ~std::uint64_t{0};
    bool genomen_ = false;
};

// The console the toolkit's handles point to in the page.
WebConsole& webconsole();
