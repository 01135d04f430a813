// Prints the page's window size, then every key code it reads, until Escape
// comes up: the page's keys as a program on the browser console gets them.

#include <cstdio>

#include "console.h"

int main() {
    const Punt venster = get_venstergrootte();
    std::printf("venster %d x %d\n", venster.x, venster.y);
    std::printf("klaar voor toetsen\n");
    for (;;) {
        const int toets = get_toetscode();
        if (toets) std::printf("toets %d\n", toets);
        if (toets == -TOETS_ESCAPE) return 0;
        if (!toets) wacht_ms(10);
    }
}
