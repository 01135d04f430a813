// Een regel van 110 tekens in een venster van 120 kolommen, en een teken
// op kolom 105 teruggelezen.
#include <iostream>
#include <string>

#include "console.h"

using namespace std;

int main() {
    string regel;
    for (int i = 0; i < 110; i++) regel += char('a' + i % 26);
    cout << regel << endl;
    cout << "Kolom 105: " << get_karakter(105, 0) << endl;
    cout << "Druk op een toets." << endl;
    get_toetscode_met_wacht();
    cout << "KLAAR breed" << endl;
}
