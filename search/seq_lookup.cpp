// Sequential search of five typed numbers for a typed key: the position of the first match,
// counted from 1, or 0 when no number matches.
#include <iostream>

int main()
{
    const int slots = 6;  // 1 to 5 used, so that a slot number is the position
    int a[slots] = {};
    int key = 0;
    for (int i = 1; i < slots; i++)
        std::cin >> a[i];
    std::cin >> key;
    int found = 0;
    for (int i = 1; i < slots; i++) {
        if (a[i] == key) {
            std::cout << i << std::endl;
            found = 1;
            break;
        }
    }
    if (found == 0)
        std::cout << "0" << std::endl;
    return 0;
}
