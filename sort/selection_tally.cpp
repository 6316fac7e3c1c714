// Sorts a built-in table of ten numbers by a stable selection sort and counts the work: every
// comparison, and every element shifted one place right to make room for the next minimum.
// The sort works on a copy, so the caller's table keeps its order.
#include <cstdlib>
#include <iostream>

#include "console.h"

void selectionSort(int* a, int n)
{
    int compares = 0;
    int moves = 0;
    int b[100] = {};
    // The copy has 100 slots; a longer array would be copied past its end.
    if (n > 100) {
        std::cerr << "selectionSort 最多排序 100 个数，不能排序 " << n << " 个。" << std::endl;
        std::exit(1);
    }
    for (int i = 0; i < n; i++)
        b[i] = a[i];
    std::cout << "selectionSort:" << std::endl;
    for (int i = 0; i < n; i++) {
        int min = b[i];
        int index = i;
        // From i itself, so each pass also compares its first element with itself.
        for (int j = i; j < n; j++) {
            compares++;
            if (b[j] < min) {
                min = b[j];
                index = j;
            }
        }
        // Shifting instead of swapping keeps equal values in their order: the sort is stable.
        for (int k = index; k > i; k--) {
            b[k] = b[k - 1];
            moves++;
        }
        b[i] = min;
    }
    for (int j = 0; j < n; j++)
        std::cout << b[j] << " ";
    std::cout << std::endl;
    std::cout << "比较次数为:" << compares << "移动次数为:" << moves;
}

int main()
{
    int a[10] = {10, 56, 73, 9, 15, 36, 22, 89, 115, 3};
    std::cout << "排序后:" << std::endl;
    selectionSort(a, 10);
    console::system("pause");  // its message continues the line of the counts
    return 0;
}
