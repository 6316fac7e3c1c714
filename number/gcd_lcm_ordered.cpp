// Greatest common divisor of two typed numbers by Euclid's loop, the larger one taken first,
// and the least common multiple as their 32-bit product divided by it.
#include <iostream>

int main()
{
    int first = 0;
    int second = 0;
    std::cout << "请输入两个正整数：" << std::endl;
    std::cin >> first >> second;
    const int first_read = first;
    const int second_read = second;
    // the larger first, as in the exercise, though the remainder step would order non-negative ones
    if (first < second) {
        const int temp = first;
        first = second;
        second = temp;
    }
    int gcd = first;
    // With 0 as the smaller number the first remainder would divide by 0: the other number is
    // then the greatest common divisor. A remainder by -1 is 0; computing it would trap for
    // the smallest int.
    if (second != 0) {
        int r = second == -1 ? 0 : first % second;
        while (r != 0) {
            first = second;
            second = r;
            r = second == -1 ? 0 : first % second;
        }
        gcd = second;
    }
    std::cout << "最大公约数为：" << gcd << std::endl;
    // The product wraps at 32 bits; the smallest int divided by -1 wraps to itself.
    const int product = first_read * second_read;
    int lcm = 0;
    if (gcd == -1)
        lcm = -product;
    else if (gcd != 0)
        lcm = product / gcd;
    std::cout << "最小公倍数为：" << lcm << std::endl;
    return 0;
}
