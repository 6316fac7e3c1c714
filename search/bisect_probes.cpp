// Binary search of ten typed ascending numbers that silently keeps the probe count of a hit in
// recode; the key's index and position are followed by that count, 0 after a miss.
#include <iostream>

int recode[2];  // [1]: probes of a hit, printed by main; [0] is never used, as in the exercise

// Binary search of the ascending a[0..n-1]: the index of the key, or -1. Writes nothing; a hit
// stores the number of probes, the hit included, in recode[1].
int select_arr(int* a, int n, int key)  // the exercise's own name
{
    int low = 0;
    int high = n - 1;
    int count = 0;
    while (low <= high) {
        count++;
        int mid = (low + high) / 2;
        if (a[mid] == key) {
            recode[1] = count;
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
    // An absent key shows as index -1 and position 0.
    std::cout << key << "在数组中的下标是" << result << "，数组中的第" << result + 1 << "个数字。";
    std::cout << "二分查找查找次数：" << recode[1] << std::endl;  // on the result's line, as in the exercise
    return 0;
}
