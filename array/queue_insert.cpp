// A number jumps the queue: the last of the n typed numbers moves to the typed position and the
// numbers from there on move one slot back. The queue stands in slots 1 to n of the array.
#include <iostream>

int main()
{
    const int slots = 102;  // slot 0 unused, the queue in 1 to n, and slot n + 1 for the shift
    int a[slots] = {};
    int n = 0;
    int p = 0;
    std::cout << "请输入一个数n：";
    std::cin >> n;
    // A larger count would shift the last number past the end of the array.
    if (n > slots - 2) {
        std::cerr << "元素个数 " << n << " 太多：数组最多存放 " << slots - 2 << " 个元素。" << std::endl;
        return 1;
    }
    if (n < 0) {
        std::cerr << "队伍的人数应在 0 到 " << slots - 2 << " 之间，不能是 " << n << "。" << std::endl;
        return 1;
    }
    std::cout << "输入数组:";
    for (int i = 1; i <= n; i++)
        std::cin >> a[i];
    std::cout << std::endl;
    std::cout << "请输入插入的位置：";
    std::cin >> p;
    if (p < 1 || p > slots - 1) {
        std::cerr << "插入的位置应在 1 到 " << slots - 1 << " 之间，不能是 " << p << "。" << std::endl;
        return 1;
    }
    // Everything from p on moves one slot back, the last number into slot n + 1, from where it
    // takes slot p. A position behind the queue touches none of its slots: it stays as typed.
    for (int i = n; i >= p; i--)
        a[i + 1] = a[i];
    a[p] = a[n + 1];
    std::cout << "插入后队伍:";
    for (int i = 1; i <= n; i++)
        std::cout << a[i] << " ";
    std::cout << std::endl;
    return 0;
}
