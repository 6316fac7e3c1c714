// A typed base raised to a typed count by power, one multiplication per unit of the count; a
// negative count gives 1 divided by the base raised to the count's magnitude.
#include <iostream>

// The magnitude of the count is counted down as unsigned, so even the smallest int has one
// (2^31) and the countdown always meets 0.
double power(double x, int n)
{
    unsigned count = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    double result = 1.0;
    while (count-- != 0)
        result *= x;
    // IEEE division: a base of 0 with a negative count gives inf.
    return n < 0 ? 1.0 / result : result;
}

int main()
{
    int i = 0;
    int j = 0;
    std::cout << "input i" << std::endl;
    std::cin >> i;
    std::cout << "input j" << std::endl;
    std::cin >> j;
    double result = power(i, j);  // computed before any of the line is written, however long it takes
    std::cout << "i to the power j is" << result << std::endl;
    return 0;
}
