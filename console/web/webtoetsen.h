#pragma once

namespace krijt {

// The virtual-key code of a browser key event, from its KeyboardEvent.code
// (which key it is) and its KeyboardEvent.key (what it means now). 0 for a
// key the console has no code for. Pure, so that it is tested natively.

int virtuele_toets(const char* code, const char* key);

// The character the event types, code page 850, from its KeyboardEvent.key
// and whether Control was held: a key of one character is that character,
// where code page 850 has it; Enter, Backspace, Tab and Escape are their
// control characters, and Control with a letter the letter's (Ctrl+D is 4,
// the end of the input). 0 where the key types nothing.
char getypt_teken(const char* key, bool control);

}  // namespace krijt
