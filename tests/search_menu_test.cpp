// The search menu: the sorted table, both searches with their counts, the comparison, wrong
// choices and answers, nested menus, the screen clear after the fifth menu, and input that ends
// anywhere in the dialogue.
#include <gtest/gtest.h>

#include <string>

#include "dialogue.h"
#include "run.h"
#include "sweep.h"
#include "text.h"

namespace {

const std::string menu = "               |----------------------------------------------------|\n"
                         "               |----------1、二分查找                ---------------|\n"
                         "               |----------2、顺序查找                ---------------|\n"
                         "               |----------3、查找次数比较            ---------------|\n"
                         "               |----------------------------------------------------|\n";
const std::string choose = menu + "请选择需要的服务：\n";
const std::string opening =
    "库元素：\n"
    "0  1  2  4  5  6  7  8  9  10  11  12  13  14  15  16  17  18  19  32  33  33  43  44  46  55  65  66  67  "
    "76  77  78  99  \n" +
    choose;
const std::string go_on = "请选择是否继续操作：Y/N\n";
const std::string wrong = "输入选择有误!\n";
const std::string pause = stand_in_pause_text();
const std::string binary = "进行的是二分查找---\n请输入需查找的元素：";
const std::string sequential = "进行的是顺序查找---\n请输入需查找的元素：";

std::string count_line(int count)
{
    return "-----" + std::to_string(count) + "\n";
}
std::string probes(int count)
{
    return "查找次数：" + std::to_string(count) + "\n";
}
std::string compare(int binary_count, int sequential_count)
{
    return "查找查找次数：\n二分查找查找次数：" + std::to_string(binary_count) + "\n顺序查找查找次数：" +
           std::to_string(sequential_count) + "\n" + go_on;
}
const std::string binary_hit = "查找成功！\n";
const std::string binary_miss = "查找失败！\n";
const std::string sequential_hit = "顺利查到了，查找成功！\n";
const std::string sequential_miss = "没有查找到，查找失败！\n";
const std::string absent = "您输入的元素不存在！\n";

const Dialogue cases[] = {
    {"choice_0_ends", "0\n", opening + count_line(1) + pause},
    // No choice is read: it stays 0, which ends the dialogue.
    {"no_input", "", opening + count_line(1) + pause},
    {"binary_hit_first_probe", "1\n17\nN\n", opening + count_line(1) + binary + probes(1) + binary_hit + go_on + pause},
    {"binary_hit_on_equal_elements", "1 33 n\n",
     opening + count_line(1) + binary + probes(3) + binary_hit + go_on + pause},
    {"binary_hit_last", "1 99 N\n", opening + count_line(1) + binary + probes(6) + binary_hit + go_on + pause},
    {"binary_hit_first", "1 0 N\n", opening + count_line(1) + binary + probes(5) + binary_hit + go_on + pause},
    {"binary_hit_deepest", "1 16 N\n", opening + count_line(1) + binary + probes(6) + binary_hit + go_on + pause},
    {"binary_miss_above_middle", "1 20 N\n",
     opening + count_line(1) + binary + probes(5) + binary_miss + go_on + pause},
    {"binary_miss", "1\n3\nN\n", opening + count_line(1) + binary + probes(5) + binary_miss + go_on + pause},
    {"binary_miss_below_table", "1 -1 N\n", opening + count_line(1) + binary + probes(5) + binary_miss + go_on + pause},
    {"binary_key_above_table", "1 100 N\n", opening + count_line(1) + binary + absent + go_on + pause},
    {"sequential_miss", "2 3 N\n", opening + count_line(1) + sequential + sequential_miss + probes(3) + go_on + pause},
    {"sequential_key_above_table", "2 100 N\n", opening + count_line(1) + sequential + absent + go_on + pause},
    {"sequential_hit_first", "2 0 N\n",
     opening + count_line(1) + sequential + sequential_hit + probes(0) + go_on + pause},
    // The last element equals the key: searched, not reported absent.
    {"sequential_hit_last", "2 99 N\n",
     opening + count_line(1) + sequential + sequential_hit + probes(32) + go_on + pause},
    {"sequential_miss_below_table", "2 -1 N\n",
     opening + count_line(1) + sequential + sequential_miss + probes(0) + go_on + pause},
    {"comparison_before_any_search", "3\nN\n", opening + count_line(1) + compare(0, 0) + pause},
    {"wrong_answer_goes_on_to_comparison", "2\n33\nx\nN\n",
     opening + count_line(1) + sequential + sequential_hit + probes(20) + go_on + wrong + compare(0, 20) + pause},
    {"wrong_answers_run_all_three_parts", "1 33 x 16 x N\n",
     opening + count_line(1) + binary + probes(3) + binary_hit + go_on + wrong + sequential + sequential_hit +
         probes(15) + go_on + wrong + compare(3, 15) + pause},
    {"failed_search_keeps_last_count", "1 33 x 3 x N\n",
     opening + count_line(1) + binary + probes(3) + binary_hit + go_on + wrong + sequential + sequential_miss +
         probes(3) + go_on + wrong + compare(3, 0) + pause},
    {"yes_nests_a_menu", "1 17 Y 2 33 N 16 N\n",
     opening + count_line(1) + binary + probes(1) + binary_hit + go_on + choose + count_line(2) + sequential +
         sequential_hit + probes(20) + go_on + sequential + sequential_hit + probes(15) + go_on + pause},
    // After the nested menu ends, the level that answered y goes on with the comparison.
    {"yes_after_sequential_goes_on_to_comparison", "2 33 y 0 N\n",
     opening + count_line(1) + sequential + sequential_hit + probes(20) + go_on + choose + count_line(2) +
         compare(0, 20) + pause},
    // Each part takes either case: y and Y each open a menu, and n ends the level.
    {"answers_in_either_case", "1 17 y 0 33 Y 0 n\n",
     opening + count_line(1) + binary + probes(1) + binary_hit + go_on + choose + count_line(2) + sequential +
         sequential_hit + probes(20) + go_on + choose + count_line(3) + compare(1, 20) + pause},
    {"lower_case_n_after_sequential", "2 33 n\n",
     opening + count_line(1) + sequential + sequential_hit + probes(20) + go_on + pause},
    // After the comparison, a nested menu that ends ends its caller too.
    {"yes_after_comparison_then_ends", "3 y 1 17 N\n",
     opening + count_line(1) + compare(0, 0) + choose + count_line(2) + binary + probes(1) + binary_hit + go_on +
         pause},
    {"choice_out_of_range", "5\n0\n", opening + "请重新选择：\n" + choose + count_line(2) + count_line(2) + pause},
    {"choice_below_range", "-1 0\n", opening + "请重新选择：\n" + choose + count_line(2) + count_line(2) + pause},
    {"choice_just_above_range", "4 0\n", opening + "请重新选择：\n" + choose + count_line(2) + count_line(2) + pause},
    {"wrong_answer_after_comparison_shows_menu", "3 x 0\n",
     opening + count_line(1) + compare(0, 0) + wrong + choose + count_line(2) + pause},
    {"screen_cleared_after_fifth_menu", "3 Y 3 Y 3 Y 3 Y 0 0\n",
     opening + count_line(1) + compare(0, 0) + choose + count_line(2) + compare(0, 0) + choose + count_line(3) +
         compare(0, 0) + choose + count_line(4) + compare(0, 0) + choose + count_line(5) + "\f" + choose +
         count_line(1) + pause},
    // The level that cleared the screen carries out its own choice once the new menu has ended.
    {"clearing_level_carries_out_its_choice", "3 Y 3 Y 3 Y 3 Y 3 0 N\n",
     opening + count_line(1) + compare(0, 0) + choose + count_line(2) + compare(0, 0) + choose + count_line(3) +
         compare(0, 0) + choose + count_line(4) + compare(0, 0) + choose + count_line(5) + "\f" + choose +
         count_line(1) + compare(0, 0) + pause},
    // A wrong choice at the fifth menu: its nested menu is the sixth, whose count line clears the
    // screen; the level with the wrong choice then shows the restarted count.
    {"wrong_choice_at_fifth_menu", "3 Y 3 Y 3 Y 3 Y 7 0 0\n",
     opening + count_line(1) + compare(0, 0) + choose + count_line(2) + compare(0, 0) + choose + count_line(3) +
         compare(0, 0) + choose + count_line(4) + compare(0, 0) + choose + "请重新选择：\n" + choose + count_line(6) +
         "\f" + choose + count_line(1) + count_line(1) + pause},
    // The key read fails at the end of input: it keeps the 0 it starts with, the first element.
    {"input_ends_after_choice", "1",
     opening + count_line(1) + binary + probes(5) + binary_hit + go_on + wrong + sequential + sequential_hit +
         probes(0) + go_on + wrong + compare(5, 0) + wrong + choose + count_line(2) + pause},
    // The answer read fails at the end of input and counts as a wrong one; the key keeps 17.
    {"input_ends_after_key", "1 17",
     opening + count_line(1) + binary + probes(1) + binary_hit + go_on + wrong + sequential + sequential_hit +
         probes(16) + go_on + wrong + compare(1, 16) + wrong + choose + count_line(2) + pause},
};

DIALOGUE_TESTS(search_menu, cases);

// Wherever the input ends, every open level winds up and the program ends normally.
TEST(search_menu, InputEndingAnywhereEndsTheDialogue)
{
    const std::string dialogue = "1 17 Y 2 33 N 16 N 3 x 5 0\n";
    for (std::size_t length = 0; length <= dialogue.size(); ++length) {
        const Outcome outcome = run_program("search_menu", dialogue.substr(0, length));
        EXPECT_EQ(describe_end(outcome), "exit status 0") << "input cut after " << length << " bytes";
        EXPECT_TRUE(same_text(pause, outcome.out, Span::end)) << "input cut after " << length << " bytes";
    }
}

// Each menu is one nested call; the dialogue refuses to go deeper than its limit rather than
// run out of stack. Here wrong choices nest 9,998 levels, the 9,999th clears the screen and the
// 10,000th, the last one allowed, ends the dialogue.
TEST(search_menu, NestingIsBounded)
{
    std::string deep;
    for (int level = 1; level <= 9998; ++level)
        deep += "5 ";
    const Outcome within = run_program("search_menu", deep + "0 0\n");
    EXPECT_EQ(describe_end(within), "exit status 0") << readable(within.err);
    EXPECT_TRUE(same_text(count_line(9999) + "\f" + choose + count_line(1), within.out, Span::part));
    EXPECT_TRUE(same_text(count_line(1) + pause, within.out, Span::end));

    const Outcome beyond = run_program("search_menu", deep + "5 0 0\n");
    EXPECT_EQ(describe_end(beyond), "exit status 1");
    EXPECT_NE(beyond.err.find("10000"), std::string::npos) << readable(beyond.err);
    EXPECT_FALSE(has_sanitizer_report(beyond.err)) << readable(beyond.err);
}

// A long line of ones clears the screen two thousand times on its way down; where CLS is the
// platform's own command interpreter, each is a process start, some 60 ms under Wine when idle.
const SweepTarget sweep[] = {{"search_menu", "1 17 Y 2 33 N 16 N 3 x 5 0\n", RunLimits{600000}}};
HOSTILE_INPUT_SWEEP(sweep);

}  // namespace
