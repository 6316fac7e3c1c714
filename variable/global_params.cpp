// A global passed by value beside a value and a reference parameter: of the caller's variables
// only the one bound to the reference changes, and the global stays as it was.
#include <iostream>

int x = 1;

// Exchanges a copy with the caller's variable, so the caller sees only half of the exchange.
void change(int copy, int& referred, int copy_of_x)
{
    copy_of_x = copy_of_x + 1;  // the global x itself never changes: the lesson of the exercise
    int temp = copy;
    copy = referred;
    referred = temp;
    std::cout << copy_of_x << " " << copy << " " << referred << std::endl;
}

int main()
{
    int a = 3;
    int b = 5;
    std::cout << x << " " << a << " " << b << std::endl;
    change(a, b, x);
    std::cout << x << " " << a << " " << b << std::endl;
    return 0;
}
