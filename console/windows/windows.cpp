// The console on Windows, as the game finds it at the toolkit's first use:
// checked, its code pages set to the game's, and the way back on every way
// out; and the handles, the clock and the sleep the toolkit asks for. The
// console functions do the rest (adapters.h).

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "adapters.h"
#include "herstel.h"
#include "laag.h"
#include "titel.h"
#include "venster.h"

namespace krijt {

namespace {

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
const COORD KLEINSTE_BUFFER{BUFFER_KOLOMMEN, BUFFER_RIJEN};

class Console {
public:
    Console();
    ~Console() {
        zet_console_terug();
        if (herstel.melding) CloseHandle(herstel.melding);
        herstel.melding = nullptr;
    }

    HANDLE std_uit = INVALID_HANDLE_VALUE;
    WindowsUitvoer uitvoer{INVALID_HANDLE_VALUE};
    WindowsInvoer invoer{INVALID_HANDLE_VALUE};
    Venster venster;
};

Console::Console() {
    eis_console();
    std_uit = GetStdHandle(STD_OUTPUT_HANDLE);
    invoer = WindowsInvoer(GetStdHandle(STD_INPUT_HANDLE));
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

}  // namespace

// Every wait first looks at the window.
void WindowsInvoer::wacht_op_invoer(int ms) {
    console().venster.bekijk(console().uitvoer);
    WaitForSingleObject(handle_, static_cast<DWORD>(ms));
}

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
int klok_ms() { return klok_rond(std::clock()); }

void slaap_ms(int ms) {
    console().venster.bekijk(console().uitvoer);
    Sleep(static_cast<DWORD>(ms));
}

}  // namespace krijt
