// The window title of a program that brings none: empty, so that the
// console leaves the window's own title as it is. A program's build defines
// its own (krijt_programma makes it from the program's description file);
// in a file of its own, this one is then never taken from the library.

#include "laag.h"

namespace krijt {

extern const char venstertitel[] = "";

}  // namespace krijt
