// Dialogues of the programs in sort/: the two selection sorts of the built-in table, and the
// bubble sorts with their swapped pairs, equal values, empty and full arrays, counts that do not
// fit the array, and input that ends early.
#include <string>

#include "dialogue.h"
#include "sweep.h"
#include "text.h"

namespace {

const std::string pause = stand_in_pause_text();

// The pause takes one key of the input, or none at its end; the output is the same either way.
const Dialogue selection_tally_cases[] = {
    {"sorted_copy_and_counts", "",
     "排序后:\nselectionSort:\n3 9 10 15 22 36 56 73 89 115 \n比较次数为:55移动次数为:19" + pause},
    {"key_for_the_pause", "\n",
     "排序后:\nselectionSort:\n3 9 10 15 22 36 56 73 89 115 \n比较次数为:55移动次数为:19" + pause},
};
DIALOGUE_TESTS(selection_tally, selection_tally_cases);

const Dialogue selection_plain_cases[] = {
    {"before_and_after", "", "排序前:\n10 56 73 9 15 36 22 89 115 3 \n排序后:\n3 9 10 15 22 36 56 73 89 115 \n"},
};
DIALOGUE_TESTS(selection_plain, selection_plain_cases);

const std::string ask_count = "设置数组中的元素个数 ";
const std::string ask_numbers = "输入数组中的元素";
const std::string sorted = "排序后的数组元素";

// The numbers from `first` to `last` counting by `step`, each followed by a space.
std::string numbers(int first, int last, int step = 1)
{
    std::string text;
    for (int value = first; step > 0 ? value <= last : value >= last; value += step)
        text += std::to_string(value) + " ";
    return text;
}

// 2 3 ... 100 1: the 1 moves one place left in each of the first 99 passes, passing 100, 99, ...
// 2 in turn, and each of those pairs is written as it is swapped.
std::string smallest_last_pairs()
{
    std::string pairs;
    for (int value = 100; value >= 2; --value)
        pairs += std::to_string(value) + "1\n";
    return pairs;
}

const Dialogue bubble_trace_cases[] = {
    {"descending", "3\n3 2 1\n", ask_count + ask_numbers + "32\n31\n21\n" + sorted + "1 2 3 " + "排序后共交换3"},
    {"pairs_in_pass_order", "4\n5 1 4 2\n",
     ask_count + ask_numbers + "51\n54\n52\n42\n" + sorted + "1 2 4 5 " + "排序后共交换4"},
    // The second 2 passes the 1 in the first pass, the first 2 in the second; the 2s never swap.
    {"equal_values_never_swapped", "3\n2 2 1\n",
     ask_count + ask_numbers + "21\n21\n" + sorted + "1 2 2 " + "排序后共交换2"},
    {"negative_number", "2\n7 -7\n", ask_count + ask_numbers + "7-7\n" + sorted + "-7 7 " + "排序后共交换1"},
    {"already_ascending", "4\n-3 0 0 8\n", ask_count + ask_numbers + sorted + "-3 0 0 8 " + "排序后共交换0"},
    {"one_number", "1\n42\n", ask_count + ask_numbers + sorted + "42 " + "排序后共交换0"},
    {"count_0", "0\n", ask_count + ask_numbers + sorted + "排序后共交换0"},
    {"negative_count", "-5\n1 2\n", ask_count + ask_numbers + sorted + "排序后共交换0"},
    {"count_100", "100\n" + numbers(2, 100) + "1\n",
     ask_count + ask_numbers + smallest_last_pairs() + sorted + numbers(1, 100) + "排序后共交换99"},
    // Numbers that are not typed stay 0.
    {"input_ends_early", "3\n5 1", ask_count + ask_numbers + "51\n50\n10\n" + sorted + "0 1 5 " + "排序后共交换3"},
    {"no_input", "", ask_count + ask_numbers + sorted + "排序后共交换0"},
    {"count_101_refused", "101\n" + numbers(1, 101), ask_count, 1, "太多：数组最多存放 100 个元素"},
    {"largest_int_refused", "2147483647\n1 2\n", ask_count, 1, "太多：数组最多存放 100 个元素"},
};
DIALOGUE_TESTS(bubble_trace, bubble_trace_cases);

const Dialogue bubble_count_cases[] = {
    {"descending", "3\n3 2 1\n", ask_count + ask_numbers + sorted + "1 2 3 " + "排序共交换3"},
    {"equal_values", "5\n3 1 3 1 2\n", ask_count + ask_numbers + sorted + "1 1 2 3 3 " + "排序共交换5"},
    {"one_number", "1\n-9\n", ask_count + ask_numbers + sorted + "-9 " + "排序共交换0"},
    {"count_0", "0\n", ask_count + ask_numbers + sorted + "排序共交换0"},
    {"negative_count", "-2147483648\n", ask_count + ask_numbers + sorted + "排序共交换0"},
    // Descending from 100: every one of the 100 * 99 / 2 pairs is an inversion.
    {"count_100_descending", "100\n" + numbers(100, 1, -1),
     ask_count + ask_numbers + sorted + numbers(1, 100) + "排序共交换4950"},
    {"input_ends_early", "4\n9 8", ask_count + ask_numbers + sorted + "0 0 8 9 " + "排序共交换5"},
    {"no_input", "", ask_count + ask_numbers + sorted + "排序共交换0"},
    {"count_101_refused", "101\n" + numbers(1, 101), ask_count, 1, "太多：数组最多存放 100 个元素"},
};
DIALOGUE_TESTS(bubble_count, bubble_count_cases);

const SweepTarget sweep[] = {
    {"selection_tally", "\n"},
    {"bubble_trace", "4\n5 1 4 2\n"},
    {"bubble_count", "4\n5 1 4 2\n"},
};
HOSTILE_INPUT_SWEEP(sweep);

}  // namespace
