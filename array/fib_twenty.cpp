// Writes the first twenty Fibonacci numbers in fields of eight with printf and putchar alone;
// the newline comes before every fifth number, so the rows hold 4, 5, 5, 5 and 1 numbers.
#include <cstdio>

int main()
{
    int a[20] = {};
    a[0] = 1;
    a[1] = 1;
    for (int i = 2; i <= 19; i++)
        a[i] = a[i - 2] + a[i - 1];
    for (int i = 0; i < 20; i++) {
        if ((i + 1) % 5 == 0)
            std::putchar('\n');
        std::printf("%8d", a[i]);
    }
    return 0;
}
