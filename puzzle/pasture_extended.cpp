// Cows and grass on built-in data: 21 cows eat the pasture bare in 8 days (168 cow-days) and 24
// cows in 6 (144); the daily growth and the standing grass then give the days of 18 cows.
#include <iostream>

int main()
{
    int eaten1 = 168;
    int eaten2 = 144;
    int growth = (eaten1 - eaten2) / 2;  // the second herd grazes 2 days less
    int standing = (21 - growth) * 8;
    int days = standing / (18 - growth);
    std::cout << "t:" << days << std::endl;
    return 0;
}
