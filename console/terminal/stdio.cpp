// The C library's standard streams on the terminal's console. Where there
// is a console to draw on, stdin, stdout, and stderr where it leads there
// as well (not with 2> fouten.txt), stay the program's own: their
// descriptors are caught (uitvang.h). Where there is no console (a file,
// a pipe, a grader) the three are the program's own and nothing is
// caught: their bytes go where its descriptors lead, as without the
// toolkit; std::cout's pass through the plain lines (regels.h), which
// write them to this same stdout. Only where no pseudo-terminal can be
// had are stdout and stderr files of the toolkit's own, whose bytes go to
// the console, and stdin one whose bytes come from the toolkit's line
// input. The C library lets a program put another file in its place;
// glibc makes such a file with fopencookie, the BSDs and macOS with
// funopen.

#include <stdio.h>
#include <sys/types.h>
#if defined(__GLIBC__) && __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#endif

#include "laag.h"
#include "uitvang.h"

namespace krijt {

namespace {

FILE* oud_in = nullptr;
FILE* oud_uit = nullptr;
FILE* oud_fout = nullptr;

#if defined(__GLIBC__)
ssize_t schrijf(void*, const char* bytes, size_t aantal) {
    stdio_schrijf(bytes, aantal);
    return static_cast<ssize_t>(aantal);
}
ssize_t lees(void*, char* doel, size_t max) { return static_cast<ssize_t>(stdio_lees(doel, max)); }

FILE* uitvoerbestand() { return fopencookie(nullptr, "w", cookie_io_functions_t{nullptr, schrijf, nullptr, nullptr}); }
FILE* invoerbestand() { return fopencookie(nullptr, "r", cookie_io_functions_t{lees, nullptr, nullptr, nullptr}); }
#elif defined(__APPLE__) || defined(__FreeBSD__) || defined(__OpenBSD__) || defined(__NetBSD__)
int schrijf(void*, const char* bytes, int aantal) {
    stdio_schrijf(bytes, static_cast<size_t>(aantal));
    return aantal;
}
int lees(void*, char* doel, int max) { return static_cast<int>(stdio_lees(doel, static_cast<size_t>(max))); }

FILE* uitvoerbestand() { return funopen(nullptr, nullptr, schrijf, nullptr, nullptr); }
FILE* invoerbestand() { return funopen(nullptr, lees, nullptr, nullptr, nullptr); }
#else
// A C library that makes no such files: its streams stay its own.
FILE* uitvoerbestand() { return nullptr; }
FILE* invoerbestand() { return nullptr; }
#endif

// Puts nieuw in the place of a stream, unbuffered; the old one kept.
void vervang(FILE*& stroom, FILE*& oud, FILE* nieuw) {
    if (!nieuw) return;
    setvbuf(nieuw, nullptr, _IONBF, 0);
    fflush(stroom);
    oud = stroom;
    stroom = nieuw;
}

void zet_terug(FILE*& stroom, FILE*& oud) {
    if (!oud) return;
    FILE* eigen = stroom;
    stroom = oud;
    oud = nullptr;
    fclose(eigen);
}

}  // namespace

bool stdio_naar_console() {
    if (geen_console()) return false;
    if (vang_en_toon(fouten_op_de_console())) return true;
    vervang(stdout, oud_uit, uitvoerbestand());
    if (fouten_op_de_console()) vervang(stderr, oud_fout, uitvoerbestand());
    vervang(stdin, oud_in, invoerbestand());
    return false;
}

FILE* eigen_uitvoer() { return oud_uit ? oud_uit : stdout; }

bool een_draad() {
#if defined(__GLIBC__) && __has_include(<sys/single_threaded.h>)
    return __libc_single_threaded;
#else
    return false;
#endif
}

void stdio_terug() {
    // Where nothing was caught or replaced (no console) the streams were
    // the program's all along: what their buffers hold is theirs to write
    // at the end, in their order.
    if (vangst.kant < 0 && !oud_uit && !oud_fout && !oud_in) return;
    fflush(stdout);
    laat_uitvoer_los();
    zet_terug(stdout, oud_uit);
    zet_terug(stderr, oud_fout);
    zet_terug(stdin, oud_in);
}

}  // namespace krijt
