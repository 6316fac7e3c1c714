// Exchanges two numbers through references with three exclusive-or assignments and no
// temporary variable; exclusive-or cannot overflow, so every pair of ints is exchanged exactly.
#include <iostream>

// The program's own swap, not std::swap: the exclusive-or exchange is the exercise's lesson.
// The two references must name different ints: swapping a variable with itself would zero it.
void swap(int& p, int& q)
{
    p = p ^ q;
    q = p ^ q;  // the old p
    p = p ^ q;  // the old q
}

int main()
{
    int x = 0;
    int y = 0;
    std::cout << "input x = " << std::endl;
    std::cin >> x;
    std::cout << "input y = " << std::endl;
    std::cin >> y;
    std::cout << "x = " << x << "y = " << y << std::endl;  // no space before "y = ": as in the exercise
    swap(x, y);
    std::cout << "x = " << x << "y = " << y << std::endl;
    return 0;
}
