// Sorts a built-in table by quicksort, then lets the user run binary and sequential searches on
// it from a console menu and compare the step counts of the last successful search of each kind.
#include <cstdlib>
#include <iostream>

#include "console.h"

int recode[2];  // [0]: steps of the last sequential hit, [1]: probes of the last binary hit
int count1;     // menus drawn since the start or since the screen was last cleared

// Quicksort of a[low..high] around the first element, filling the hole left by each move.
void QKSort(int* a, int low, int high)
{
    if (low >= high)
        return;
    int i = low;
    int j = high;
    int key = a[low];
    while (i != j) {
        while (j != i) {
            if (a[j] <= key) {
                a[i] = a[j];
                break;
            }
            j = j - 1;
        }
        while (i != j) {
            if (a[i] > key) {
                a[j] = a[i];
                break;
            }
            i = i + 1;
        }
    }
    a[i] = key;
    QKSort(a, low, i - 1);
    QKSort(a, i + 1, high);
}

// Sequential search of an ascending array: writes the verdict and the number of steps, the
// smaller elements passed over, or only that the key is above the table, and gives the index of
// the key or -1. A hit stores its number of steps in recode[0].
int orderSerch(int* a, int n, int key)  // the exercise's own spelling
{
    if (a[n - 1] < key) {
        std::cout << "您输入的元素不存在！" << std::endl;
        return -1;
    }
    int count = 0;
    for (int i = 0; i < n; i++) {
        if (a[i] < key) {
            count++;
        } else if (a[i] == key) {
            std::cout << "顺利查到了，查找成功！" << std::endl;
            std::cout << "查找次数：" << count << std::endl;
            recode[0] = count;  // only on a hit, as in the exercise: a miss keeps the last hit's count
            return i;
        } else {
            std::cout << "没有查找到，查找失败！" << std::endl;
            std::cout << "查找次数：" << count << std::endl;
            return -1;
        }
    }
    return -1;
}

// Binary search of an ascending array: writes the number of probes and the verdict, or only
// that the key is above the table, and gives 1 on a hit (not its index) or -1. A hit stores its
// number of probes in recode[1].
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

void menu()
{
    std::cout << "               |----------------------------------------------------|" << std::endl;
    std::cout << "               |----------1、二分查找                ---------------|" << std::endl;
    std::cout << "               |----------2、顺序查找                ---------------|" << std::endl;
    std::cout << "               |----------3、查找次数比较            ---------------|" << std::endl;
    std::cout << "               |----------------------------------------------------|" << std::endl;
}

// Every menu shown is one more nested call of operation. Far more levels than anyone types
// would exhaust the stack, so the dialogue stops there instead of crashing.
const int max_levels = 10000;
int levels;

struct Level {
    Level()
    {
        if (++levels > max_levels) {
            std::cerr << "菜单已嵌套 " << max_levels << " 层，不能再打开新的一层，程序结束。" << std::endl;
            std::exit(1);
        }
    }
    ~Level() { --levels; }
};

// One level of the dialogue: a choice, then from the part chosen on the binary search, the
// sequential search and the count comparison in turn; every further menu is a nested level.
void operation(int* a, int n)
{
    const Level level;
    int choice = 0;
    int key = 0;
    char answer = 0;

    menu();
    count1++;
    std::cout << "请选择需要的服务：" << std::endl;
    choice = 0;  // set again before the read, as the exercise does
    std::cin >> choice;
    if (choice < 0 || choice > 3) {
        std::cout << "请重新选择：" << std::endl;
        operation(a, n);  // the menu again one level deeper, not in a loop: as in the exercise
    }
    answer = 0;  // cleared before the count line, as the exercise does
    std::cout << "-----" << count1 << std::endl;
    if (count1 > 4) {
        console::system("CLS");
        count1 = 0;
        operation(a, n);
    }
    // 0 ends the level, and so does a wrong choice once the level it opened has ended.
    if (choice < 1 || choice > 3)
        return;

    if (choice == 1) {
        std::cout << "进行的是二分查找---" << std::endl;
        std::cout << "请输入需查找的元素：";
        std::cin >> key;
        BinarySerch(a, n, key);
        std::cout << "请选择是否继续操作：Y/N" << std::endl;
        std::cin >> answer;
        if (answer == 'Y' || answer == 'y')
            operation(a, n);  // and on to the sequential search once that level ends, as in the exercise
        else if (answer == 'N' || answer == 'n')
            return;
        else
            std::cout << "输入选择有误!" << std::endl;
    }

    if (choice <= 2) {
        std::cout << "进行的是顺序查找---" << std::endl;
        std::cout << "请输入需查找的元素：";
        std::cin >> key;
        orderSerch(a, n, key);
        std::cout << "请选择是否继续操作：Y/N" << std::endl;
        std::cin >> answer;
        if (answer == 'Y' || answer == 'y')
            operation(a, n);  // and on to the comparison once that level ends, as in the exercise
        else if (answer == 'N' || answer == 'n')
            return;
        else
            std::cout << "输入选择有误!" << std::endl;
    }

    std::cout << "查找查找次数：" << std::endl;  // the exercise's own wording
    std::cout << "二分查找查找次数：" << recode[1] << std::endl;
    std::cout << "顺序查找查找次数：" << recode[0] << std::endl;
    std::cout << "请选择是否继续操作：Y/N" << std::endl;
    std::cin >> answer;
    if (answer == 'Y' || answer == 'y') {
        operation(a, n);
    } else if (answer != 'N' && answer != 'n') {
        std::cout << "输入选择有误!" << std::endl;
        operation(a, n);
    }
}

int main()
{
    const int size = 33;
    // clang-format off
    int a[size] = {2,  4,  5,  1,  7,  8,  0,  9,  10, 11, 12, 13, 14, 15, 16, 17, 19,
                   18, 6,  55, 33, 44, 32, 78, 76, 65, 46, 99, 33, 66, 77, 67, 43};
    // clang-format on
    QKSort(a, 0, size - 1);
    std::cout << "库元素：" << std::endl;
    for (int i = 0; i < size; i++)
        std::cout << a[i] << "  ";
    std::cout << std::endl;
    operation(a, size);
    console::system("PAUSE");
    return 0;
}
