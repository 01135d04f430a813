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
    WebConsole();

    void wacht_op_invoer(int ms) override;

    int klok() const;
    void slaap(int ms);
    // The console taken: with its one rest (a call of the toolkit's), or
    // without it (the C library's streams, which cannot rest).
    void neem();
    void neem_zonder_rust();
    void zet_in_rij(const Invoerrecord& record);
    void venster(int& kolommen, int& rijen) const;
    // Sends the page what changed since the last frame.
    void teken();

    // As wide as the window the program asks for, and at least as wide as
    // a classic console's buffer.
    Schermbuffer scherm;
    // What the toolkit writes through: the buffer above, taking the rest
    // neem() leaves open at the first call that may rest.
    Uitvoer& uitvoer();

private:
    class Scherm;

    void voor_kijken() override { teken(); }
    void rust_als_open();
    // The part of the buffer the page shows: its size, and where it starts.
    void kies_deel(int& kolommen, int& rijen);

    std::vector<Cel> getoond_;            // what the page shows, row by row
    int kolommen_ = 0, rijen_ = 0;        // the part of the buffer it shows
    int links_ = 0, boven_ = 0;           // its first column and row
    std::vector<std::uint32_t> wijzigingen_;
    std::uint64_t getekende_versie_ = ~std::uint64_t{0};
    bool genomen_ = false;
    bool rust_open_ = false;
    Uitvoer* uitvoer_;
};

// The console the toolkit's handles point to in the page.
WebConsole& webconsole();

}  // namespace krijt
