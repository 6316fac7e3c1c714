// Picks the larger of two numbers without a branch: the sign bit of their difference, inverted,
// selects one of them by multiplication. The pick is the larger whenever the true difference
// fits in an int; beyond that the wrapped difference picks.
#include <iostream>

int main()
{
    int a = 0;
    int b = 0;
    std::cin >> a >> b;
    // Subtracted as unsigned, so a difference beyond the int range wraps modulo 2^32 instead of
    // overflowing.
    int d = static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
    // Bit 31 read as unsigned is 0 or 1, never -1; inverted it is 1 for a difference of 0 or more.
    // The difference's variable now holds the inverted sign bit, as in the exercise.
    d = static_cast<int>((static_cast<unsigned>(d) >> 31) ^ 1u);
    // Labelled the sign bit but shows its complement, as in the exercise.
    std::cout << "符号位" << d << std::endl;
    // One factor is always 0 and the other 1, so the sum is one of the numbers and cannot overflow.
    std::cout << "较大位" << a * d + b * (d ^ 1) << std::endl;
    return 0;
}
