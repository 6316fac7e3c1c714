// Cows and grass on fixed numbers: the grass eaten by two herds differs by 400 cow-days over 20
// days, a growth of 20 a day; a herd of 60 cows, 40 more than the growth feeds, then eats 400 of
// grass in 10 days.
#include <iostream>

int main()
{
    int eaten = 800;
    int difference = eaten - 400;
    int growth = difference / 20;
    int herd = 60;
    int days = 400 / (herd - growth);  // the number 400, not difference: as in the exercise
    std::cout << "t:" << days << std::endl;
    return 0;
}
