// A local variable hides the global of the same name: inside main, a is the local one, and the
// global's value is never seen.
#include <cstdio>

int a = 100;

int main()
{
    int a = 10;
    std::printf("a = %d\n", a);
    return 0;
}
