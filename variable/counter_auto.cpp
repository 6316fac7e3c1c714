// Counters held in automatic locals start afresh on every call, so f returns 3 each time; the
// locals of main that share their names are other variables and keep their values.
#include <iostream>

int f()
{
    int b = 0;
    int c = 1;
    b = b + 1;
    c = c + 1;
    return b + c;
}

int main()
{
    int b = 0;
    int c = 1;
    for (int i = 1; i <= 3; i++)
        std::cout << i << "sum=" << f() << std::endl;
    std::cout << "b=" << b << "c=" << c << std::endl;  // no space before "c=": as in the exercise
    return 0;
}
