#pragma once

namespace krijt {

// The virtual-key code of a browser key event, from its KeyboardEvent.code
// (which key it is) and its KeyboardEvent.key (what it means now). 0 for a
// key the console has no code for. Pure, so that it is tested natively.

int virtuele_toets(const char* code, const char* key);

}  // namespace krijt
