#pragma once

// The console interface where input or output is not a console (a pipe, a
// file, a grader): nothing to take and nothing to ask. The cells live in
// a buffer in memory and answer every read-back; the text goes out on the
// output handle as plain lines in the order it was written, a line ended
// where the cursor goes to another row, its bytes as they are (code page
// 850). No key ever comes, and a wait for one sleeps.

#include <windows.h>

#include <string>

#include "laag.h"
#include "schermbuffer.h"

namespace krijt {

class Regels final : public Uitvoer {
public:
    explicit Regels(HANDLE uit) : uit_(uit) {}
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

    // A line ends as a Windows text file's lines do, as the C runtime ends
    // the program's own lines on this handle.
    void schrijf(const char* bytes, std::size_t aantal) override {
        std::string tekst;
        for (std::size_t i = 0; i < aantal; ++i) {
            open_ = bytes[i] != '\n';
            tekst += open_ ? std::string(1, bytes[i]) : std::string("\r\n");
        }
        schrijf_uit(tekst);
        scherm_.schrijf(bytes, aantal);
    }

private:
    void sluit_regel() {
        if (!open_) return;
        open_ = false;
        schrijf_uit("\r\n");
    }

    void schrijf_uit(const std::string& tekst) {
        DWORD gedaan = 0;
        if (!tekst.empty()) WriteFile(uit_, tekst.data(), static_cast<DWORD>(tekst.size()), &gedaan, nullptr);
    }

    HANDLE uit_;
    Schermbuffer scherm_{BUFFER_KOLOMMEN, BUFFER_RIJEN};
    bool open_ = false;  // a line has text and no end yet
};

class GeenInvoer final : public Invoer {
public:
    bool kijk(Invoerrecord&, int& aantal) override {
        aantal = 0;
        return false;
    }
    bool lees(Invoerrecord&, int& aantal) override {
        aantal = 0;
        return false;
    }
    void wacht_op_invoer(int ms) override { Sleep(ms > 0 ? static_cast<DWORD>(ms) : 0); }
};

}  // namespace krijt
