// Reads a number and weighs its decimal digits as binary ones, 1, 2, 4, ... from the right;
// digits 2 to 9 are weighed the same way.
#include <cstdint>
#include <iostream>

int main()
{
    // The exercise's long, kept 32-bit on every platform: at most ten digits, so the weight stops
    // at 512.
    std::int32_t number = 0;
    std::cout << "请输入一个二进制数：";
    std::cin >> number;
    std::int32_t weight = 1;
    std::int32_t sum = 0;
    while (number != 0) {
        sum = sum + number % 10 * weight;
        number = number / 10;
        weight = weight * 2;
    }
    std::cout << sum;
    std::cout << std::endl;  // the line end in a statement of its own, as in the exercise
    return 0;
}
