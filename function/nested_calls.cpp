// The sum of the squares of two typed numbers, by fun1 calling fun2 once for each. The squares
// and the sum are int arithmetic and wrap around at 32 bits.
#include <iostream>

int fun2(int x)
{
    return x * x;
}

int fun1(int x, int y)
{
    int first = fun2(x);  // named, so that x is squared before y
    return first + fun2(y);
}

int main()
{
    int a = 0;
    int b = 0;
    // Both texts keep the exercise's own wording and spacing.
    std::cout << "Please enter two integers(a and b):";
    std::cin >> a >> b;
    std::cout << "The sum of square of a and b:" << fun1(a, b) << std::endl;
    return 0;
}
