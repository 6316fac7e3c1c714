// One student record filled from four prompted answers and written back under labels of equal
// width, so the four values start in the same column.
#include <iostream>
#include <string>

struct Student {
    int number;
    std::string name;
    char sex;
    int height;
};

int main()
{
    // Value-initialised, so answers never read leave 0, the zero character and an empty name.
    Student student{};
    std::cout << "Enter the stu's' number:";  // the exercise's own prompt, second apostrophe and all
    std::cin >> student.number;
    std::cout << "Enter the stu's name: ";
    std::cin >> student.name;
    std::cout << "Enter the stu's sex: ";
    std::cin >> student.sex;
    std::cout << "Enter the stu's height: ";
    std::cin >> student.height;
    std::cout << "\nHere is the stu data:\n";
    std::cout << "number:" << student.number << std::endl;
    std::cout << "name  :" << student.name << std::endl;
    std::cout << "sex   :" << student.sex << std::endl;
    std::cout << "height:" << student.height << std::endl;
    return 0;
}
