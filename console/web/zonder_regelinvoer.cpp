// Compiled into a page whose program reads no typed lines (krijt_programma's
// ZONDER_REGELINVOER): stdin is at its end from the start, so that neither
// the line input nor the waiting while the C and C++ libraries read is
// built into the page. Defined here, in the program, this reading is found
// before the toolkit's own (lezen.cpp), which then stays out.

#include <wasi/api.h>

#include <cstddef>

extern "C" __wasi_errno_t __wasi_fd_read(__wasi_fd_t bestand, const __wasi_iovec_t*, std::size_t,
                                         __wasi_size_t* gelezen) {
    *gelezen = 0;
    return bestand == 0 ? __WASI_ERRNO_SUCCESS : __WASI_ERRNO_BADF;
}
