// A hundred coins for a hundred fowls: roosters cost 3, hens 5, and chicks are sold three for 1.
// Every combination is tried in three counted loops, the chick count starting at the least value
// that can still make up the number of fowls; each solution names the pass that found it.
#include <iostream>

// the exercise's own name; declared ahead of main and defined after it, as in the exercise
void buyChicken(int money, int fowls);

int main()
{
    int money = 100;
    int fowls = 100;
    buyChicken(money, fowls);
    return 0;
}

void buyChicken(int money, int fowls)
{
    int rooster_bound = money / 3;
    int hen_bound = money / 5;
    // Even with the most roosters and hens the money allows, this many chicks are still needed.
    int chick_start = fowls - rooster_bound - hen_bound;
    int step = 0;
    for (int rooster = 0; rooster <= rooster_bound; rooster++) {
        for (int hen = 0; hen <= hen_bound; hen++) {
            for (int chick = chick_start; chick <= fowls; chick++) {
                if (chick % 3 == 0 && rooster + hen + chick == fowls && 3 * rooster + 5 * hen + chick / 3 == money)
                    std::cout << "公鸡: " << rooster << " 母鸡: " << hen << " 小鸡: " << chick << " 第 " << step
                              << "有结果" << std::endl;
                // Counted after the test, so a solution carries the 0-based number of its pass.
                step++;
            }
        }
    }
}
