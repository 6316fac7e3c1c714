// A row of "#" marks written with printf by a counted loop: the counter runs from 1 to 10, so
// ten marks, side by side, with no line end after the last one.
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
