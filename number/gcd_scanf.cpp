// Greatest common divisor of two numbers read with scanf, by Euclid's remainder loop with the
// larger number taken first, written with printf.
#include <cstdio>

int main()
{
    int first = 0;
    int second = 0;
    int t = 0;  // one int for the exchange's temporary and the loop's remainder, as in the exercise
    std::scanf("%d%d", &first, &second);
    // the larger first, as in the exercise, though the loop's first pass would order non-negative ones
    if (first < second) {
        t = first;
        first = second;
        second = t;
    }
    while (second != 0) {
        // A remainder by -1 is 0; computing it would trap for the smallest int.
        t = second == -1 ? 0 : first % second;
        first = second;
        second = t;
    }
    std::printf("最大公约数：%d\n", first);
    return 0;
}
