// One int handed on by reference, another by pointer: the reference parameter has the address
// of the caller's int, while the pointer parameter holds that address and has one of its own.
// Addresses go out through the integer type for pointers, so every bit of them is written.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <iostream>

void fun(int& value)
{
    std::printf("形式参数的值为：%d\n", value);
    std::printf("形式参数的地址为：%" PRIuPTR "\n", reinterpret_cast<std::uintptr_t>(&value));
    value += 10;
}

void fun2(int* pointer)
{
    std::printf("形式参数的值为：%d\n", *pointer);
    std::printf("形式参数的地址值为：%" PRIuPTR "\n", reinterpret_cast<std::uintptr_t>(pointer));
    std::printf("形式参数的地址为：%" PRIuPTR "\n", reinterpret_cast<std::uintptr_t>(&pointer));
    *pointer += 10;
}

int main()
{
    int num = 4;
    int a = 3;
    std::printf("实参num的值为：%d\n", num);
    std::printf("实参num的地址为：%" PRIuPTR "\n", reinterpret_cast<std::uintptr_t>(&num));
    fun(num);
    // std::cout for this line alone, as in the exercise; synchronised with printf, it keeps order.
    std::cout << "num的值为：" << num << std::endl;
    fun2(&a);  // main writes no line for a before the call, unlike for num: as in the exercise
    std::printf("实参a的值为：%d\n", a);
    std::printf("实参a的地址为：%" PRIuPTR "\n", reinterpret_cast<std::uintptr_t>(&a));
    return 0;
}
