// Honderd genummerde regels, meer dan een venster toont, en dan een toets.
#include <iostream>

#include "console.h"

using namespace std;

int main() {
    for (int i = 1; i <= 100; i++) cout << "Regel " << i << endl;
    cout << "Druk op een toets: ";
    int toets = get_toetscode_met_wacht();
    cout << toets << endl;
    return 0;
}
