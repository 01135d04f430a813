// Een programma dat met een uitzondering stopt die niemand opvangt.
#include <iostream>
#include <stdexcept>

#include "console.h"

using namespace std;

int main() {
    cout << "Voor het einde" << endl;
    cout << "Druk op een toets." << endl;
    get_toetscode_met_wacht();
    cout << "Nu gaat het mis" << endl;
    throw runtime_error("kapot");
}
