// Binary search of a built-in table for the key 16. Only the probes that miss are counted, and
// the count is written, after "time", only when the key is not found at all.
#include <iostream>

// Binary search of the ascending a[0..n-1]: the index of the key, or -1.
int select_arr(int* a, int n, int key)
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
        count++;
    }
    std::cout << "time" << count;
    return -1;
}

int main()
{
    // Nine values are given; the tenth slot is 0, which the search for 16 never reaches.
    int a[10] = {1, 3, 5, 7, 9, 10, 16, 46, 88};
    int result = select_arr(a, 10, 16);
    std::cout << "16在数组中的下标是" << result << "，数组中的第" << result + 1 << "个数字。";
    return 0;
}
