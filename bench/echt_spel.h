#pragma once


// Plays the real binary (VENTJE) for a few seconds and prints what it
// costs; where that cannot be measured, says so.
void MeetEchtSpel();
