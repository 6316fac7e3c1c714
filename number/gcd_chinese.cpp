// Greatest common divisor of two typed numbers by Euclid's remainder loop, which runs while the
// second number is positive, after a Chinese prompt.
#include <iostream>

int main()
{
    int first = 0;
    int second = 0;
    std::cout << "输入两个整数: ";
    std::cin >> first;
    // A second extraction, not one chained: as in the exercise.
    std::cin >> second;
    while (second > 0) {  // while positive, not while non-zero: the exercise's own test
        const int r = first % second;
        first = second;
        second = r;
    }
    std::cout << "最大公约数是" << first << std::endl;
    return 0;
}
