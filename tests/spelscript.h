#pragma once

// A whole game on the memory console, played from a script as a player
// would, for the tests and the benchmarks alike.

#include <cstdint>
#include <functional>
#include <vector>

#include "geheugen.h"

using namespace krijt;

// Plays a game with seed zaad. Once the figure has blinked, each pass that
// finds the queue empty gets the script's next event: a key's press, or,
// for 0, a pass without one (a release of the right arrow). The script's
// last event, Escape, ends the game. bij_frame runs first wherever a
// terminal would bring its screen up to date: before every look at the
// queue and every wait.
void speel_script(GeheugenConsole& console, const std::vector<int>& script, std::uint64_t zaad,
                  const std::function<void()>& bij_frame);
