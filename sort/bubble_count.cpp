// Sorts typed numbers by bubble sort, n full passes over every adjacent pair, and writes the
// sorted numbers and the number of swaps, all on one line.
#include <iostream>

int main()
{
    const int capacity = 100;
    int a[capacity] = {};
    int n = 0;
    int count = 0;
    std::cout << "设置数组中的元素个数 ";
    std::cin >> n;
    // A larger count would read numbers past the end of the array.
    if (n > capacity) {
        std::cerr << "元素个数 " << n << " 太多：数组最多存放 " << capacity << " 个元素。" << std::endl;
        return 1;
    }
    std::cout << "输入数组中的元素";
    for (int i = 0; i < n; i++)
        std::cin >> a[i];
    // n full passes, none stopping early, as in the exercise: the last one never swaps.
    for (int pass = n; pass > 0; pass--) {
        for (int j = 0; j < n - 1; j++) {
            if (a[j] > a[j + 1]) {
                int temp = a[j];
                a[j] = a[j + 1];
                a[j + 1] = temp;
                count++;
            }
        }
    }
    std::cout << "排序后的数组元素";
    for (int i = 0; i < n; i++)
        std::cout << a[i] << " ";
    std::cout << "排序共交换" << count;  // with no line end, as in the exercise
    return 0;
}
