// Evaluates a typed word as hexadecimal digits, from the last character to the first, as a sum
// of powers of 16 in double; characters other than 0-9 count by the rule for A-F.
#include <cmath>
#include <iostream>
#include <string>

int main()
{
    std::string word;
    std::cout << "请输入一个十六进制数：";
    std::cin >> word;
    double sum = 0;
    int power = 0;
    for (int i = static_cast<int>(word.size()) - 1; i >= 0; i--) {
        // A signed code, whatever the platform's char: bytes 0x80 to 0xFF count negative.
        const signed char c = static_cast<signed char>(word[static_cast<std::size_t>(i)]);
        const int digit = c >= '0' && c <= '9' ? c - 48 : c - 55;
        sum = sum + std::pow(16.0, power) * digit;
        power++;
    }
    std::cout << sum;  // no line end after the number, as in the exercise
    return 0;
}
