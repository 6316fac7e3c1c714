// A function that changes a global keeps its change; what it does to its value parameters,
// one of them a copy of another global, never reaches the caller's variables.
#include <iostream>

int x = 10;
int y = 15;

// All three parameters are copies: only the change of the global y outlives the call.
void change(int first, int second, int copy_of_x)
{
    copy_of_x = copy_of_x + 1;
    y = y + 1;
    // An exchange of two copies, lost when the call returns: the lesson of the exercise.
    int temp = first;
    first = second;
    second = temp;
}

int main()
{
    int a = 30;
    int b = 50;
    std::cout << x << " " << y << " " << a << " " << b << std::endl;
    change(a, b, x);
    std::cout << x << " " << y << " " << a << " " << b << std::endl;
    return 0;
}
