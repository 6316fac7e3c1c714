// Searches the numbers 1 to 10 for a typed key by the counting binary search of the search menu,
// then shows the probe count that the search left in recode: 0 unless the key was found.
#include <iostream>

int recode[2];  // [1]: probes of a hit, printed by main; [0] is never used, as in the exercise

// The search menu's binary search, letter for letter: writes the number of probes and the
// verdict, or only that the key is above the table, and gives 1 on a hit (not its index) or -1.
// A hit stores its number of probes in recode[1].
int BinarySerch(int* a, int n, int key)  // the exercise's own spelling
{
    if (a[n - 1] < key) {
        std::cout << "您输入的元素不存在！" << std::endl;
        return -1;
    }
    int low = 0;
    int high = n - 1;
    int count = 0;
    while (low <= high) {
        count++;
        int mid = (low + high) / 2;
        if (a[mid] == key) {
            std::cout << "查找次数：" << count << std::endl;
            recode[1] = count;  // between its two lines and only on a hit, as in the exercise
            std::cout << "查找成功！" << std::endl;
            return 1;
        }
        if (a[mid] < key)
            low = mid + 1;
        else
            high = mid - 1;
    }
    std::cout << "查找次数：" << count << std::endl;
    std::cout << "查找失败！" << std::endl;
    return -1;
}

int main()
{
    const int n = 10;
    int a[n] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    int key = 0;
    std::cout << "请输入需查找的元素：";
    std::cin >> key;
    BinarySerch(a, n, key);
    std::cout << "二分查找查找次数：" << recode[1] << std::endl;
    return 0;
}
