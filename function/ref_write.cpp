// Writes an int and a reference to it, then changes the int by assigning through the reference.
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
