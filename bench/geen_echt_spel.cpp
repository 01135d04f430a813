// Where there is no forkpty or /proc, the real binary is not measured.

#include "echt_spel.h"

#include <cstdio>


void MeetEchtSpel() { std::printf("\nThe real binary in a pseudo-terminal: not measured on this system\n"); }
