// Counters held in two globals keep their values from call to call: f returns 3, 5 and 7, and
// main reads both counters after every call.
#include <iostream>

int b = 0;
int c = 1;

int f()
{
    b = b + 1;
    c = c + 1;
    return b + c;
}

int main()
{
    for (int i = 1; i <= 3; i++) {
        std::cout << i << "sum=" << f() << std::endl;
        std::cout << "b=" << b << "c=" << c << std::endl;  // no space before "c=": as in the exercise
    }
    return 0;
}
