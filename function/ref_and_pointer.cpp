// One int handed on by reference, another by pointer: the reference parameter has the address
// of the caller's int, while the pointer parameter holds that address and has one of its own.
// Addresses go out through the integer type for pointers, so every bit of them is written.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <iostream>

void fun(int& value)
{
    printf("形式参数的值为：%d\n", value);
    printf("形式参数的地址为：%" PRIuPTR "\n", reinterpret_cast<std::uintptr_t>(&value));
    value += 10;
}

void fun2(int* pointer)
{
    printf("形式参数的值为：%d\n", *pointer);
    printf("形式参数的地址值为：%" PRIuPTR "\n", reinterpret_cast<std::uintptr_t>(pointer));
    printf("形式参数的地址为：%" PRIuPTR "\n", reinterpret_cast<std::uintptr_t>(&pointer));
    *pointer += 10;
}

int main()
{
    int num = 4;
    int a = 3;
    printf("实参num的值为：%d\n", num);
    printf("实参num的地址为：%" PRIuPTR "\n", reinterpret_cast<std::uintptr_t>(&num));
    fun(num);
    // std::cout stays synchronised with printf, so the lines come out in the order written.
    std::cout << "num的值为：" << num << std::endl;
    fun2(&a);
    printf("实参a的值为：%d\n", a);
    printf("实参a的地址为：%" PRIuPTR "\n", reinterpret_cast<std::uintptr_t>(&a));
    return 0;
}
