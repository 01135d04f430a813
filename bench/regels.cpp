// A million lines to standard output, half by printf and half by
// std::cout, as a grader runs a program with its output to a file:
// ventje_regels links the toolkit (and calls it once), ventje_regels_kaal
// is the same program without it. bench/regels.sh times the two.

#include <cstdio>
#include <iostream>

#ifdef MET_KRIJT
#include "console.h"
#endif

int main() {
#ifdef MET_KRIJT
    ga_naar(0, 0);
#endif
    for (int i = 0; i < 500000; ++i) {
        std::printf("regel %d\n", i);
        std::cout << "regel " << i << '\n';
    }
}
