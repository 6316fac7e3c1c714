// Sorts a built-in table of ten numbers in place by the swapping selection sort: each pass
// trades the smallest remaining number with the first one of the unsorted range.
#include <iostream>

int main()
{
    const int size = 10;
    int a[size] = {10, 56, 73, 9, 15, 36, 22, 89, 115, 3};
    std::cout << "排序前:" << std::endl;
    for (int i = 0; i < size; i++)
        std::cout << a[i] << " ";
    std::cout << std::endl;
    for (int i = 0; i < size; i++) {  // ten passes, the last over one number: as in the exercise
        int min = a[i];
        int index = i;
        for (int j = i + 1; j < size; j++) {
            if (a[j] < min) {
                min = a[j];
                index = j;
            }
        }
        int temp = a[index];  // also when index is i, as in the exercise: the swap then changes nothing
        a[index] = a[i];
        a[i] = temp;
    }
    std::cout << "排序后:" << std::endl;
    for (int i = 0; i < size; i++)
        std::cout << a[i] << " ";
    std::cout << std::endl;
    return 0;
}
