#pragma once

// The console in a web page: the screen buffer lives in memory and answers
// every read-back, the page shows it as text, and the page's key events
// come in as the console's key events, releases included. Its clock counts
// only the time the page is shown (klok.js).

#include <vector>

#include "invoerrij.h"
#include "laag.h"
#include "schermbuffer.h"

namespace krijt {

// Key events beyond the queue's limit are dropped.
class WebConsole final : public Invoerrij {
public:
    void wacht_op_invoer(int ms) override;

    int klok() const;
    void slaap(int ms);
    void neem();
    void zet_in_rij(const Invoerrecord& record);
    void venster(int& kolommen, int& rijen) const;

    Schermbuffer scherm{BUFFER_KOLOMMEN, BUFFER_RIJEN};

private:
    void voor_kijken() override { teken(); }
    void teken();

    std::vector<Cel> getoond_;            // what the page shows, row by row
    int kolommen_ = 0, rijen_ = 0;        // the part of the buffer it shows
    std::vector<std::uint32_t> wijzigingen_;
    std::uint64_t getekende_versie_ = ~std::uint64_t{0};
    bool genomen_ = false;
};

// The console the toolkit's handles point to in the page.
WebConsole& webconsole();

}  // namespace krijt
