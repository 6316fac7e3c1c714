// Dialogues of the programs in search/ beside the search menu: the occurrence count, the binary
// searches by select_arr, the probe count on the fixed table and the three sequential searches,
// and all of those that read input under the hostile-input sweep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue.h"
#include "sweep.h"

namespace {

std::string str(int value)
{
    return std::to_string(value);
}

// count_k reads nothing: the built-in vector 3 3 3 3 4 5 holds four 3s.
const Dialogue count_k_cases[] = {
    {"built_in_vector", "", "4\n"},
    {"input_is_ignored", "7 7 7\n", "4\n"},
};
DIALOGUE_TESTS(count_k, count_k_cases);

// bisect_sixteen reads nothing; it finds 16 at index 6 and writes no count and no line end.
const Dialogue bisect_sixteen_cases[] = {
    {"built_in_table", "", "16在数组中的下标是6，数组中的第7个数字。"},
    {"input_is_ignored", "1 2 3\n", "16在数组中的下标是6，数组中的第7个数字。"},
};
DIALOGUE_TESTS(bisect_sixteen, bisect_sixteen_cases);

// The four programs that read ten numbers and a key run one search each; the searches below are
// run by all four, and each program's rules for what it adds to the report build its expected
// output.
const std::string asked = "请输入已经排好的序列10个：\n请输入要查询的数字x\n";
const std::string evens = "2 4 6 8 10 12 14 16 18 20\n";

struct Search {
    std::string name;
    std::string input;
    std::string key;  // as the program writes it back
    int index;        // the result, -1 for a miss
    int probes;       // probes up to and including the hit; unused for a miss
};

const Search searches[] = {
    {"hit_first", evens + "2\n", "2", 0, 3},
    {"hit_second", evens + "4\n", "4", 1, 2},
    {"hit_middle_on_first_probe", evens + "10\n", "10", 4, 1},
    {"hit_after_two_probes", evens + "16\n", "16", 7, 2},
    {"hit_last", evens + "20\n", "20", 9, 4},
    // Probes at 4, 7, 5 and 6: the bounds move both ways before the hit.
    {"hit_after_turning_back", evens + "14\n", "14", 6, 4},
    {"miss_between_elements", evens + "5\n", "5", -1, 0},
    {"miss_below_table", evens + "1\n", "1", -1, 0},
    {"miss_above_table", evens + "21\n", "21", -1, 0},
    {"miss_smallest_int", evens + "-2147483648\n", "-2147483648", -1, 0},
    {"negative_numbers", "-9 -7 -5 -3 -1 0 1 3 5 7\n-9\n", "-9", 0, 3},
    {"numbers_on_several_lines", "2\n4\n6 8\n10 12 14\n16 18 20\n\n18\n", "18", 8, 3},
    {"equal_elements_hit_on_first_probe", "7 7 7 7 7 7 7 7 7 7\n7\n", "7", 4, 1},
    // Descending input is searched as if ascending: the probes at 4, 7, 8 and 9 miss the 9.
    {"unsorted_input_misses_present_key", "10 9 8 7 6 5 4 3 2 1\n9\n", "9", -1, 0},
    // Slots not typed hold 0 and the key is 0 too: the first probe, at slot 4, meets it.
    {"input_ends_after_three_numbers", "2 4 6", "0", 4, 1},
    {"no_input", "", "0", 4, 1},
};

// The key, its index and its position, with no line end after them.
std::string located(const Search& search)
{
    return search.key + "在数组中的下标是" + str(search.index) + "，数组中的第" + str(search.index + 1) + "个数字。";
}

bool hit(const Search& search)
{
    return search.index >= 0;
}

std::vector<Dialogue> dialogues(std::string (*expected)(const Search&))
{
    std::vector<Dialogue> cases;
    for (const Search& search : searches)
        cases.push_back({search.name, search.input, asked + expected(search)});
    return cases;
}

// bisect_plain: the report alone.
const std::vector<Dialogue> bisect_plain_cases = dialogues([](const Search& search) { return located(search); });
DIALOGUE_TESTS(bisect_plain, bisect_plain_cases);

// bisect_count: "time" and the probe count in front of the report, on a hit only.
const std::vector<Dialogue> bisect_count_cases =
    dialogues([](const Search& search) { return (hit(search) ? "time" + str(search.probes) : "") + located(search); });
DIALOGUE_TESTS(bisect_count, bisect_count_cases);

// bisect_report: two lines of its own in front of the report, on a hit only.
const std::vector<Dialogue> bisect_report_cases = dialogues([](const Search& search) {
    return (hit(search) ? "查找次数：" + str(search.probes) + "\n查找成功！\n" : "") + located(search);
});
DIALOGUE_TESTS(bisect_report, bisect_report_cases);

// bisect_probes: the count kept by a hit, still 0 after a miss, ends the report's line.
const std::vector<Dialogue> bisect_probes_cases = dialogues([](const Search& search) {
    return located(search) + "二分查找查找次数：" + str(hit(search) ? search.probes : 0) + "\n";
});
DIALOGUE_TESTS(bisect_probes, bisect_probes_cases);

// bisect_table: the numbers 1 to 10, so every key from 1 to 10 is a hit with its own count.
const std::string table_prompt = "请输入需查找的元素：";
const std::string table_miss = table_prompt + "查找次数：3\n查找失败！\n二分查找查找次数：0\n";
const std::string table_absent = table_prompt + "您输入的元素不存在！\n二分查找查找次数：0\n";

std::vector<Dialogue> bisect_table_cases()
{
    const int probes[] = {3, 2, 3, 4, 1, 3, 4, 2, 3, 4};
    std::vector<Dialogue> cases;
    for (int key = 1; key <= 10; ++key) {
        const std::string count = str(probes[key - 1]);
        cases.push_back({"hit_" + str(key), str(key) + "\n",
                         table_prompt + "查找次数：" + count + "\n查找成功！\n二分查找查找次数：" + count + "\n"});
    }
    const std::vector<Dialogue> misses = {
        {"below_table_0", "0\n", table_miss},
        {"below_table_negative", "-7\n", table_miss},
        {"below_table_smallest_int", "-2147483648\n", table_miss},
        {"above_table_11", "11\n", table_absent},
        {"above_table_largest_int", "2147483647\n", table_absent},
        // No number: the key keeps its 0.
        {"no_input", "", table_miss},
        {"letters", "abc\n", table_miss},
    };
    cases.insert(cases.end(), misses.begin(), misses.end());
    return cases;
}
const std::vector<Dialogue> bisect_table_dialogues = bisect_table_cases();
DIALOGUE_TESTS(bisect_table, bisect_table_dialogues);

// seq_lookup: five numbers and a key, no prompt, one line with the first matching position.
const Dialogue seq_lookup_cases[] = {
    {"hit_first", "8 6 4 2 0\n8\n", "1\n"},
    {"hit_middle", "8 6 4 2 0\n4\n", "3\n"},
    {"hit_fourth", "8 6 4 2 0 2\n", "4\n"},
    {"hit_last", "8\n6\n4\n2\n0\n0\n", "5\n"},
    {"miss", "8 6 4 2 0\n5\n", "0\n"},
    {"lowest_of_equal_positions_wins", "1 2 1 2 1\n2\n", "2\n"},
    {"lowest_of_equal_positions_wins_first", "1 2 1 2 1\n1\n", "1\n"},
    {"smallest_int", "1 2 3 4 -2147483648 -2147483648\n", "5\n"},
    // Numbers not typed are 0, and so is the key.
    {"input_ends_after_two_numbers", "8 6", "3\n"},
    {"no_input", "", "1\n"},
};
DIALOGUE_TESTS(seq_lookup, seq_lookup_cases);

// value_tally and first_match: a typed count of at most 100 numbers and a key. No prompt ends
// its line, so the first result follows the last prompt directly.
const std::string prompts = "设置数组中的元素个数 输入数组中的元素输入要查找的元素";
const std::string count_prompt = "设置数组中的元素个数 ";
const std::string five = "5\n3 7 3 9 3\n";

std::string one_to(int n)
{
    std::string numbers = str(n) + "\n";
    for (int i = 1; i <= n; ++i)
        numbers += str(i) + " ";
    return numbers + "\n";
}

std::string at(int position)
{
    return "您查找的元素位置是" + str(position) + "\n";
}
std::string total(int matches)
{
    return "您查找的元素共有" + str(matches) + "\n";
}

const Dialogue value_tally_cases[] = {
    {"every_match_has_a_line", five + "3\n", prompts + at(1) + at(3) + at(5) + total(3)},
    {"single_match_in_the_middle", five + "9\n", prompts + at(4) + total(1)},
    {"miss", five + "4\n", prompts + total(0)},
    {"count_0_reads_the_key", "0\n3\n", prompts + total(0)},
    {"negative_count_reads_the_key", "-4\n3\n", prompts + total(0)},
    {"count_1", "1\n-2147483648\n-2147483648\n", prompts + at(1) + total(1)},
    {"count_100_first", one_to(100) + "1\n", prompts + at(1) + total(1)},
    {"count_100_last", one_to(100) + "100\n", prompts + at(100) + total(1)},
    {"count_101_refused", one_to(101) + "101\n", count_prompt, 1, "太多：数组最多存放 100 个元素"},
    {"count_beyond_int_refused", "99999999999\n1 2 3\n", count_prompt, 1, "太多：数组最多存放 100 个元素"},
    // Seven of the ten numbers are never typed: they are 0, like the key.
    {"input_ends_after_three_of_ten", "10\n1 2 3",
     prompts + at(4) + at(5) + at(6) + at(7) + at(8) + at(9) + at(10) + total(7)},
    {"no_input", "", prompts + total(0)},
};
DIALOGUE_TESTS(value_tally, value_tally_cases);

const Dialogue first_match_cases[] = {
    {"first_of_several_matches", five + "3\n", prompts + at(1)},
    {"single_match_in_the_middle", five + "9\n", prompts + at(4)},
    {"miss", five + "4\n", prompts + at(-1)},
    {"count_0_reads_the_key", "0\n3\n", prompts + at(-1)},
    {"negative_count_reads_the_key", "-4\n3\n", prompts + at(-1)},
    {"count_100_first", one_to(100) + "1\n", prompts + at(1)},
    {"count_100_last", one_to(100) + "100\n", prompts + at(100)},
    {"count_101_refused", one_to(101) + "101\n", count_prompt, 1, "太多：数组最多存放 100 个元素"},
    {"count_beyond_int_refused", "99999999999\n1 2 3\n", count_prompt, 1, "太多：数组最多存放 100 个元素"},
    {"input_ends_after_three_of_ten", "10\n1 2 3", prompts + at(4)},
    {"no_input", "", prompts + at(-1)},
};
DIALOGUE_TESTS(first_match, first_match_cases);

// clang-format off
const SweepTarget sweep[] = {
    {"bisect_count", evens + "16\n"},
    {"bisect_plain", evens + "16\n"},
    {"bisect_report", evens + "16\n"},
    {"bisect_probes", evens + "16\n"},
    {"bisect_table", "7\n"},
    {"seq_lookup", "8 6 4 2 0\n2\n"},
    {"value_tally", five + "3\n"},
    {"first_match", five + "3\n"},
};
// clang-format on
HOSTILE_INPUT_SWEEP(sweep);

}  // namespace
