// Een menu: een keuze lezen met cin, tot de gebruiker 0 kiest.
#include <iostream>

#include "console.h"

using namespace std;

int main() {
    int keuze = -1;
    while (keuze != 0) {
        wis();
        set_kleur(GEEL, ZWART);
        cout << "MENU" << endl;
        set_kleur(LICHTGRIJS, ZWART);
        cout << "1. Zeg hallo" << endl;
        cout << "0. Stoppen" << endl;
        cout << "Keuze: ";
        if (!(cin >> keuze)) break;
        if (keuze == 1) {
            cout << "Hallo!" << endl;
            wacht_ms(500);
        }
    }
    cout << "Tot ziens" << endl;
    return 0;
}
