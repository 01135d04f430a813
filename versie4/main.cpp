#include "console.h"
#include "spel.h"

int main() { return speel(static_cast<std::uint64_t>(sec_sinds_1970())); }
