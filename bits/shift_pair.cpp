// Shifts one number left and another right by two places: the left shift multiplies by 4 and
// keeps the low 32 bits, the right shift is arithmetic and divides by 4 toward minus infinity.
#include <iostream>

int main()
{
    int first = 0;
    int second = 0;
    std::cin >> first >> second;
    // Shifted as unsigned: the bits moved out at the top are lost for every value, negative
    // ones and those that change sign included.
    first = static_cast<int>(static_cast<unsigned>(first) << 2);
    second = second >> 2;  // copies the sign bit into the vacated places
    // No separators, no line end: as in the exercise.
    std::cout << "left" << first << "right" << second;
    return 0;
}
