// Writes an int and a reference bound to it, then changes the int by assigning through the
// reference: the reference is another name for the same int, not a copy of it.
#include <iostream>

int main()
{
    int a = 88;
    int& c = a;
    std::cout << "a=" << a << std::endl;
    std::cout << "c=" << c << std::endl;
    std::cout << "=====================" << std::endl;
    c = 99;
    std::cout << "a=" << a << std::endl;
    return 0;
}
