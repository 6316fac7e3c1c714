// A number leaves the queue: the number at the typed position is removed and the numbers behind
// it move one slot forward. The queue stands in slots 1 to n of the array.
#include <iostream>

int main()
{
    const int slots = 102;  // the queue in 1 to n; slot 0 is outside it
    int a[slots] = {};
    int n = 0;
    int p = 0;
    std::cout << "请输入一个数n：";
    std::cin >> n;
    // A larger count would read numbers past the end of the array.
    if (n > slots - 1) {
        std::cerr << "元素个数 " << n << " 太多：数组最多存放 " << slots - 1 << " 个元素。" << std::endl;
        return 1;
    }
    std::cout << "输入数组:";
    for (int i = 1; i <= n; i++)
        std::cin >> a[i];
    std::cout << std::endl;
    std::cout << "请输入删除的位置：";
    std::cin >> p;
    if (p < 0) {
        std::cerr << "删除的位置最小为 0，不能是 " << p << "。" << std::endl;
        return 1;
    }
    // Position 0 shifts from slot 0 and so removes the first number; from n on, the shift does
    // not run and the shortened count drops the last one.
    for (int i = p; i < n; i++)
        a[i] = a[i + 1];
    // Decreasing the smallest int would wrap to the largest, so a count of 0 or less stays as it is.
    if (n > 0)
        n--;
    std::cout << "删除后队伍:";
    for (int i = 1; i <= n; i++)
        std::cout << a[i] << " ";
    std::cout << std::endl;
    return 0;
}
