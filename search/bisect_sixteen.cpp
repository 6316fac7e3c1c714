// Binary search of a built-in table for the key 16. Only the probes that miss are counted, and
// the count is written, after "time", only when the key is not found at all.
#include <iostream>

// Binary search of the ascending a[0..n-1]: the index of the key, or -1 after writing "time"
// and the number of probes, with no line end. A hit writes nothing.
int select_arr(int* a, int n, int key)  // the exercise's own name
{
    int low = 0;
    int high = n - 1;
    int count = 0;
    while (low <= high) {
        int mid = (low + high) / 2;
        if (a[mid] == key)
            return mid;
        if (a[mid] > key)
            high = mid - 1;
        else
            low = mid + 1;
        count++;  // after the bound moves, so a hit's probe is not counted: as in the exercise
    }
    std::cout << "time" << count;
    return -1;
}

int main()
{
    const int size = 10;
    // Nine values are given; the tenth slot is 0, which the search for 16 never reaches.
    int a[size] = {1, 3, 5, 7, 9, 10, 16, 46, 88};
    int result = select_arr(a, size, 16);
    // The 16 is part of the text, and no line end follows: as in the exercise.
    std::cout << "16在数组中的下标是" << result << "，数组中的第" << result + 1 << "个数字。";
    return 0;
}
