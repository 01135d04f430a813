// Twee getallen optellen zoals in C: scanf, getchar, fgets, puts, putchar
// en een waarschuwing op stderr.
#include <cstdio>
#include <cstring>

#include "console.h"

using namespace std;

int main() {
    puts("Optellen");
    printf("Eerste getal: ");
    int a = 0;
    scanf("%d", &a);
    printf("Tweede getal: ");
    int b = 0;
    scanf("%d", &b);
    getchar();  // de Enter na het tweede getal

    printf("Je naam: ");
    char naam[40] = "";
    fgets(naam, sizeof naam, stdin);
    naam[strcspn(naam, "\n")] = '\0';

    if (a + b > 100) fputs("Dat is veel!\n", stderr);
    printf("%s: %d + %d = %d\n", naam, a, b, a + b);
    for (int i = 0; i < 20; i++) putchar('-');
    putchar('\n');
    printf("Teruggelezen: [%c]\n", get_karakter(0, 4));
    puts("KLAAR som");
    return 0;
}
