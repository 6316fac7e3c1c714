// AddFive changes an int passed by reference and a char passed by value: the caller sees the
// new int but keeps its own char.
#include <iostream>

void AddFive(int& number, char letter)
{
    number += 5;
    letter = 'B';  // changes this copy only, never the caller's char: the lesson of the exercise
    std::cout << number << " " << letter << std::endl;
}

int main()
{
    int number = 10;
    char letter = 'A';
    AddFive(number, letter);
    std::cout << number << " " << letter << std::endl;
    return 0;
}
