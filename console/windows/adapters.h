#pragma once

// The console interface on the real Windows console: output and input, each
// on a handle the process was given, through the console functions.

#include <windows.h>

#include <algorithm>
#include <climits>

#include "laag.h"

namespace krijt {

class WindowsUitvoer final : public Uitvoer {
public:
    explicit WindowsUitvoer(HANDLE handle) : handle_(handle) {}
    // The lowest row on the screen (the largest row number) that anything
    // but blanks may have been written to, -1 for none: what is below it
    // needs no reading back.
    int laagste_rij() const { return laagste_rij_; }

    bool zet_cursor(int x, int y) override { return SetConsoleCursorPosition(handle_, cel(x, y)) != 0; }

    bool zet_attribuut(std::uint16_t attribuut) override {
        return SetConsoleTextAttribute(handle_, attribuut) != 0;
    }

    bool lees_teken(int x, int y, char& teken) override {
        DWORD aantal = 0;
        return ReadConsoleOutputCharacterA(handle_, &teken, 1, cel(x, y), &aantal) != 0;
    }

    bool lees_attribuut(int x, int y, std::uint16_t& attribuut) override {
        WORD gelezen = attribuut;
        DWORD aantal = 0;
        const bool gelukt = ReadConsoleOutputAttribute(handle_, &gelezen, 1, cel(x, y), &aantal) != 0;
        attribuut = gelezen;
        return gelukt;
    }

    bool lees_info(Scherminfo& info) override {
        CONSOLE_SCREEN_BUFFER_INFO csbi;
        if (!GetConsoleScreenBufferInfo(handle_, &csbi)) return false;
        info.breedte = csbi.dwSize.X;
        info.hoogte = csbi.dwSize.Y;
        info.cursor_x = csbi.dwCursorPosition.X;
        info.cursor_y = csbi.dwCursorPosition.Y;
        info.attribuut = csbi.wAttributes;
        return true;
    }

    bool vul_teken(char teken, int aantal, int x, int y) override {
        if (teken != ' ') laagste_rij_ = SHRT_MAX;  // rare, and it may reach anywhere
        DWORD gedaan = 0;
        return FillConsoleOutputCharacterA(handle_, teken, static_cast<DWORD>(aantal), cel(x, y), &gedaan) != 0;
    }

    bool vul_attribuut(std::uint16_t attribuut, int aantal, int x, int y) override {
        DWORD gedaan = 0;
        return FillConsoleOutputAttribute(handle_, attribuut, static_cast<DWORD>(aantal), cel(x, y), &gedaan) != 0;
    }

    bool lees_cursorinfo(Cursorinfo& info) override {
        CONSOLE_CURSOR_INFO cci;
        if (!GetConsoleCursorInfo(handle_, &cci)) return false;
        info.grootte = static_cast<int>(cci.dwSize);
        info.zichtbaar = cci.bVisible != 0;
        return true;
    }

    bool zet_cursorinfo(const Cursorinfo& info) override {
        CONSOLE_CURSOR_INFO cci;
        cci.dwSize = static_cast<DWORD>(info.grootte);
        cci.bVisible = info.zichtbaar ? TRUE : FALSE;
        return SetConsoleCursorInfo(handle_, &cci) != 0;
    }

    // Straight to the console, byte for byte in its code page: no C runtime
    // in between that might convert them first.
    void schrijf(const char* bytes, std::size_t aantal) override {
        DWORD gedaan = 0;
        if (!WriteConsoleA(handle_, bytes, static_cast<DWORD>(aantal), &gedaan, nullptr))
            WriteFile(handle_, bytes, static_cast<DWORD>(aantal), &gedaan, nullptr);
        // Text lands from the cursor on, never below where it leaves it.
        CONSOLE_SCREEN_BUFFER_INFO info;
        if (GetConsoleScreenBufferInfo(handle_, &info)) laagste_rij_ = std::max<int>(laagste_rij_, info.dwCursorPosition.Y);
    }

private:
    static COORD cel(int x, int y) { return COORD{static_cast<SHORT>(x), static_cast<SHORT>(y)}; }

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
    bool neem(BOOL gelukt, Invoerrecord& record, int& aantal) {
        aantal = gelukt ? static_cast<int>(gelezen_) : 0;
        if (aantal) {
            record.soort = ruw_.EventType;
            record.neer = ruw_.EventType == KEY_EVENT && ruw_.Event.KeyEvent.bKeyDown;
            record.toets = ruw_.EventType == KEY_EVENT ? ruw_.Event.KeyEvent.wVirtualKeyCode : 0;
        }
        return gelukt != 0;
    }

    HANDLE handle_;
    INPUT_RECORD ruw_{};
    DWORD gelezen_ = 0;
};

}  // namespace krijt
