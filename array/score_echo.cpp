// Reads the scores of ten students, prompting for each by its number, and writes them back,
// one line per student.
#include <iostream>

int main()
{
    const int size = 10;
    int a[size] = {};
    for (int i = 0; i < size; i++) {
        std::cout << "请输入第" << i + 1 << "个学生的成绩：";
        std::cin >> a[i];
    }
    for (int i = 0; i < size; i++)
        std::cout << "第" << i + 1 << "个学生的成绩是：" << a[i] << std::endl;
    return 0;
}
