// Merges two small numbers into one int, the first in the upper sixteen bits and the second in
// the lower sixteen, by a shift left and an inclusive or, and shows the result in hexadecimal.
#include <iostream>

int main()
{
    int upper = 4;
    int lower = 2;
    int merged = upper << 16;
    merged = merged | lower;
    // No line end, and the stream is left in hexadecimal: as in the exercise.
    std::cout << "c=" << std::hex << merged;
    return 0;
}
