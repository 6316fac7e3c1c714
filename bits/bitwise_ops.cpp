// Shows the bitwise and, inclusive or and exclusive or of two numbers and the complement of the
// first, all on one line that is left without a line end.
#include <iostream>

int main()
{
    int a = 0;
    int b = 0;
    std::cin >> a >> b;
    int both = a & b;
    int either = a | b;
    int differ = a ^ b;
    int inverted = ~a;  // -a - 1; only the first number is complemented, as in the exercise
    std::cout << "&" << both << "    |" << either << "      ^" << differ << "      ~" << inverted;
    return 0;
}
