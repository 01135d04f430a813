// What a player of the Windows build sees, for the tests under Wine: it
// starts a program in its own console and, until that ends, writes down
// every tenth of a second what the console shows (the active buffer's
// window, cell for cell, and its code pages, cursor and title); at the end what
// the program left behind. Usage: kijker VERSLAG PROGRAMMA [ARGUMENT...]
// The report goes to VERSLAG whole each time (written aside and renamed).

#include <windows.h>

#include <string>
#include <vector>


namespace {

std::string beeld(const char* kop) {
    std::string tekst = kop;
    tekst += "\n";
    // The buffer that is shown now, whatever the program's handles are.
    const HANDLE actief = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    CONSOLE_CURSOR_INFO cursor{};
    GetConsoleScreenBufferInfo(actief, &info);
    GetConsoleCursorInfo(actief, &cursor);
    const SMALL_RECT& v = info.srWindow;
    tekst += "venster " + std::to_string(v.Left) + " " + std::to_string(v.Top) + " " +
             std::to_string(v.Right - v.Left + 1) + " " + std::to_string(v.Bottom - v.Top + 1) + "\n";
    tekst += "codetabellen " + std::to_string(GetConsoleOutputCP()) + " " + std::to_string(GetConsoleCP()) + "\n";
    tekst += "cursor " + std::to_string(cursor.dwSize) + " " + std::to_string(cursor.bVisible ? 1 : 0) + "\n";
    char titel[1024] = "";
    GetConsoleTitleA(titel, sizeof titel);
    tekst += std::string("titel ") + titel + "\n";
    for (SHORT y = v.Top; y <= v.Bottom; ++y) {
        std::vector<char> rij(static_cast<std::size_t>(v.Right - v.Left + 1), ' ');
        DWORD gelezen = 0;
        ReadConsoleOutputCharacterA(actief, rij.data(), static_cast<DWORD>(rij.size()), COORD{v.Left, y}, &gelezen);
        tekst += "|" + std::string(rij.data(), rij.size()) + "\n";
    }
    CloseHandle(actief);
    return tekst;
}

void schrijf(const std::string& verslag, const std::string& tekst) {
    const std::string opzij = verslag + ".nieuw";
    const HANDLE f = CreateFileA(opzij.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return;
    DWORD gedaan = 0;
    WriteFile(f, tekst.data(), static_cast<DWORD>(tekst.size()), &gedaan, nullptr);
    CloseHandle(f);
    MoveFileExA(opzij.c_str(), verslag.c_str(), MOVEFILE_REPLACE_EXISTING);
}

BOOL WINAPI laat_door(DWORD) { return TRUE; }

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) return 2;
    // Ctrl+C is for the program, not for the one watching it. A handler of
    // its own, not the ignoring of Ctrl+C, which the program would inherit.
    SetConsoleCtrlHandler(laat_door, TRUE);
    const std::string verslag = argv[1];
    std::string opdracht;
    for (int i = 2; i < argc; ++i) opdracht += std::string(i > 2 ? " " : "") + "\"" + argv[i] + "\"";
    const std::string voor = beeld("voor");
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessA(nullptr, opdracht.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return 3;
    while (WaitForSingleObject(pi.hProcess, 100) == WAIT_TIMEOUT) schrijf(verslag, voor + beeld("tijdens"));
    DWORD status = 0;
    GetExitCodeProcess(pi.hProcess, &status);
    schrijf(verslag, voor + beeld("na") + "status " + std::to_string(status) + "\nklaar\n");
    return 0;
}
