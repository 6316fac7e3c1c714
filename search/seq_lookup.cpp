// Sequential search of five typed numbers for a typed key: the position of the first match,
// counted from 1, or 0 when no number matches.
#include <iostream>

int main()
{
    int a[6] = {};  // slots 1 to 5, so that a slot number is the position
    int key = 0;
    int found = 0;
    for (int i = 1; i <= 5; i++)
        std::cin >> a[i];
    std::cin >> key;
    found = 0;
    for (int i = 1; i <= 5; i++) {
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
