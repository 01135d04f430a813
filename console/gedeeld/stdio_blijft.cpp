// The C library's standard streams where they reach the console without
// the toolkit's help: on Windows the console is the process's own, the
// page catches them where they leave the C library (web.cpp), and the
// memory console's tests keep theirs.

#include "laag.h"

namespace krijt {

bool stdio_naar_console() { return false; }
void stdio_terug() {}
std::FILE* eigen_uitvoer() { return stdout; }
bool een_draad() { return false; }

}  // namespace krijt
