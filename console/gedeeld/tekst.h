#pragma once

// Checks on the C strings a console is handed (an environment variable, a
// browser's key name), shared by the consoles that read them.

#include <cstring>

namespace krijt {

// Whether tekst starts with begin.
inline bool begint_met(const char* tekst, const char* begin) {
    return std::strncmp(tekst, begin, std::strlen(begin)) == 0;
}

}  // namespace krijt
