#pragma once

// For the consoles whose screen buffer lives in memory (the memory console,
// the browser console): the test port reads it straight from there.

#include "schermbuffer.h"

using namespace krijt;

Schermbuffer& proef_scherm();
