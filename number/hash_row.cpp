// A row of ten "#" marks written by a counted loop, with no line end after it.
#include <cstdio>

int main()
{
    int i = 1;
    while (i <= 10) {
        std::printf("#");
        i++;
    }
    return 0;
}
