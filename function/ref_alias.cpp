// A reference is another name for an int that exists: same value, same address. Assigning to
// it changes that int and never rebinds it. Reads one character before it ends, which on a
// console waits until a line is entered.
#include <iostream>

int main()
{
    int rats = 101;
    int& rodents = rats;
    std::cout << "rats = " << rats << ", rodents = " << rodents << std::endl;
    std::cout << "rats address = " << static_cast<const void*>(&rats)
              << ", rodents address = " << static_cast<const void*>(&rodents) << std::endl;

    int bunnies = 50;
    rodents = bunnies;  // copies 50 into rats; rodents still names rats
    std::cout << "bunnies = " << bunnies << ", rats = " << rats << ", rodents = " << rodents << std::endl;
    std::cout << "bunnies address = " << static_cast<const void*>(&bunnies)
              << ", rats address = " << static_cast<const void*>(&rats)
              << ", rodents address = " << static_cast<const void*>(&rodents) << std::endl;

    std::cin.get();  // keeps the console window open; at the end of input it returns at once
    return 0;
}
