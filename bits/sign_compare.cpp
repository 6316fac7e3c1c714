// Picks the larger of two numbers without a branch: the sign bit of their difference, inverted,
// selects one of them by multiplication.
#include <iostream>

int main()
{
    int a = 0;
    int b = 0;
    std::cin >> a >> b;
    // Subtracted as unsigned, so a difference beyond the int range wraps modulo 2^32 instead of
    // overflowing; the wrapped difference decides then.
    int d = static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
    // Bit 31 read as unsigned is 0 or 1, never -1; inverted it is 1 for a difference of 0 or more.
    d = static_cast<int>((static_cast<unsigned>(d) >> 31) ^ 1u);
    std::cout << "符号位" << d << std::endl;
    // One factor is always 0 and the other 1, so the sum is one of the numbers and cannot overflow.
    int larger = a * d + b * (d ^ 1);
    std::cout << "较大位" << larger << std::endl;
    return 0;
}
