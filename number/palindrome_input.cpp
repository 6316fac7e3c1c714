// Tells whether a typed m and its square and cube all read the same backwards; the powers are
// 32-bit int products, tested as their unsigned values.
#include <iostream>

// Reverses the decimal digits. Only a ten-digit number that is no palindrome can wrap while
// reversed, and its wrapped reversal never equals it, so the test stays exact.
bool symm(unsigned int n)
{
    unsigned int i = n;
    unsigned int m = 0;
    while (i != 0) {
        m = m * 10 + i % 10;
        i = i / 10;
    }
    return m == n;
}

int main()
{
    int m = 0;
    std::cout << "input m：";
    std::cin >> m;
    // The products wrap at 32 bits; each is tested as its unsigned value and written as int.
    const int square = m * m;
    const int cube = m * m * m;
    if (symm(static_cast<unsigned int>(m)) && symm(static_cast<unsigned int>(square)) &&
        symm(static_cast<unsigned int>(cube)))
        std::cout << "m=" << m << "   m*m=" << square << "   m*m*m=" << cube << std::endl;
    else
        std::cout << m << "is not PALINDROMES";  // no space and no line end, as in the exercise
    return 0;
}
