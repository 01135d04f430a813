#pragma once

// Plays the real binary (VERSIE4) for a few seconds and prints what it
// costs; where that cannot be measured, says so.
void MeetEchtSpel();
