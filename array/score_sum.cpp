// Reads the scores of ten students, prompting for each by its number, and writes their sum
// (a 32-bit sum that wraps when the true one leaves the int range).
#include <iostream>

int main()
{
    const int size = 10;
    int a[size] = {};
    int sum = 0;
    for (int i = 0; i < size; i++) {
        std::cout << "请输入第" << i + 1 << "个学生的成绩：";
        std::cin >> a[i];
    }
    for (int i = 0; i < size; i++)
        sum += a[i];
    std::cout << "数组中所有学生成绩之和为：" << sum << std::endl;
    return 0;
}
