#pragma once

// Krijt, the console toolkit: positioned, coloured output, clearing, the
// cursor, reading cells back, key events and waiting. Text itself goes to
// std::cout, printf or any other standard stream, which the toolkit hands
// to the console unbuffered from before main, so every byte is in the
// screen buffer before the next toolkit call moves the cursor or reads
// back; std::cin, scanf, getchar and the like read a line typed on the
// console, echoed at the cursor.

#include <cstdint>

#include "punt.h"

// The toolkit's version (the build reads it from here), and as text.
#define KRIJT_VERSIE_HOOFD 1
#define KRIJT_VERSIE_SUB 0
#define KRIJT_VERSIE_HERSTEL 0
#define KRIJT_TEKST_(h, s, r) #h "." #s "." #r
#define KRIJT_TEKST(h, s, r) KRIJT_TEKST_(h, s, r)
#define KRIJT_VERSIE KRIJT_TEKST(KRIJT_VERSIE_HOOFD, KRIJT_VERSIE_SUB, KRIJT_VERSIE_HERSTEL)

enum KLEUR {
    ZWART = 0,
    BLAUW = 1,
    GROEN = 2,
    CYAAN = 3,
    ROOD = 4,
    MAGENTA = 5,
    BRUIN = 6,
    LICHTGRIJS = 7,
    DONKERGRIJS = 8,
    LICHTBLAUW = 9,
    LICHTGROEN = 10,
    LICHTCYAAN = 11,
    LICHTROOD = 12,
    LICHTMAGENTA = 13,
    GEEL = 14,
    WIT = 15,
};

// Glyph bytes, as a console with code page 850 draws them.
const char SCHILDPAD = '\xCF';
const char SCHILD = '\x9B';
const char COPYRIGHT = '\xB8';
const char TILDE = '\x7E';
const char PIJLKNOP_RECHTS = '\x10';
const char PIJLKNOP_LINKS = '\x11';
const char PIJLKNOP_BOVEN = '\x1E';
const char PIJLKNOP_ONDER = '\x1F';
const char PIJLTJE_RECHTS = '\x1A';
const char PIJLTJE_LINKS = '\x1B';
const char PIJLTJE_BOVEN = '\x18';
const char PIJLTJE_ONDER = '\x19';
const char PIJLTJE_LINKS_RECHTS = '\x1D';
const char PIJLTJE_BOVEN_ONDER = '\x12';
const char BLOK1 = '\xB0';
const char BLOK2 = '\xB1';
const char BLOK3 = '\xB2';
const char BLOK4 = '\xDB';

// Virtual-key codes. A key code is +code for a key going down, -code for a
// key coming up and 0 for no key event.
const int TOETS_ESCAPE = 27;
const int TOETS_RETURN = 13;
const int TOETS_ENTER = 13;
const int TOETS_SPATIE = 32;
const int TOETS_TAB = 9;
const int TOETS_SHIFT = 16;
const int TOETS_CONTROL = 17;
const int TOETS_ALT = 18;
const int TOETS_SHIFT_LOCK = 20;
const int TOETS_NUM_LOCK = 144;
const int TOETS_BACKSPACE = 8;
const int TOETS_DELETE = 46;
const int TOETS_INSERT = 45;
const int TOETS_LINKS = 37;
const int TOETS_OP = 38;
const int TOETS_RECHTS = 39;
const int TOETS_NEER = 40;
const int TOETS_PAGE_UP = 33;
const int TOETS_PAGE_DOWN = 34;
const int TOETS_END = 35;
const int TOETS_HOME = 36;
const int TOETS_WINDOWS = 91;
const int TOETS_PROPERTIES = 93;
const int TOETS_NUM_0 = 96;
const int TOETS_NUM_1 = 97;
const int TOETS_NUM_2 = 98;
const int TOETS_NUM_3 = 99;
const int TOETS_NUM_4 = 100;
const int TOETS_NUM_5 = 101;
const int TOETS_NUM_6 = 102;
const int TOETS_NUM_7 = 103;
const int TOETS_NUM_8 = 104;
const int TOETS_NUM_9 = 105;
const int TOETS_NUM_MAAL = 106;
const int TOETS_NUM_PLUS = 107;
const int TOETS_NUM_MIN = 109;
const int TOETS_NUM_PUNT = 110;
const int TOETS_NUM_DELING = 111;
const int TOETS_F1 = 112;
const int TOETS_F2 = 113;
const int TOETS_F3 = 114;
const int TOETS_F4 = 115;
const int TOETS_F5 = 116;
const int TOETS_F6 = 117;
const int TOETS_F7 = 118;
const int TOETS_F8 = 119;
const int TOETS_F9 = 120;
const int TOETS_F10 = 121;
const int TOETS_F11 = 122;
const int TOETS_F12 = 123;

// Screen.
void ga_naar(int x, int y);
void ga_naar(Punt p);
void set_kleur(int voorgrond, int achtergrond);
char get_karakter(int x, int y);
int get_karakter(Punt p);  // the byte widened as a char is: compare with a glyph constant
int get_voorgrondkleur(int x, int y);
int get_voorgrondkleur(Punt p);
int get_achtergrondkleur(int x, int y);
int get_achtergrondkleur(Punt p);
void wis();
void toon_cursor();
void verstop_cursor();
void verstop_cursor_oud();
// The window's size in cells: x columns, y rows. The buffer is at least as
// wide as the window was when the toolkit started.
Punt get_venstergrootte();

// Null where the program has a console to draw on and take keys from (on a
// terminal: input and output a terminal that can move the cursor); else
// why not, in Dutch. It asks without taking the console, so that a program
// that cannot do without one can say so and end before anything is drawn.
// Without one the toolkit works all the same (docs: toolkit.md).
const char* waarom_geen_console();

// The program's standard streams its own again, as without the toolkit:
// for an answer that must stay plain text (its --help), chosen before the
// program writes or reads anything. Once the console is taken it changes
// nothing.
void zonder_console();

// Keyboard and clock.
int get_toetscode();
int get_toetscode_met_wacht();
std::int64_t sec_sinds_1970();
int ms_sinds_start();
void wacht_ms(int ms);
