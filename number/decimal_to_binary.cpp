// Reads a number and builds the number whose decimal digits are its binary digits. The weight
// wraps at 32 bits after the tenth digit, harmlessly for a magnitude of 512 to 1023, where that
// digit is the last; from 1024 on, the sum wraps too.
#include <iostream>

int main()
{
    int number = 0;
    std::cout << "请输入一个十进制数：";
    std::cin >> number;
    int n = number;
    int sum = 0;
    int weight = 1;
    while (n != 0) {
        sum = sum + n % 2 * weight;  // the remainder is 1, 0 or -1
        n = n / 2;
        weight = weight * 10;
    }
    std::cout << "转换的二进制数：" << sum;
    std::cout << std::endl;  // the line end in a statement of its own, as in the exercise
    return 0;
}
