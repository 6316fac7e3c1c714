// Reads a count n and writes the first n Fibonacci numbers in fields of eight, five to a row,
// after an empty first line. From the 47th on the numbers wrap at 32 bits.
#include <iomanip>
#include <iostream>
#include <new>
#include <vector>

int main()
{
    int n = 0;
    std::cin >> n;
    // The table grows as its numbers are written instead of being made n long first, which for
    // the largest count would mean filling 8 GiB before the first line appears. Nothing is
    // written while a number is computed, so the rows come out as they would from a whole table.
    std::vector<int> a;
    try {
        for (int i = 0; i < n; i++) {
            a.push_back(i < 2 ? 1 : a[i - 2] + a[i - 1]);
            if (i % 5 == 0)
                std::cout << std::endl;
            std::cout << std::setw(8) << a[i];
        }
    } catch (const std::bad_alloc&) {
        std::cerr << "内存不足，放不下 " << n << " 个数的表。" << std::endl;
        return 1;
    }
    std::cout << std::endl;
    return 0;
}
