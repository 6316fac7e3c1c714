// Squares one variable twice: fn1 squares its own copy, fn2 the caller's variable through a
// reference. Both lines are written after both calls, so both show the one change fn2 made.
#include <iostream>

int fn1(int x)
{
    x = x * x;
    return x;
}

int fn2(int& x)
{
    x = x * x;
    return x;
}

int main()
{
    int x = 4;
    fn1(x);  // squares a copy and the result is dropped: x stays 4, the lesson of the exercise
    fn2(x);
    std::cout << "fn1:" << x << std::endl;
    std::cout << "fn2:" << x << std::endl;
    return 0;
}
