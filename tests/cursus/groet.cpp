// Een groet: een naam met getline, een leeftijd met cin, een regel met
// printf, en wat er op het scherm staat teruggelezen.
#include <cstdio>
#include <iostream>
#include <string>

#include "console.h"

using namespace std;

int main() {
    cout << "Welkom bij de groet" << endl;  // nog voor de eerste console-functie
    char eerste = get_karakter(0, 0);

    set_kleur(GEEL, ZWART);
    ga_naar(5, 2);
    cout << "Hoe heet je? ";
    string naam;
    getline(cin, naam);

    ga_naar(5, 4);
    cout << "Hoe oud ben je? ";
    int leeftijd = 0;
    cin >> leeftijd;

    set_kleur(WIT, BLAUW);
    ga_naar(10, 6);
    printf("Dag %s, volgend jaar ben je %d.", naam.c_str(), leeftijd + 1);

    string getypt;
    for (int x = 18; x < 18 + (int)naam.size(); x++) getypt += get_karakter(x, 2);
    set_kleur(LICHTGRIJS, ZWART);
    ga_naar(10, 8);
    printf("Teruggelezen: [%s] [%c] [%c]\n", getypt.c_str(), eerste, get_karakter(10, 6));
    ga_naar(12, 10);
    cout << "KLAAR " << naam << endl;
    return 0;
}
