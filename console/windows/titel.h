#pragma once

namespace krijt {

// The console window's title while the game plays: the game's name, and the
// title the window had before back at the end. zet_titel_terug may run on
// the thread the console starts for Ctrl+C, Ctrl+Break and closing.

void zet_speltitel();
void zet_titel_terug();

}  // namespace krijt
