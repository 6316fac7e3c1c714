// Runs the console commands between bits of output, so that the tests can see where the
// commands' own text lands and how much input a pause takes.
#include <iostream>
#include <iterator>
#include <string>

#include "console.h"

int main()
{
    std::cout << "ab";  // no line end: the pause message continues this line
    console::system("PAUSE");
    const std::string rest{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    std::cout << '[' << rest << ']';
    console::system("CLS");
    std::cout << "c" << std::endl;
    return 0;
}
