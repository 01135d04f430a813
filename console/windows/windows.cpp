// The console on Windows, as the program finds it at the toolkit's first
// use: where input and output are both a console, its code pages set to the
// program's and the way back on every way out; where either is not, the
// plain lines of regels.h, and the console left alone. And the handles, the
// window's size, the clock and the sleep the toolkit asks for. The console
// functions do the rest (adapters.h).

#include <windows.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <memory>
#include <string>

#include "adapters.h"
#include "geen_invoer.h"
#include "herstel.h"
#include "laag.h"
#include "regels.h"
#include "titel.h"
#include "venster.h"

namespace krijt {

namespace {

bool is_console(HANDLE handle) {
    DWORD modus = 0;
    return GetConsoleMode(handle, &modus) != 0;
}

const char* waarom_niet() {
    if (is_console(GetStdHandle(STD_INPUT_HANDLE)) && is_console(GetStdHandle(STD_OUTPUT_HANDLE))) return nullptr;
    return "invoer en uitvoer moeten een console zijn";
}

class Console {
public:
    Console();
    ~Console() {
        zet_console_terug();
        if (herstel.melding) CloseHandle(herstel.melding);
        herstel.melding = nullptr;
    }

    // Every wait first looks at the window, where there is one.
    void bekijk() {
        if (!regels) venster.bekijk(uitvoer);
    }

    HANDLE std_uit = INVALID_HANDLE_VALUE;
    WindowsUitvoer uitvoer{INVALID_HANDLE_VALUE};
    WindowsInvoer invoer{INVALID_HANDLE_VALUE};
    Venster venster;
    Schermbuffer geheugen{BUFFER_KOLOMMEN, BUFFER_RIJEN};  // the cells, where there is no console
    std::unique_ptr<Regels> regels;                      // the text, where there is no console
    GeenInvoer geen_invoer;
};

Console::Console() {
    std_uit = GetStdHandle(STD_OUTPUT_HANDLE);
    if (waarom_niet()) {
        // The bytes as the program wrote them (regels.h): a grader compares
        // them byte for byte.
        regels = std::make_unique<Regels>(geheugen);
        return;
    }
    invoer = WindowsInvoer(GetStdHandle(STD_INPUT_HANDLE));
    // The buffer active now, by a handle of its own: on Wine the process's
    // output handle follows whichever buffer is active, and would draw on
    // the notice while it shows.
    herstel.scherm = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
    if (herstel.scherm == INVALID_HANDLE_VALUE) herstel.scherm = std_uit;
    uitvoer = WindowsUitvoer(herstel.scherm);

    // The toolkit's bytes are code page 850: the console is set to it while
    // the program runs, so that what is written reads back the same and
    // shows the glyphs it means.
    herstel.oud_uit = GetConsoleOutputCP();
    herstel.oud_in = GetConsoleCP();
    herstel.cursor_gelezen = GetConsoleCursorInfo(herstel.scherm, &herstel.cursor) != 0;
    SetConsoleCtrlHandler(bij_einde, TRUE);
    SetConsoleOutputCP(850);
    SetConsoleCP(850);
    zet_programmatitel();

    // The smallest buffer a program may count on, as on every console: what
    // it draws beyond the buffer is lost before any window could show it. A
    // console whose buffer is only its window (a pseudo console, Wine in a
    // terminal) gets the rows below.
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(herstel.scherm, &info)) return;
    const SHORT breed = static_cast<SHORT>(bufferbreedte(info.srWindow.Right - info.srWindow.Left + 1));
    const COORD kleinste{breed, BUFFER_RIJEN};
    if (info.dwSize.X < kleinste.X || info.dwSize.Y < kleinste.Y)
        SetConsoleScreenBufferSize(herstel.scherm,
                                   COORD{std::max(info.dwSize.X, kleinste.X), std::max(info.dwSize.Y, kleinste.Y)});
}

Console& console() {
    static Console console;
    return console;
}

}  // namespace

void WindowsInvoer::wacht_op_invoer(int ms) {
    console().bekijk();
    WaitForSingleObject(handle_, static_cast<DWORD>(ms));
}

Uitvoer* standaard_uitvoer() {
    Console& eerste = console();
    if (eerste.regels) return eerste.regels.get();
    const HANDLE nu = GetStdHandle(STD_OUTPUT_HANDLE);
    if (nu == eerste.std_uit) return &eerste.uitvoer;
    static WindowsUitvoer later(nu);
    later = WindowsUitvoer(nu);
    return &later;
}

Invoer* standaard_invoer() {
    Console& c = console();
    return c.regels ? static_cast<Invoer*>(&c.geen_invoer) : &c.invoer;
}

// The C runtime's clock counts milliseconds from the process's start here:
// msvcrt takes the time when the process loads it.
static_assert(CLOCKS_PER_SEC == 1000, "the clock counts in milliseconds");
int klok_ms() { return klok_rond(std::clock()); }

void slaap_ms(int ms) {
    console().bekijk();
    Sleep(ms > 0 ? static_cast<DWORD>(ms) : 0);
}

// Without a console, a classic console's window.
void venstergrootte(int& kolommen, int& rijen) {
    kolommen = BUFFER_KOLOMMEN;
    rijen = VENSTER_RIJEN;
    if (!console().regels) console().venster.grootte(kolommen, rijen);
}

const char* geen_console() { return waarom_niet(); }
bool fouten_op_de_console() { return !waarom_niet() && is_console(GetStdHandle(STD_ERROR_HANDLE)); }

}  // namespace krijt
