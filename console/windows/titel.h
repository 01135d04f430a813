#pragma once

namespace krijt {

// The console window's title while the program runs: its name, and the
// title the window had before back at the end. zet_titel_terug may run on
// the thread the console starts for Ctrl+C, Ctrl+Break and closing.

void zet_programmatitel();
void zet_titel_terug();

}  // namespace krijt
