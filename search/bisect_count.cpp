// Binary search of ten typed ascending numbers that counts every probe and, when it meets the
// key, writes "time" and the count; then the key's index and its position in the array.
#include <iostream>

// Binary search of the ascending a[0..n-1]: the index of the key, or -1. A hit first writes
// "time" and the number of probes, the hit included, with no line end.
int select_arr(int* a, int n, int key)  // the exercise's own name
{
    int low = 0;
    int high = n - 1;
    int count = 0;
    while (low <= high) {
        count++;
        int mid = (low + high) / 2;
        if (a[mid] == key) {
            std::cout << "time" << count;
            return mid;
        }
        if (a[mid] > key)
            high = mid - 1;
        else
            low = mid + 1;
    }
    return -1;
}

int main()
{
    const int size = 10;
    int a[size] = {};
    int key = 0;
    std::cout << "请输入已经排好的序列10个：" << std::endl;
    for (int i = 0; i < size; i++)
        std::cin >> a[i];
    std::cout << "请输入要查询的数字x" << std::endl;
    std::cin >> key;
    int result = select_arr(a, size, key);
    // An absent key shows as index -1 and position 0; no line end follows, as in the exercise.
    std::cout << key << "在数组中的下标是" << result << "，数组中的第" << result + 1 << "个数字。";
    return 0;
}
