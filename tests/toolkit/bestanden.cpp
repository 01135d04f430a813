// A program as a grader runs it, its input and output files: built with
// the toolkit (bestanden, which calls it first) and without it
// (bestanden_kaal); tests/e2e/toolkit.py runs both for a case by its first
// argument and compares what they leave, byte for byte:
//   vrij      std::ios::sync_with_stdio(false): a number read with cin,
//             written with cout and printf
//   heropen   freopen of stdin from the file named second, and of stdout
//             to the file named third: a number read, lines written
//   dicht     a line, then fclose(stdout), then more written
//   buffer    setvbuf(stdout, _IOFBF), then printf and cout in turn
//   breed     lines through std::wcout
//   draad     a second thread writes lines through cout while main does
//   kapot     a line ended with endl, one flushed with fflush, one left in
//             the buffer, then abort
//   open      a last line without its end

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#ifdef MET_KRIJT
#include "console.h"
#endif

namespace {

int vrij() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    int n = 0;
    std::cout << "getal? ";
    std::cin >> n;
    std::cout << "twee keer " << 2 * n << '\n';
    std::printf("printf %d\n", n);
    return std::cout.good() ? 0 : 5;
}

int heropen(const char* in, const char* uit) {
    std::printf("voor\n");
    if (!std::freopen(in, "r", stdin) || !std::freopen(uit, "w", stdout)) return 5;
    int n = 0;
    if (std::scanf("%d", &n) != 1) return 6;
    std::printf("in het bestand %d\n", n);
    std::cout << "cout ook" << std::endl;
    return 0;
}

int dicht() {
    std::printf("voor het sluiten\n");
    std::fclose(stdout);
    std::printf("weg\n");
    return 0;
}

int buffer() {
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
    for (int i = 0; i < 3; ++i) {
        std::printf("printf %d\n", i);
        std::cout << "cout " << i << '\n';
    }
    return 0;
}

int breed() {
    std::wcout << L"breed geschreven" << std::endl << L"tweede regel" << L'\n';
    return 0;
}

int draad() {
    std::thread ander([] {
        for (int i = 0; i < 2000; ++i) std::cout << ("draad " + std::to_string(i) + "\n");
    });
    for (int i = 0; i < 2000; ++i) std::cout << ("hoofd " + std::to_string(i) + "\n");
    ander.join();
    return 0;
}

int kapot() {
    std::cout << "met endl" << std::endl;
    std::printf("met fflush\n");
    std::fflush(stdout);
    std::printf("nog in de buffer\n");
    std::abort();
}

int open() {
    std::cout << "een regel\n" << "zonder einde";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef MET_KRIJT
    ga_naar(0, 0);  // the toolkit in use, without a console
#endif
    const std::string geval = argc > 1 ? argv[1] : "";
    if (geval == "vrij") return vrij();
    if (geval == "heropen" && argc > 3) return heropen(argv[2], argv[3]);
    if (geval == "dicht") return dicht();
    if (geval == "buffer") return buffer();
    if (geval == "breed") return breed();
    if (geval == "draad") return draad();
    if (geval == "kapot") return kapot();
    if (geval == "open") return open();
    std::fprintf(stderr, "welk geval?\n");
    return 2;
}
