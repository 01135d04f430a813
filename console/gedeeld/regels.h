#pragma once

// The output where there is no console to draw on (a pipe, a file, a
// grader): the cells live in a buffer in memory and answer every
// read-back, and the bytes go out as the program wrote them, in the order
// it wrote them, a line ended where the cursor goes to another row. The
// terminal and Windows consoles use it. The bytes go through the program's
// own standard output (eigen_uitvoer), buffered as the C library buffers
// a file, in order with its printf; Windows' C runtime ends each line as a
// text file's lines end there.

#include <cstdint>
#include <cstdio>
#include <string>

#include "laag.h"
#include "schermbuffer.h"

namespace krijt {

class Regels final : public Uitvoer {
public:
    explicit Regels(Schermbuffer& scherm) : scherm_(scherm) {}
    ~Regels() { sluit_regel(); }

    bool zet_cursor(int x, int y) override {
        if (y != scherm_.cursor_y()) sluit_regel();
        return scherm_.zet_cursor(x, y);
    }
    bool zet_attribuut(std::uint16_t attribuut) override { return scherm_.zet_attribuut(attribuut); }
    bool lees_teken(int x, int y, char& teken) override { return scherm_.lees_teken(x, y, teken); }
    bool lees_attribuut(int x, int y, std::uint16_t& attribuut) override {
        return scherm_.lees_attribuut(x, y, attribuut);
    }
    bool lees_info(Scherminfo& info) override { return scherm_.lees_info(info); }
    bool vul_teken(char teken, int aantal, int x, int y) override {
        sluit_regel();
        return scherm_.vul_teken(teken, aantal, x, y);
    }
    bool vul_attribuut(std::uint16_t attribuut, int aantal, int x, int y) override {
        return scherm_.vul_attribuut(attribuut, aantal, x, y);
    }
    bool lees_cursorinfo(Cursorinfo& info) override { return scherm_.lees_cursorinfo(info); }
    bool zet_cursorinfo(const Cursorinfo& info) override { return scherm_.zet_cursorinfo(info); }

    void schrijf(const char* bytes, std::size_t aantal) override {
        if (aantal == 0) return;
        std::fwrite(bytes, 1, aantal, eigen_uitvoer());
        open_ = bytes[aantal - 1] != '\n';
        scherm_.schrijf(bytes, aantal);
    }

private:
    void sluit_regel() {
        if (!open_) return;
        open_ = false;
        std::fputc('\n', eigen_uitvoer());
    }

    Schermbuffer& scherm_;
    bool open_ = false;  // a line has text and no end yet
};

}  // namespace krijt
