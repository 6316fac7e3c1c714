// Sorts typed numbers by bubble sort, n full passes over every adjacent pair, and writes each
// pair at the moment it is swapped, then the sorted numbers and the number of swaps.
#include <iostream>

int main()
{
    int a[100] = {};
    int n = 0;
    int count = 0;
    std::cout << "设置数组中的元素个数 ";
    std::cin >> n;
    if (n > 100) {
        std::cerr << "元素个数最多为 100，不能是 " << n << "。" << std::endl;
        return 1;
    }
    std::cout << "输入数组中的元素";
    for (int i = 0; i < n; i++)
        std::cin >> a[i];
    // Every pass runs over the whole range and none stops early: the last one never swaps.
    for (int pass = n; pass > 0; pass--) {
        for (int j = 0; j < n - 1; j++) {
            if (a[j] > a[j + 1]) {
                std::cout << a[j] << a[j + 1] << std::endl;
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
    std::cout << "排序后共交换" << count;
    return 0;
}
