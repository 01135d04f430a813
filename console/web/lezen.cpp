// The C library's reading of stdin on the page: a line typed on the
// console (stdio_lees, regelinvoer.h), where the runtime would read
// nothing. A file of its own in the library, linked only where nothing of
// the program's defines this function first: a program built without the
// line input (zonder_regelinvoer.cpp) does.

#include <wasi/api.h>

#include <cstddef>
#include <cstdint>

#include "laag.h"

// As much of the line as the pieces hold. Only what is typed already is
// handed out: past the line's end (or a short piece) the next piece would
// wait for another line.
extern "C" __wasi_errno_t __wasi_fd_read(__wasi_fd_t bestand, const __wasi_iovec_t* stukken, std::size_t aantal,
                                         __wasi_size_t* gelezen) {
    if (bestand != 0) return __WASI_ERRNO_BADF;
    std::uint32_t totaal = 0;
    for (std::size_t i = 0; i < aantal; ++i) {
        char* bytes = reinterpret_cast<char*>(stukken[i].buf);
        if (!stukken[i].buf_len) continue;
        const long gelezen_nu = krijt::stdio_lees(bytes, stukken[i].buf_len);
        if (gelezen_nu < 0) {
            if (totaal == 0) return __WASI_ERRNO_INTR;
            break;
        }
        const std::size_t n = static_cast<std::size_t>(gelezen_nu);
        totaal += static_cast<std::uint32_t>(n);
        if (n < stukken[i].buf_len || bytes[n - 1] == '\n') break;
    }
    *gelezen = totaal;
    return __WASI_ERRNO_SUCCESS;
}
