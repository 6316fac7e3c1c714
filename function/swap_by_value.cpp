// Hands two numbers to a swap that takes them by value: it exchanges its own copies only, so
// the line written after the call is the same as the one written before it.
#include <iostream>

// Exchanges its copies to no effect on the caller: the lesson of the exercise.
void swap(int a, int b)
{
    int temp = a;
    a = b;
    b = temp;
}

int main()
{
    int x = 0;
    int y = 0;
    std::cout << "input x = " << std::endl;
    std::cin >> x;
    std::cout << "input y = " << std::endl;
    std::cin >> y;
    std::cout << "x = " << x << "y = " << y << std::endl;  // no space before "y = ": as in the exercise
    swap(x, y);
    std::cout << "x = " << x << "y = " << y << std::endl;
    return 0;
}
