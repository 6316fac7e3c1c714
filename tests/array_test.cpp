// Dialogues of the programs in array/: a number jumping and leaving the queue at every kind of
// position, counts and positions that do not fit the array, the ten scores with their wrapping
// sum, and the two Fibonacci tables with their row layouts and the wrap of the 47th number.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogue.h"
#include "run.h"
#include "sweep.h"
#include "text.h"

namespace {

// The numbers from `first` to `last`, each followed by a space.
std::string numbers(int first, int last)
{
    std::string text;
    for (int value = first; value <= last; ++value)
        text += std::to_string(value) + " ";
    return text;
}

const std::string ask_count = "请输入一个数n：";
const std::string ask_queue = "输入数组:";
const std::string ask_insert = "请输入插入的位置：";
const std::string ask_delete = "请输入删除的位置：";
const std::string queue = "5\n10 20 30 40 50\n";

std::string inserted(const std::string& result)
{
    return ask_count + ask_queue + "\n" + ask_insert + "插入后队伍:" + result + "\n";
}
std::string deleted(const std::string& result)
{
    return ask_count + ask_queue + "\n" + ask_delete + "删除后队伍:" + result + "\n";
}

const Dialogue queue_insert_cases[] = {
    {"position_2", queue + "2\n", inserted("10 50 20 30 40 ")},
    {"position_1", queue + "1\n", inserted("50 10 20 30 40 ")},
    {"position_3", queue + "3\n", inserted("10 20 50 30 40 ")},
    {"position_last", queue + "5\n", inserted("10 20 30 40 50 ")},
    {"position_behind_queue", queue + "6\n", inserted("10 20 30 40 50 ")},
    {"position_101", queue + "101\n", inserted("10 20 30 40 50 ")},
    {"count_1", "1\n7\n1\n", inserted("7 ")},
    {"count_0", "0\n1\n", inserted("")},
    {"count_0_position_101", "0\n101\n", inserted("")},
    {"count_100_position_1", "100\n" + numbers(1, 100) + "\n1\n", inserted("100 " + numbers(1, 99))},
    {"count_100_position_101", "100\n" + numbers(1, 100) + "\n101\n", inserted(numbers(1, 100))},
    {"negative_count_refused", "-1\n1\n", ask_count, 1, "0 到 100"},
    {"count_101_refused", "101\n" + numbers(1, 101) + "\n1\n", ask_count, 1, "太多：数组最多存放 100 个元素"},
    {"position_0_refused", queue + "0\n", ask_count + ask_queue + "\n" + ask_insert, 1, "1 到 101"},
    {"position_102_refused", queue + "102\n", ask_count + ask_queue + "\n" + ask_insert, 1, "1 到 101"},
    // The position that is never typed stays 0, which is refused like a typed 0.
    {"input_ends_before_position", queue, ask_count + ask_queue + "\n" + ask_insert, 1, "1 到 101"},
    {"no_input", "", ask_count + ask_queue + "\n" + ask_insert, 1, "1 到 101"},
};
DIALOGUE_TESTS(queue_insert, queue_insert_cases);

const Dialogue queue_delete_cases[] = {
    {"position_2", queue + "2\n", deleted("10 30 40 50 ")},
    {"position_1", queue + "1\n", deleted("20 30 40 50 ")},
    {"position_0_removes_first", queue + "0\n", deleted("20 30 40 50 ")},
    {"position_last", queue + "5\n", deleted("10 20 30 40 ")},
    {"position_behind_queue", queue + "6\n", deleted("10 20 30 40 ")},
    {"position_1000", queue + "1000\n", deleted("10 20 30 40 ")},
    {"largest_position", queue + "2147483647\n", deleted("10 20 30 40 ")},
    {"count_1", "1\n7\n1\n", deleted("")},
    {"count_0", "0\n0\n", deleted("")},
    {"count_0_position_9", "0\n9\n", deleted("")},
    {"negative_count", "-4\n1\n", deleted("")},
    {"smallest_int_count", "-2147483648\n1\n", deleted("")},
    {"count_101_position_101", "101\n" + numbers(1, 101) + "\n101\n", deleted(numbers(1, 100))},
    {"count_101_position_1", "101\n" + numbers(1, 101) + "\n1\n", deleted(numbers(2, 101))},
    // The position that is never typed stays 0: the first number leaves.
    {"input_ends_before_position", "3\n1 2 3", deleted("2 3 ")},
    {"no_input", "", deleted("")},
    {"count_102_refused", "102\n" + numbers(1, 102) + "\n1\n", ask_count, 1, "太多：数组最多存放 101 个元素"},
    {"negative_position_refused", queue + "-1\n", ask_count + ask_queue + "\n" + ask_delete, 1, "最小为 0"},
};
DIALOGUE_TESTS(queue_delete, queue_delete_cases);

std::string score_prompts()
{
    std::string prompts;
    for (int student = 1; student <= 10; ++student)
        prompts += "请输入第" + std::to_string(student) + "个学生的成绩：";
    return prompts;
}

std::string sum(const std::string& total)
{
    return score_prompts() + "数组中所有学生成绩之和为：" + total + "\n";
}

const std::string scores = "90 85 77 60 100 95 88 70 66 59\n";

const Dialogue score_sum_cases[] = {
    {"ten_scores", scores, sum("790")},
    {"one_per_line", "90\n85\n77\n60\n100\n95\n88\n70\n66\n59\n", sum("790")},
    {"zeros", "0 0 0 0 0 0 0 0 0 0\n", sum("0")},
    {"negative_score_cancels", "0 -5 0 0 0 0 5 0 0 0\n", sum("0")},
    {"largest_exact_sum",
     "214748364 214748364 214748364 214748364 214748364 214748364 214748364 214748364 "
     "214748364 214748364\n",
     sum("2147483640")},
    {"sum_wraps",
     "214748365 214748365 214748365 214748365 214748365 214748365 214748365 214748365 "
     "214748365 214748365\n",
     sum("-2147483646")},
    // Scores that are never typed stay 0.
    {"input_ends_early", "90 85", sum("175")},
    {"no_input", "", sum("0")},
};
DIALOGUE_TESTS(score_sum, score_sum_cases);

std::string echoed(const std::vector<std::string>& values)
{
    std::string text = score_prompts();
    for (std::size_t i = 0; i < values.size(); ++i)
        text += "第" + std::to_string(i + 1) + "个学生的成绩是：" + values[i] + "\n";
    return text;
}

const Dialogue score_echo_cases[] = {
    {"ten_scores", scores, echoed({"90", "85", "77", "60", "100", "95", "88", "70", "66", "59"})},
    {"read_as_int", "007 -3 0 100 101 -0 +5 2147483647 -2147483648 1\n",
     echoed({"7", "-3", "0", "100", "101", "0", "5", "2147483647", "-2147483648", "1"})},
    {"input_ends_early", "90 85", echoed({"90", "85", "0", "0", "0", "0", "0", "0", "0", "0"})},
    {"no_input", "", echoed({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"})},
};
DIALOGUE_TESTS(score_echo, score_echo_cases);

// The first 47 Fibonacci numbers as 32-bit ints: the 47th has wrapped.
const std::vector<int> fibonacci = {
    1,         1,         2,         3,         5,          8,          13,         21,       34,       55,
    89,        144,       233,       377,       610,        987,        1597,       2584,     4181,     6765,
    10946,     17711,     28657,     46368,     75025,      121393,     196418,     317811,   514229,   832040,
    1346269,   2178309,   3524578,   5702887,   9227465,    14930352,   24157817,   39088169, 63245986, 102334155,
    165580141, 267914296, 433494437, 701408733, 1134903170, 1836311903, -1323752223};

// A number right-aligned in eight characters, or whole when it is longer.
std::string field(int value)
{
    const std::string digits = std::to_string(value);
    return std::string(digits.size() < 8 ? 8 - digits.size() : 0, ' ') + digits;
}

// fib_rows for a count of 0 to 47: a line end, then rows of five, then a line end.
std::string rows(int count)
{
    std::string text = "\n";
    for (int i = 0; i < count; ++i) {
        if (i > 0 && i % 5 == 0)
            text += "\n";
        text += field(fibonacci[i]);
    }
    return text + "\n";
}

const Dialogue fib_rows_cases[] = {
    {"count_2", "2\n", "\n       1       1\n"},
    {"count_5_one_full_row", "5\n", "\n       1       1       2       3       5\n"},
    {"count_6", "6\n", "\n       1       1       2       3       5\n       8\n"},
    {"count_12", "12\n",
     "\n       1       1       2       3       5\n       8      13      21      34      55\n      89     144\n"},
    // The last row of 40 is 14930352 to 102334155: full fields, written back to back.
    {"count_40_fields_filled", "40\n", rows(40)},
    // The last row of 47 is 1836311903 and the wrapped -1323752223.
    {"count_47_wraps", "47\n", rows(47)},
    {"count_1", "1\n", "\n       1\n"},
    {"count_0", "0\n", "\n"},
    {"negative_count", "-7\n", "\n"},
    {"no_count", "", "\n"},
};
DIALOGUE_TESTS(fib_rows, fib_rows_cases);

// Three million numbers are 12 MB of table, more than a usual stack holds.
TEST(fib_rows, MillionsOfNumbers)
{
    const int count = 3000000;
    const Outcome outcome = run_program("fib_rows", std::to_string(count) + "\n");
    ASSERT_EQ(describe_end(outcome), "exit status 0") << readable(outcome.err);
    EXPECT_TRUE(outcome.err.empty()) << readable(outcome.err);
    const std::string first = rows(47);
    EXPECT_TRUE(outcome.out.starts_with(first.substr(0, first.size() - 1)));
    EXPECT_EQ(std::count(outcome.out.begin(), outcome.out.end(), '\n'), count / 5 + 1);
    EXPECT_TRUE(outcome.out.ends_with("\n"));
}

const Dialogue fib_twenty_cases[] = {
    {"twenty_numbers", "",
     "       1       1       2       3\n"
     "       5       8      13      21      34\n"
     "      55      89     144     233     377\n"
     "     610     987    1597    2584    4181\n"
     "    6765"},
};
DIALOGUE_TESTS(fib_twenty, fib_twenty_cases);

const SweepTarget sweep[] = {
    {"queue_insert", queue + "2\n"},
    {"queue_delete", queue + "2\n"},
    {"score_sum", scores},
    {"score_echo", scores},
    {"fib_rows", "47\n"},
};
HOSTILE_INPUT_SWEEP(sweep);

}  // namespace
