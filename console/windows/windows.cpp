// The console on Windows: the real console functions, on the handles the
// process was given.

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "laag.h"
#include "melding.h"
#include "titel.h"

namespace {

COORD cel(int x, int y) { return COORD{static_cast<SHORT>(x), static_cast<SHORT>(y)}; }

class WindowsUitvoer final : public Uitvoer {
public:
    explicit WindowsUitvoer(HANDLE handle) : handle_(handle) {}
    HANDLE handle() const { return handle_; }
    // The lowest row anything but blanks may have been written to, -1 for
    // none: what is below it needs no reading back.
    int hoogste_rij() const { return hoogste_rij_; }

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
        if (teken != ' ') hoogste_rij_ = SHRT_MAX;  // rare, and it may reach anywhere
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
        if (GetConsoleScreenBufferInfo(handle_, &info)) hoogste_rij_ = std::max<int>(hoogste_rij_, info.dwCursorPosition.Y);
    }

private:
    HANDLE handle_;
    int hoogste_rij_ = -1;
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

// What has to be put back on every way out. Ctrl+C, Ctrl+Break and
// closing the window end the process from a thread of their own, through
// bij_einde, so this lives here and not in an object of the main thread.
struct Herstel {
    HANDLE spel = INVALID_HANDLE_VALUE;  // the screen buffer the game draws on
    HANDLE melding = nullptr;            // the notice's own buffer, once needed
    UINT oud_uit = 0;
    UINT oud_in = 0;
    CONSOLE_CURSOR_INFO cursor{};
    bool cursor_gelezen = false;
};
Herstel herstel;

// The game's buffer shown again, its cursor as it was found, and the code
// pages and the title the console had before.
void zet_console_terug() {
    zet_titel_terug();
    if (herstel.melding) SetConsoleActiveScreenBuffer(herstel.spel);
    if (herstel.cursor_gelezen) SetConsoleCursorInfo(herstel.spel, &herstel.cursor);
    if (herstel.oud_uit) SetConsoleOutputCP(herstel.oud_uit);
    if (herstel.oud_in) SetConsoleCP(herstel.oud_in);
}

// FALSE: the console's own handler then ends the process, as it would have.
BOOL WINAPI bij_einde(DWORD) {
    zet_console_terug();
    return FALSE;
}

// Without a console on both sides no key would ever come and nothing would
// show: one line on the error output, and out.
void eis_console() {
    DWORD modus = 0;
    if (GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &modus) && GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &modus))
        return;
    std::fputs("ventje: invoer en uitvoer moeten een console zijn; zo kan het spel niet gespeeld worden\n", stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// The smallest buffer the game may count on, as on every console: what it
// draws beyond the buffer is lost before any window could show it. A
// console whose buffer is only its window (a pseudo console, Wine in a
// terminal) gets the rows below.
const COORD KLEINSTE_BUFFER{80, 300};

int breedte(const SMALL_RECT& r) { return r.Right - r.Left + 1; }
int hoogte(const SMALL_RECT& r) { return r.Bottom - r.Top + 1; }

// Keeps what the game has drawn in view. Each wait looks at the window: a
// window that shows it all is put at the buffer's top left; one that does
// not is made large enough where the screen allows, the first time; and
// otherwise the notice is shown on a buffer of its own, so that the game's
// buffer, which the game reads back, stays untouched, and comes back in
// view as it stands once the window is large enough.
class Venster {
public:
    void bekijk(const WindowsUitvoer& uitvoer);

private:
    COORD nodig(const CONSOLE_SCREEN_BUFFER_INFO& spel, int hoogste_rij);
    bool vergroot(CONSOLE_SCREEN_BUFFER_INFO& spel, COORD nodig);
    void toon_melding(const CONSOLE_SCREEN_BUFFER_INFO& spel, COORD nodig, SMALL_RECT venster);

    bool geprobeerd_ = false;
    bool melding_aan_ = false;
    std::string getoond_;  // the notice's text as last written
    std::vector<char> tekens_;
};

// How much of the buffer holds something to see, counted from its top
// left: every character that is not blank, and the cursor when it shows.
COORD Venster::nodig(const CONSOLE_SCREEN_BUFFER_INFO& spel, int hoogste_rij) {
    COORD nodig{0, 0};
    const int breed = spel.dwSize.X, hoog = std::min<int>(spel.dwSize.Y, hoogste_rij + 1);
    tekens_.assign(static_cast<std::size_t>(breed) * static_cast<std::size_t>(hoog), ' ');
    DWORD gelezen = 0;
    if (!ReadConsoleOutputCharacterA(herstel.spel, tekens_.data(), static_cast<DWORD>(tekens_.size()), COORD{0, 0}, &gelezen))
        gelezen = 0;
    for (DWORD i = 0; i < gelezen; ++i)
        if (tekens_[i] != ' ') {
            nodig.X = std::max<SHORT>(nodig.X, static_cast<SHORT>(i % static_cast<DWORD>(breed) + 1));
            nodig.Y = static_cast<SHORT>(i / static_cast<DWORD>(breed) + 1);
        }
    CONSOLE_CURSOR_INFO cursor;
    if (GetConsoleCursorInfo(herstel.spel, &cursor) && cursor.bVisible) {
        nodig.X = std::max<SHORT>(nodig.X, static_cast<SHORT>(spel.dwCursorPosition.X + 1));
        nodig.Y = std::max<SHORT>(nodig.Y, static_cast<SHORT>(spel.dwCursorPosition.Y + 1));
    }
    return nodig;
}

// The window as large as the drawing needs, never smaller than it is, if
// the screen has room for it; the buffer grows with it where it must.
bool Venster::vergroot(CONSOLE_SCREEN_BUFFER_INFO& spel, COORD nodig) {
    const COORD grootst = GetLargestConsoleWindowSize(herstel.spel);
    const SHORT breed = std::max<SHORT>(static_cast<SHORT>(breedte(spel.srWindow)), nodig.X);
    const SHORT hoog = std::max<SHORT>(static_cast<SHORT>(hoogte(spel.srWindow)), nodig.Y);
    if (grootst.X < breed || grootst.Y < hoog) return false;
    if (spel.dwSize.X < breed || spel.dwSize.Y < hoog)
        SetConsoleScreenBufferSize(herstel.spel, COORD{std::max(spel.dwSize.X, breed), std::max(spel.dwSize.Y, hoog)});
    const SMALL_RECT venster{0, 0, static_cast<SHORT>(breed - 1), static_cast<SHORT>(hoog - 1)};
    SetConsoleWindowInfo(herstel.spel, TRUE, &venster);
    return GetConsoleScreenBufferInfo(herstel.spel, &spel) && breedte(spel.srWindow) >= nodig.X &&
           hoogte(spel.srWindow) >= nodig.Y;
}

void Venster::bekijk(const WindowsUitvoer& uitvoer) {
    CONSOLE_SCREEN_BUFFER_INFO spel;
    if (!GetConsoleScreenBufferInfo(herstel.spel, &spel)) return;
    const COORD nodig = this->nodig(spel, uitvoer.hoogste_rij());
    // What the player sees: while the notice shows, its window.
    SMALL_RECT venster = spel.srWindow;
    CONSOLE_SCREEN_BUFFER_INFO melding;
    if (melding_aan_ && GetConsoleScreenBufferInfo(herstel.melding, &melding)) venster = melding.srWindow;
    bool past = breedte(venster) >= nodig.X && hoogte(venster) >= nodig.Y;
    if (!past && !geprobeerd_) {
        // Once, at the start: later the player has chosen the size.
        geprobeerd_ = true;
        past = !melding_aan_ && vergroot(spel, nodig);
        if (past) venster = spel.srWindow;
    }
    if (!past) {
        toon_melding(spel, nodig, venster);
        return;
    }
    if (melding_aan_) {
        SetConsoleActiveScreenBuffer(herstel.spel);
        melding_aan_ = false;
    }
    // The game's own window, which the cursor may have scrolled, at the top
    // left and as large as the one the player sees.
    if (spel.srWindow.Left != 0 || spel.srWindow.Top != 0 || breedte(venster) != breedte(spel.srWindow) ||
        hoogte(venster) != hoogte(spel.srWindow)) {
        const SMALL_RECT bovenaan{0, 0, static_cast<SHORT>(std::min<int>(breedte(venster), spel.dwSize.X) - 1),
                                  static_cast<SHORT>(std::min<int>(hoogte(venster), spel.dwSize.Y) - 1)};
        SetConsoleWindowInfo(herstel.spel, TRUE, &bovenaan);
    }
}

void Venster::toon_melding(const CONSOLE_SCREEN_BUFFER_INFO& spel, COORD nodig, SMALL_RECT venster) {
    DWORD gedaan = 0;
    if (!herstel.melding) {
        const HANDLE melding = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                         nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
        if (melding == INVALID_HANDLE_VALUE) return;
        // As large as the game's, so that the window can grow as far as the
        // game's could; blank in a fresh console's light grey on black.
        SetConsoleScreenBufferSize(melding, spel.dwSize);
        const DWORD cellen = static_cast<DWORD>(spel.dwSize.X) * static_cast<DWORD>(spel.dwSize.Y);
        FillConsoleOutputCharacterA(melding, ' ', cellen, COORD{0, 0}, &gedaan);
        FillConsoleOutputAttribute(melding, 0x07, cellen, COORD{0, 0}, &gedaan);
        const CONSOLE_CURSOR_INFO verborgen{25, FALSE};
        SetConsoleCursorInfo(melding, &verborgen);
        herstel.melding = melding;
    }
    const SMALL_RECT bovenaan{0, 0, static_cast<SHORT>(breedte(venster) - 1), static_cast<SHORT>(hoogte(venster) - 1)};
    if (!melding_aan_) {
        SetConsoleWindowInfo(herstel.melding, TRUE, &bovenaan);
        if (!SetConsoleActiveScreenBuffer(herstel.melding)) return;
        melding_aan_ = true;
        getoond_.clear();
    } else if (venster.Left != 0 || venster.Top != 0) {
        SetConsoleWindowInfo(herstel.melding, TRUE, &bovenaan);
    }
    // Written after the switch, and again when a number in it changes: a
    // console may show a buffer only as it is written.
    const auto regels = melding_te_klein(nodig.X, nodig.Y, breedte(venster), hoogte(venster));
    std::string tekst;
    for (const std::string& regel : regels) tekst += regel + '\n';
    if (tekst == getoond_) return;
    getoond_ = tekst;
    for (SHORT y = 0; y < static_cast<SHORT>(regels.size()); ++y) {
        std::string regel = regels[static_cast<std::size_t>(y)];
        regel.resize(std::max<std::size_t>(regel.size(), 40), ' ');  // over a longer line before it
        WriteConsoleOutputCharacterA(herstel.melding, regel.data(), static_cast<DWORD>(regel.size()), COORD{0, y}, &gedaan);
    }
}

// The console as the game finds it at the toolkit's first use: checked,
// its code pages set to the game's, and the way back on every way out.
class Console {
public:
    Console();
    ~Console() {
        zet_console_terug();
        if (herstel.melding) CloseHandle(herstel.melding);
        herstel.melding = nullptr;
    }

    HANDLE std_uit;
    WindowsUitvoer uitvoer{INVALID_HANDLE_VALUE};
    WindowsInvoer invoer{GetStdHandle(STD_INPUT_HANDLE)};
    Venster venster;
};

Console::Console() : std_uit((eis_console(), GetStdHandle(STD_OUTPUT_HANDLE))) {
    // The buffer active now, by a handle of its own: on Wine the process's
    // output handle follows whichever buffer is active, and would draw on
    // the notice while it shows.
    herstel.spel = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    if (herstel.spel == INVALID_HANDLE_VALUE) herstel.spel = std_uit;
    uitvoer = WindowsUitvoer(herstel.spel);

    // The game's bytes are code page 850: the console is set to it while
    // the game runs, so that what is written reads back the same and shows
    // the glyphs it means.
    herstel.oud_uit = GetConsoleOutputCP();
    herstel.oud_in = GetConsoleCP();
    herstel.cursor_gelezen = GetConsoleCursorInfo(herstel.spel, &herstel.cursor) != 0;
    SetConsoleCtrlHandler(bij_einde, TRUE);
    SetConsoleOutputCP(850);
    SetConsoleCP(850);
    zet_speltitel();

    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(herstel.spel, &info) &&
        (info.dwSize.X < KLEINSTE_BUFFER.X || info.dwSize.Y < KLEINSTE_BUFFER.Y))
        SetConsoleScreenBufferSize(herstel.spel, COORD{std::max(info.dwSize.X, KLEINSTE_BUFFER.X),
                                                       std::max(info.dwSize.Y, KLEINSTE_BUFFER.Y)});
}

Console& console() {
    static Console console;
    return console;
}

void WindowsInvoer::wacht_op_invoer(int ms) {
    console().venster.bekijk(console().uitvoer);
    WaitForSingleObject(handle_, static_cast<DWORD>(ms));
}

}  // namespace

Uitvoer* standaard_uitvoer() {
    Console& eerste = console();
    const HANDLE nu = GetStdHandle(STD_OUTPUT_HANDLE);
    if (nu == eerste.std_uit) return &eerste.uitvoer;
    static WindowsUitvoer later(nu);
    later = WindowsUitvoer(nu);
    return &later;
}

Invoer* standaard_invoer() { return &console().invoer; }

// The C runtime's clock counts milliseconds from the process's start here.
int klok_ms() { return static_cast<int>(std::clock()); }

// Every wait first looks at the window.
void slaap_ms(int ms) {
    console().venster.bekijk(console().uitvoer);
    Sleep(static_cast<DWORD>(ms));
}
