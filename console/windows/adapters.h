#pragma once

// The console interface on the real Windows console: output and input, each
// on a handle the process was given, through the console functions.

#include <windows.h>

#include "laag.h"

class WindowsUitvoer final : public Uitvoer {
public:
    explicit WindowsUitvoer(HANDLE handle) : handle_(handle) {}
    HANDLE handle() const { return handle_; }
    // The lowest row on the screen (the largest row number) that anything
    // but blanks may have been written to, -1 for none: what is below it
    // needs no reading back.
    int laagste_rij() const { return laagste_rij_; }

    bool zet_cursor(int x, int y) override;
    bool zet_attribuut(std::uint16_t attribuut) override;
    bool lees_teken(int x, int y, char& teken) override;
    bool lees_attribuut(int x, int y, std::uint16_t& attribuut) override;
    bool lees_info(Scherminfo& info) override;
    bool vul_teken(char teken, int aantal, int x, int y) override;
    bool vul_attribuut(std::uint16_t attribuut, int aantal, int x, int y) override;
    bool lees_cursorinfo(Cursorinfo& info) override;
    bool zet_cursorinfo(const Cursorinfo& info) override;
    void schrijf(const char* bytes, std::size_t aantal) override;

private:
    HANDLE handle_;
    int laagste_rij_ = -1;
};

class WindowsInvoer final : public Invoer {
public:
    explicit WindowsInvoer(HANDLE handle) : handle_(handle) {}

    bool kijk(Invoerrecord& record, int& aantal) override {
        return neem(PeekConsoleInputA(handle_, &ruw_, 1, &gelezen_), record, aantal);
    }
    bool lees(Invoerrecord& record, int& aantal) override {
        return neem(ReadConsoleInputA(handle_, &ruw_, 1, &gelezen_), record, aantal);
    }
    // Looks at the window first (windows.cpp), as every wait does.
    void wacht_op_invoer(int ms) override;

private:
    bool neem(BOOL gelukt, Invoerrecord& record, int& aantal);

    HANDLE handle_;
    INPUT_RECORD ruw_{};
    DWORD gelezen_ = 0;
};
