// Tien keer wachten op een toets, met een pauze ertussen.
#include <iostream>

#include "console.h"

using namespace std;

int main() {
    cout << "Druk tien keer op een toets." << endl;
    for (int ronde = 1; ronde <= 10; ronde++) {
        int toets = get_toetscode_met_wacht();
        cout << "Ronde " << ronde << ": toets " << toets << endl;
        wacht_ms(100);
    }
    cout << "KLAAR na tien toetsen" << endl;
    return 0;
}
