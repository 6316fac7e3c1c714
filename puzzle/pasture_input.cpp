// Cows and grass that keeps growing: from how long two herds take to eat a pasture bare, find
// the daily growth and the grass standing at the start, and so the days a third herd takes.
// All in int arithmetic, every quotient truncated toward zero.
#include <iostream>

int main()
{
    int cow1 = 0;
    int day1 = 0;
    int cow2 = 0;
    int day2 = 0;
    int cow3 = 0;
    std::cout << "cow1:";
    std::cin >> cow1;
    std::cout << "day1:";
    std::cin >> day1;
    std::cout << "cow2:";
    std::cin >> cow2;
    std::cout << "day2:";
    std::cin >> day2;
    std::cout << "cow3:";
    std::cin >> cow3;

    int eaten1 = cow1 * day1;
    int eaten2 = cow2 * day2;
    if (day1 == day2) {
        std::cerr << "day1 与 day2 不能相等：否则求草每天的生长量时要除以 0。" << std::endl;
        return 1;
    }
    // x / -1 is -x; only for the smallest int would the division trap, and -x wraps to it.
    int growth = day1 - day2 == -1 ? -(eaten1 - eaten2) : (eaten1 - eaten2) / (day1 - day2);
    int standing = day1 * (cow1 - growth);
    if (cow3 == growth) {
        std::cerr << "cow3 不能等于草每天的生长量 " << growth << "：否则求 day3 时要除以 0。" << std::endl;
        return 1;
    }
    int days = cow3 - growth == -1 ? -standing : standing / (cow3 - growth);
    std::cout << "day3:" << days << std::endl;
    return 0;
}
