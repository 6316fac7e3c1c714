// Counters held in a global and a file-static variable keep their values from call to call, so
// f returns 3, 5 and 7; the static c is visible in this source file only.
#include <iostream>

int b = 0;
static int c = 1;

int f()
{
    b = b + 1;
    c = c + 1;
    return b + c;
}

int main()
{
    for (int i = 1; i <= 3; i++)
        std::cout << i << ".sum=" << f() << std::endl;
    std::cout << "b=" << b << std::endl;
    std::cout << "c=" << c << std::endl;
    return 0;
}
