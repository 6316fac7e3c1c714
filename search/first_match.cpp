// Sequential search of a typed count of numbers for a typed key: the position of the first
// match, counted from 1, or -1 when no number matches.
#include <iostream>

int main()
{
    const int capacity = 100;
    int a[capacity] = {};
    int n = 0;
    int key = 0;
    int position = -1;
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
    std::cout << "输入要查找的元素";
    std::cin >> key;
    for (int i = 0; i < n; i++) {
        if (a[i] == key) {
            position = i + 1;
            break;
        }
    }
    std::cout << "您查找的元素位置是" << position << std::endl;
    return 0;
}
