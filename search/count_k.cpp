// Counts how often a value occurs in an ascending vector of int: a halving search finds one
// occurrence, then the count widens over the equal neighbours on either side of it.
#include <cstddef>
#include <iostream>
#include <vector>

class Solution {
public:
    // The number of elements equal to k in the ascending vector data; 0 when there is none.
    int GetNumberOfK(std::vector<int> data, int k)  // by value, as in the exercise: each call works on a copy
    {
        const int size = static_cast<int>(data.size());
        if (size == 0 || data[0] > k || data[size - 1] < k)
            return 0;

        // The stretch still searched runs from low up to, but not including, high. data[low]
        // never exceeds k, so once the stretch is one element wide a miss shows as low == mid.
        int low = 0;
        int high = size;
        int mid = (low + high) / 2;
        while (data[mid] != k) {
            if (data[mid] > k) {
                high = mid;
            } else {
                if (low == mid)
                    return 0;
                low = mid;
            }
            mid = (low + high) / 2;
        }

        // Equal elements of an ascending vector lie side by side around the one found.
        int count = 1;
        for (int i = mid - 1; i >= 0 && data[i] == k; i--)
            count++;
        // Compared with the vector's own size, as an unsigned number: as in the exercise.
        for (int i = mid + 1; static_cast<std::size_t>(i) < data.size() && data[i] == k; i++)
            count++;
        return count;
    }
};

int main()
{
    const int size = 6;
    int numbers[size] = {3, 3, 3, 3, 4, 5};
    std::vector<int> data(numbers, numbers + size);
    Solution solution;
    std::cout << solution.GetNumberOfK(data, 3) << std::endl;
    return 0;
}
