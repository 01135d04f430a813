// What a program that brings no description file tells the console: an
// empty window title, so that the console leaves the window's own title as
// it is, and no window it needs. A program's build defines both itself
// (krijt_programma makes them from its description file); in a file of
// their own, these are then never taken from the library.

#include "laag.h"

namespace krijt {

extern const char venstertitel[] = "";
extern const int venster_nodig[2] = {0, 0};

}  // namespace krijt
