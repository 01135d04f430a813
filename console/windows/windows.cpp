// The console on Windows: the real console functions, on the handles the
// process was given.

#include <windows.h>

#include <ctime>

#include "laag.h"

namespace {

COORD cel(int x, int y) { return COORD{static_cast<SHORT>(x), static_cast<SHORT>(y)}; }

class WindowsUitvoer final : public Uitvoer {
public:
    explicit WindowsUitvoer(HANDLE handle) : handle_(handle) {}
    HANDLE handle() const { return handle_; }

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
    }

private:
    HANDLE handle_;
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

    void wacht_op_invoer(int ms) override { WaitForSingleObject(handle_, static_cast<DWORD>(ms)); }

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

// The game's bytes are code page 850: the console is set to it while the
// game runs, so that what is written reads back the same and shows the
// glyphs it means, and set back when the program ends.
struct Codetabel {
    UINT oud_uit = GetConsoleOutputCP();
    UINT oud_in = GetConsoleCP();
    Codetabel() {
        SetConsoleOutputCP(850);
        SetConsoleCP(850);
    }
    ~Codetabel() {
        if (oud_uit) SetConsoleOutputCP(oud_uit);
        if (oud_in) SetConsoleCP(oud_in);
    }
};

}  // namespace

Uitvoer* standaard_uitvoer() {
    static Codetabel codetabel;
    static WindowsUitvoer eerste(GetStdHandle(STD_OUTPUT_HANDLE));
    const HANDLE nu = GetStdHandle(STD_OUTPUT_HANDLE);
    if (nu == eerste.handle()) return &eerste;
    static WindowsUitvoer later(nu);
    later = WindowsUitvoer(nu);
    return &later;
}

Invoer* standaard_invoer() {
    static WindowsInvoer invoer(GetStdHandle(STD_INPUT_HANDLE));
    return &invoer;
}

// The C runtime's clock counts milliseconds from the process's start here.
int klok_ms() { return static_cast<int>(std::clock()); }
void slaap_ms(int ms) { Sleep(static_cast<DWORD>(ms)); }
