// Reads the scores of ten students, prompting for each by its number, and writes them back,
// one line per student.
#include <iostream>

int main()
{
    int a[10] = {};
    for (int i = 0; i < 10; i++) {
        std::cout << "请输入第" << i + 1 << "个学生的成绩：";
        std::cin >> a[i];
    }
    for (int i = 0; i < 10; i++)
        std::cout << "第" << i + 1 << "个学生的成绩是：" << a[i] << std::endl;
    return 0;
}
