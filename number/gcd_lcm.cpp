// Greatest common divisor of two typed numbers by Euclid's remainder loop on unsigned values,
// then the least common multiple as their 32-bit product divided by it.
#include <iostream>

// declared ahead of main and defined after it, as in the exercise
unsigned int Gcd(unsigned int first, unsigned int second);

int main()
{
    int first = 0;
    int second = 0;
    std::cout << "输入两个整数: ";
    std::cin >> first;
    std::cin >> second;  // a second extraction, not one chained: as in the exercise
    // A negative number reaches Gcd as its unsigned value, the number plus 2^32.
    const int gcd = static_cast<int>(Gcd(static_cast<unsigned int>(first), static_cast<unsigned int>(second)));
    std::cout << first << "和" << second << "的最大公约数是" << gcd << std::endl;
    // The product wraps at 32 bits before the division. The divisor is 0 only for two zeros,
    // whose product and multiple are 0. It is -1 only when both numbers are 0 or -1, so the
    // product is then 0 or 1 and the quotient cannot overflow.
    const int lcm = gcd == 0 ? 0 : first * second / gcd;
    std::cout << first << "和" << second << "的最小公倍数是" << lcm << std::endl;
    return 0;
}

// Euclid's loop; a first value smaller than the second is exchanged by the first pass.
unsigned int Gcd(unsigned int first, unsigned int second)
{
    while (second != 0) {
        const unsigned int r = first % second;
        first = second;
        second = r;
    }
    return first;
}
