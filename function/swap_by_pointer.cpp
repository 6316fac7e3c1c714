// Hands the addresses of two numbers to a swap that exchanges the ints they point to, so the
// caller's numbers come back exchanged; the swap also shows the two addresses it was given.
#include <iostream>

void swap(int* a, int* b)
{
    int temp = *a;
    *a = *b;
    *b = temp;
    std::cout << "a=" << static_cast<const void*>(a) << "    b=" << static_cast<const void*>(b) << std::endl;
}

int main()
{
    int x = 0;
    int y = 0;
    std::cout << "input x = " << std::endl;
    std::cin >> x;
    std::cout << "input y = " << std::endl;
    std::cin >> y;
    swap(&x, &y);
    std::cout << "x = " << x << ";y = " << y << std::endl;  // ";" and no space: as in the exercise
    return 0;
}
