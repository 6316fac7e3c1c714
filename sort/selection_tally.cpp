// Sorts a built-in table of ten numbers by a stable selection sort and counts the work: every
// comparison, and every element shifted one place right to make room for the next minimum.
// The sort works on a copy, so the caller's table keeps its order.
#include <cstdlib>
#include <iostream>

#include "console.h"

void selectionSort(int* a, int n)
{
    const int capacity = 100;
    int compares = 0;
    int moves = 0;
    int b[capacity] = {};  // as in the exercise
    // A longer array would be copied past the end of the copy.
    if (n > capacity) {
        std::cerr << "元素个数 " << n << " 太多：数组最多存放 " << capacity << " 个元素。" << std::endl;
        std::exit(1);
    }
    for (int i = 0; i < n; i++)
        b[i] = a[i];
    std::cout << "selectionSort:" << std::endl;
    for (int i = 0; i < n; i++) {  // n passes, the last over one number, even when already sorted: as in the exercise
        int min = b[i];
        int index = i;
        // From i itself, as in the exercise, so each pass also compares its first element with itself.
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
    const int size = 10;
    int a[size] = {10, 56, 73, 9, 15, 36, 22, 89, 115, 3};
    std::cout << "排序后:" << std::endl;  // before the sort, as the heading of its output: as in the exercise
    selectionSort(a, size);
    console::system("pause");  // its message continues the line of the counts
    return 0;
}
