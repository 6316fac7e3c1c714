// Dialogues of the programs in puzzle/.
#include "dialogue.h"
#include "sweep.h"

namespace {

// The four solutions, each with the 0-based number of the pass that found it: 54 chick counts
// per hen count from 47 in fowls_bounded, 101 from 0 in fowls_tally.
const Dialogue fowls_bounded_cases[] = {
    {"four_solutions_and_nothing_else", "",
     "公鸡: 4 母鸡: 12 小鸡: 84 第 5221有结果\n"
     "公鸡: 11 母鸡: 8 小鸡: 81 第 12940有结果\n"
     "公鸡: 18 母鸡: 4 小鸡: 78 第 20659有结果\n"
     "公鸡: 25 母鸡: 0 小鸡: 75 第 28378有结果\n"},
};
DIALOGUE_TESTS(fowls_bounded, fowls_bounded_cases);

const Dialogue fowls_tally_cases[] = {
    {"four_solutions_and_the_total", "",
     "公鸡: 4 母鸡: 12 小鸡: 84 第 9780有结果\n"
     "公鸡: 11 母鸡: 8 小鸡: 81 第 24220有结果\n"
     "公鸡: 18 母鸡: 4 小鸡: 78 第 38660有结果\n"
     "公鸡: 25 母鸡: 0 小鸡: 75 第 53100有结果\n"
     "总共枚举多少次：72114\n"},
};
DIALOGUE_TESTS(fowls_tally, fowls_tally_cases);

const std::string prompts = "cow1:day1:cow2:day2:cow3:";

const Dialogue pasture_input_cases[] = {
    {"growth_5_three_herds", "10 20 15 10 25\n", prompts + "day3:5\n"},
    {"one_answer_a_line", "10\n20\n15\n10\n25\n", prompts + "day3:5\n"},
    {"same_as_built_in_data", "21 8 24 6 18\n", prompts + "day3:12\n"},
    {"result_truncated", "10 20 15 10 8\n", prompts + "day3:33\n"},
    // 5 / -2 is -2, not -3: the standing grass is then 3 x 7 = 21.
    {"negative_growth_truncated_toward_zero", "5 3 2 5 1\n", prompts + "day3:7\n"},
    {"negative_result_truncated_toward_zero", "5 3 2 5 -6\n", prompts + "day3:-5\n"},
    {"herd_smaller_than_growth", "10 20 15 10 4\n", prompts + "day3:-100\n"},
    // Days one apart divide by -1: a growth of (50 - 54) / -1 = 4, then 5 x 6 / 3 = 10.
    {"days_one_apart", "10 5 9 6 7\n", prompts + "day3:10\n"},
    // The smallest int divided by -1 wraps to itself, with no trap: in the growth here ...
    {"growth_of_smallest_int_by_minus_1", "-2147483648 1 0 2 1\n", prompts + "day3:0\n"},
    // ... and in the result here (growth and standing grass both wrap to the smallest int).
    {"result_of_smallest_int_by_minus_1", "1073741824 2 0 1 2147483647\n", prompts + "day3:-2147483648\n"},
    {"equal_days_refused", "10 20 15 20 25\n", prompts, 1, "day1 与 day2 不能相等"},
    {"third_herd_equal_to_growth_refused", "10 20 15 10 5\n", prompts, 1, "cow3 不能等于草每天的生长量 5"},
    // Input that ends early leaves zeros: a third herd of none gives 100 / (0 - 5) ...
    {"input_ends_after_four_answers", "10 20 15 10\n", prompts + "day3:-20\n"},
    // ... a growth of 200 / 20 = 10 leaves no grass standing ...
    {"input_ends_after_three_answers", "10 20 15\n", prompts + "day3:0\n"},
    {"input_ends_after_two_answers", "10 20\n", prompts + "day3:0\n"},
    // ... or the days are equal.
    {"input_ends_after_one_answer", "10\n", prompts, 1, "day1 与 day2 不能相等"},
    {"input_ends_at_once", "", prompts, 1, "day1 与 day2 不能相等"},
};
DIALOGUE_TESTS(pasture_input, pasture_input_cases);

const Dialogue pasture_fixed_cases[] = {
    {"ten_days", "", "t:10\n"},
};
DIALOGUE_TESTS(pasture_fixed, pasture_fixed_cases);

const Dialogue pasture_extended_cases[] = {
    {"twelve_days", "", "t:12\n"},
};
DIALOGUE_TESTS(pasture_extended, pasture_extended_cases);

const SweepTarget sweep[] = {{"pasture_input", "10 20 15 10 25\n"}};
HOSTILE_INPUT_SWEEP(sweep);

}  // namespace
