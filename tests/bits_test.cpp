// Dialogues of the programs in bits/.
#include "dialogue.h"
#include "sweep.h"

namespace {

// Both prompts stand together at the head of every xor_swap expectation, a line each, because the
// typed numbers do not appear in the output. A changed prompt is corrected here once for the whole
// table.
const std::string asks = "input x = \ninput y = \n";

const Dialogue xor_swap_cases[] = {
    {"swaps", "3\n5\n", asks + "x = 3y = 5\nx = 5y = 3\n"},
    {"both_on_one_line", "3 5\n", asks + "x = 3y = 5\nx = 5y = 3\n"},
    {"equal_numbers", "4 4\n", asks + "x = 4y = 4\nx = 4y = 4\n"},
    {"int_extremes", "-2147483648 2147483647\n",
     asks + "x = -2147483648y = 2147483647\nx = 2147483647y = -2147483648\n"},
    {"zero_and_negative", "0 -1\n", asks + "x = 0y = -1\nx = -1y = 0\n"},
    // A number never read stays 0 and is exchanged like any other.
    {"input_ends_after_x", "3\n", asks + "x = 3y = 0\nx = 0y = 3\n"},
    {"no_input", "", asks + "x = 0y = 0\nx = 0y = 0\n"},
};
DIALOGUE_TESTS(xor_swap, xor_swap_cases);

// The sign is 1 when first minus second, wrapped to 32 bits, is zero or more, and then the first
// number is picked; 0 picks the second. For 2147483647 and -1 the difference 2147483648 wraps to
// -2147483648, so the sign is 0 and -1 is expected.
const Dialogue sign_compare_cases[] = {
    {"second_larger", "3 5\n", "符号位0\n较大位5\n"},
    {"first_larger", "5 3\n", "符号位1\n较大位5\n"},
    {"equal_gives_first", "4 4\n", "符号位1\n较大位4\n"},
    {"negative_numbers", "-3 -8\n", "符号位1\n较大位-3\n"},
    {"difference_is_smallest_int", "-1 2147483647\n", "符号位0\n较大位2147483647\n"},
    {"difference_is_largest_int", "2147483647 0\n", "符号位1\n较大位2147483647\n"},
    // Beyond the int range the wrapped difference decides, and the pick is the wrong one.
    {"difference_wraps_negative", "2147483647 -1\n", "符号位0\n较大位-1\n"},
    {"difference_wraps_positive", "-2147483648 1\n", "符号位1\n较大位-2147483648\n"},
    {"extremes_wrap", "2147483647 -2147483648\n", "符号位0\n较大位-2147483648\n"},
    {"input_ends_after_first", "7\n", "符号位1\n较大位7\n"},
    {"input_ends_after_first_negative", "-7\n", "符号位0\n较大位0\n"},
    {"no_input", "", "符号位1\n较大位0\n"},
};
DIALOGUE_TESTS(sign_compare, sign_compare_cases);

// The digits are hexadecimal: 40002 has bits 18 and 1 set, which is 262146 in decimal.
const Dialogue shift_merge_cases[] = {
    {"hex_without_line_end", "", "c=40002"},
};
DIALOGUE_TESTS(shift_merge, shift_merge_cases);

// Left is the first number times 4, wrapped to 32 bits; right is the second divided by 4 and
// rounded down. So -7 gives -28 on the left but -2 on the right, where division toward zero would
// give -1.
const Dialogue shift_pair_cases[] = {
    {"small_numbers", "3 8\n", "left12right2"},
    {"bits_shifted_out", "5 3\n", "left20right0"},
    {"negative_numbers", "-7 -7\n", "left-28right-2"},
    {"minus_1_stays_minus_1", "1 -1\n", "left4right-1"},
    {"largest_exact_products", "536870911 -536870912\n", "left2147483644right-134217728"},
    {"left_shift_changes_sign", "536870912 0\n", "left-2147483648right0"},
    {"int_extremes", "2147483647 -2147483648\n", "left-4right-536870912"},
    {"int_extremes_swapped", "-2147483648 2147483647\n", "left0right536870911"},
    {"input_ends_after_first", "3\n", "left12right0"},
    {"no_input", "", "left0right0"},
};
DIALOGUE_TESTS(shift_pair, shift_pair_cases);

// The first three results combine both numbers, while ~ takes the first alone: 12 is 1100 and 10
// is 1010, giving 1000, 1110 and 0110, then -13 from 12.
const Dialogue bitwise_ops_cases[] = {
    {"positive_numbers", "12 10\n", "&8    |14      ^6      ~-13"},
    {"negative_second", "5 -3\n", "&5    |-3      ^-8      ~-6"},
    {"zeros", "0 0\n", "&0    |0      ^0      ~-1"},
    {"int_extremes", "-2147483648 2147483647\n", "&0    |-1      ^-1      ~2147483647"},
    {"input_ends_after_first", "12\n", "&0    |12      ^12      ~-13"},
    {"no_input", "", "&0    |0      ^0      ~-1"},
};
DIALOGUE_TESTS(bitwise_ops, bitwise_ops_cases);

// Each input here is also a case in its program's table above. The shift_merge program has no row,
// as its one case types nothing.
const SweepTarget sweep[] = {
    {"xor_swap", "3\n5\n"},
    {"sign_compare", "-3 -8\n"},
    {"shift_pair", "-7 -7\n"},
    {"bitwise_ops", "12 10\n"},
};
HOSTILE_INPUT_SWEEP(sweep);

}  // namespace
