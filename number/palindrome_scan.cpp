// Lists every m from 11 to 1999 such that m, m*m and m*m*m all read the same backwards, the
// powers taken as unsigned 32-bit products.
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
    // The cube wraps from m = 1626 on, beyond every m here whose square is a palindrome (the
    // last is 1111), so the wrap changes nothing.
    for (unsigned int m = 11; m <= 1999; m++) {
        if (symm(m) && symm(m * m) && symm(m * m * m))
            std::cout << "m=" << m << "   m*m=" << m * m << "   m*m*m=" << m * m * m << std::endl;
    }
    return 0;
}
