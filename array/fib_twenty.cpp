// Writes the first twenty Fibonacci numbers in fields of eight with printf and putchar alone;
// the newline comes before every fifth number, so the rows hold 4, 5, 5, 5 and 1 numbers.
#include <cstdio>

int main()
{
    const int size = 20;
    int a[size] = {};
    a[0] = 1;
    a[1] = 1;
    for (int i = 2; i < size; i++)
        a[i] = a[i - 2] + a[i - 1];
    for (int i = 0; i < size; i++) {
        if ((i + 1) % 5 == 0)  // before the 5th, 10th, ... number and never at the end: as in the exercise
            std::putchar('\n');
        std::printf("%8d", a[i]);
    }
    return 0;
}
