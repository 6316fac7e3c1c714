// Dialogues of the programs in number/: Euclid's loops with their orderings, zeros, negative
// numbers and wrapping products, the row of marks, the palindromic powers, and the three base
// conversions with their exponent forms and stray characters and digits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue.h"
#include "sweep.h"

namespace {

// gcd_lcm: both lines repeat the numbers as typed; Gcd sees a negative number plus 2^32.
std::string gcd_lcm_lines(const std::string& first, const std::string& second, const std::string& gcd,
                          const std::string& lcm)
{
    return "输入两个整数: " + first + "和" + second + "的最大公约数是" + gcd + "\n" + first + "和" + second +
           "的最小公倍数是" + lcm + "\n";
}

const Dialogue gcd_lcm_cases[] = {
    {"smaller_first", "12 18\n", gcd_lcm_lines("12", "18", "6", "36")},
    {"larger_first", "18\n12\n", gcd_lcm_lines("18", "12", "6", "36")},
    {"equal", "7 7\n", gcd_lcm_lines("7", "7", "7", "7")},
    {"zero_first", "0 5\n", gcd_lcm_lines("0", "5", "5", "0")},
    {"zero_second", "7 0\n", gcd_lcm_lines("7", "0", "7", "0")},
    {"two_zeros", "0 0\n", gcd_lcm_lines("0", "0", "0", "0")},
    {"negative_as_unsigned", "-4 6\n", gcd_lcm_lines("-4", "6", "6", "-4")},
    {"both_minus_one", "-1 -1\n", gcd_lcm_lines("-1", "-1", "-1", "-1")},
    // Gcd returns 2^31, which as an int is the smallest one.
    {"unsigned_result_as_int", "-2147483648 0\n", gcd_lcm_lines("-2147483648", "0", "-2147483648", "0")},
    {"product_wraps", "50000 60000\n", gcd_lcm_lines("50000", "60000", "10000", "-129496")},
    {"product_wraps_to_zero", "65536 65536\n", gcd_lcm_lines("65536", "65536", "65536", "0")},
    {"product_just_in_range", "46340 46341\n", gcd_lcm_lines("46340", "46341", "1", "2147441940")},
    {"input_ends_at_once", "", gcd_lcm_lines("0", "0", "0", "0")},
    {"input_ends_after_first", "12", gcd_lcm_lines("12", "0", "12", "0")},
};
DIALOGUE_TESTS(gcd_lcm, gcd_lcm_cases);

std::string ordered_lines(const std::string& gcd, const std::string& lcm)
{
    return "请输入两个正整数：\n最大公约数为：" + gcd + "\n最小公倍数为：" + lcm + "\n";
}

const Dialogue gcd_lcm_ordered_cases[] = {
    {"smaller_first", "12 18\n", ordered_lines("6", "36")},
    {"larger_first", "18 12\n", ordered_lines("6", "36")},
    {"coprime", "17 5\n", ordered_lines("1", "85")},
    {"equal", "7 7\n", ordered_lines("7", "7")},
    {"product_wraps", "50000 60000\n", ordered_lines("10000", "-129496")},
    {"one_negative", "-4 6\n", ordered_lines("2", "-12")},
    {"both_negative", "-6 -4\n", ordered_lines("-2", "-12")},
    // Only the exchange decides the sign here: 6 goes first, and -6 divides it evenly.
    {"negative_and_its_opposite", "-6 6\n", ordered_lines("-6", "6")},
    // A 0 as the smaller number would be the divisor: the other number is taken instead. Beside a
    // negative number the 0 is the larger one, and the first remainder is 0 at once.
    {"zero_second", "12 0\n", ordered_lines("12", "0")},
    {"zero_first", "0 12\n", ordered_lines("12", "0")},
    {"two_zeros", "0 0\n", ordered_lines("0", "0")},
    {"negative_and_zero", "-5 0\n", ordered_lines("-5", "0")},
    {"zero_and_negative", "0 -5\n", ordered_lines("-5", "0")},
    // A negative smaller number other than -1 is a divisor like any other: 5 % -2 is 1.
    {"positive_and_minus_two", "5 -2\n", ordered_lines("1", "-10")},
    // -1 as the smaller number from the start: the first remainder is 0 without dividing.
    {"zero_and_minus_one", "0 -1\n", ordered_lines("-1", "0")},
    // Remainders -2, -1, then 0 by -1: a greatest common divisor of -1 negates the product.
    {"coprime_negatives", "-3 -2\n", ordered_lines("-1", "-6")},
    // The smallest int divided by -1 wraps to itself, its remainder is 0.
    {"smallest_int_and_minus_one", "-2147483648 -1\n", ordered_lines("-1", "-2147483648")},
    {"minus_one_and_smallest_int", "-1 -2147483648\n", ordered_lines("-1", "-2147483648")},
    {"input_ends_at_once", "", ordered_lines("0", "0")},
    {"input_ends_after_first", "12", ordered_lines("12", "0")},
};
DIALOGUE_TESTS(gcd_lcm_ordered, gcd_lcm_ordered_cases);

// gcd_english and gcd_chinese differ only in the prompt; their loop runs while the second is
// positive, so a second of 0 or below leaves the first as the result.
std::vector<Dialogue> positive_loop_cases(const std::string& prompt)
{
    const auto line = [&](const std::string& gcd) { return prompt + "最大公约数是" + gcd + "\n"; };
    return {
        {"smaller_first", "12 18\n", line("6")},
        {"larger_first", "18\n12\n", line("6")},
        // No common divisor: the loop runs on until the remainder 1 has become the first.
        {"coprime", "3 2\n", line("1")},
        {"coprime_smaller_first", "2 3\n", line("1")},
        {"zero_second", "12 0\n", line("12")},
        {"zero_first", "0 12\n", line("12")},
        {"two_zeros", "0 0\n", line("0")},
        {"negative_second", "12 -18\n", line("12")},
        {"both_negative", "-12 -18\n", line("-12")},
        {"negative_first_remainder_ends", "-4 6\n", line("6")},
        {"negative_first_divisible", "-12 6\n", line("6")},
        {"smallest_int_first", "-2147483648 -1\n", line("-2147483648")},
        {"input_ends_at_once", "", line("0")},
        {"input_ends_after_first", "12", line("12")},
    };
}

const std::vector<Dialogue> gcd_english_cases = positive_loop_cases("Enter two integers: ");
DIALOGUE_TESTS(gcd_english, gcd_english_cases);
const std::vector<Dialogue> gcd_chinese_cases = positive_loop_cases("输入两个整数: ");
DIALOGUE_TESTS(gcd_chinese, gcd_chinese_cases);

std::string scanf_line(const std::string& gcd)
{
    return "最大公约数：" + gcd + "\n";
}

const Dialogue gcd_scanf_cases[] = {
    {"smaller_first", "12 18\n", scanf_line("6")},
    {"larger_first", "18\n12\n", scanf_line("6")},
    {"coprime", "17 5\n", scanf_line("1")},
    {"zero_second", "5 0\n", scanf_line("5")},
    {"zero_first", "0 5\n", scanf_line("5")},
    {"two_zeros", "0 0\n", scanf_line("0")},
    {"one_negative", "-4 6\n", scanf_line("2")},
    {"both_negative", "-6 -4\n", scanf_line("-2")},
    // Only the exchange decides the sign here: 6 goes first, and -6 divides it evenly.
    {"negative_and_its_opposite", "-6 6\n", scanf_line("-6")},
    {"smallest_int_and_minus_one", "-2147483648 -1\n", scanf_line("-1")},
    {"minus_one_and_smallest_int", "-1 -2147483648\n", scanf_line("-1")},
    {"input_ends_at_once", "", scanf_line("0")},
    {"input_ends_after_first", "12", scanf_line("12")},
    {"letters_leave_zeros", "x\n", scanf_line("0")},
};
DIALOGUE_TESTS(gcd_scanf, gcd_scanf_cases);

const Dialogue hash_row_cases[] = {
    {"ten_marks_no_line_end", "", "##########"},
};
DIALOGUE_TESTS(hash_row, hash_row_cases);

const std::string m_prompt = "input m：";
std::string powers_line(const std::string& m, const std::string& square, const std::string& cube)
{
    return "m=" + m + "   m*m=" + square + "   m*m*m=" + cube + "\n";
}

const Dialogue palindrome_input_cases[] = {
    {"eleven", "11\n", m_prompt + powers_line("11", "121", "1331")},
    {"zero", "0\n", m_prompt + powers_line("0", "0", "0")},
    {"one", "1\n", m_prompt + powers_line("1", "1", "1")},
    {"two", "2\n", m_prompt + powers_line("2", "4", "8")},
    {"thousand_and_one", "1001\n", m_prompt + powers_line("1001", "1002001", "1003003001")},
    // Each failure stops at the first test that fails, and the text ends the output.
    {"cube_not_palindrome", "3\n", m_prompt + "3is not PALINDROMES"},
    {"square_not_palindrome_cube_is", "7\n", m_prompt + "7is not PALINDROMES"},
    {"two_digit_cube_fails", "22\n", m_prompt + "22is not PALINDROMES"},
    {"square_palindrome_cube_not", "121\n", m_prompt + "121is not PALINDROMES"},
    {"number_not_palindrome", "12\n", m_prompt + "12is not PALINDROMES"},
    {"negative_as_unsigned", "-1\n", m_prompt + "-1is not PALINDROMES"},
    // Squares and cubes that wrap to 0 at 32 bits.
    {"wrapped_powers", "677707776\n", m_prompt + powers_line("677707776", "0", "0")},
    {"wrapped_powers_larger", "886898688\n", m_prompt + powers_line("886898688", "0", "0")},
    {"wrapped_powers_negative", "-9961472\n", m_prompt + powers_line("-9961472", "0", "0")},
    {"input_ends_at_once", "", m_prompt + powers_line("0", "0", "0")},
};
DIALOGUE_TESTS(palindrome_input, palindrome_input_cases);

const Dialogue palindrome_scan_cases[] = {
    {"four_lines", "",
     powers_line("11", "121", "1331") + powers_line("101", "10201", "1030301") +
         powers_line("111", "12321", "1367631") + powers_line("1001", "1002001", "1003003001")},
};
DIALOGUE_TESTS(palindrome_scan, palindrome_scan_cases);

const std::string hex_prompt = "请输入一个十六进制数：";
const Dialogue hex_to_decimal_cases[] = {
    {"two_digits", "1A\n", hex_prompt + "26"},
    {"ff_upper", "FF\n", hex_prompt + "255"},
    {"three_digits", "ABC\n", hex_prompt + "2748"},
    {"ten", "10\n", hex_prompt + "16"},
    {"zero", "0\n", hex_prompt + "0"},
    {"digit_nine", "9F\n", hex_prompt + "159"},
    {"largest_plain", "F423F\n", hex_prompt + "999999"},
    {"exponent_form_whole", "F4240\n", hex_prompt + "1e+06"},
    {"exponent_form_rounded", "FFFFF\n", hex_prompt + "1.04858e+06"},
    {"exponent_form_largest_int", "7FFFFFFF\n", hex_prompt + "2.14748e+09"},
    {"lower_case_ff", "ff\n", hex_prompt + "799"},
    {"lower_case_abc", "abc\n", hex_prompt + "11484"},
    {"letter_beyond_f", "G\n", hex_prompt + "16"},
    {"prefix_0x", "0x1A\n", hex_prompt + "16666"},
    {"minus_sign", "-1\n", hex_prompt + "-159"},
    // Just past '9' and just before 'A' the rule for letters applies.
    {"colon_after_nine", ":\n", hex_prompt + "3"},
    {"at_sign_before_a", "@\n", hex_prompt + "9"},
    {"byte_0x80", "\x80\n", hex_prompt + "-183"},
    {"byte_0xFF", "\xFF\n", hex_prompt + "-56"},
    {"one_word_only", "  1A 2B\n", hex_prompt + "26"},
    {"no_word", "", hex_prompt + "0"},
};
DIALOGUE_TESTS(hex_to_decimal, hex_to_decimal_cases);

const std::string binary_prompt = "请输入一个二进制数：";
const Dialogue binary_to_decimal_cases[] = {
    {"four_digits", "1011\n", binary_prompt + "11\n"},
    {"three_digits", "101\n", binary_prompt + "5\n"},
    {"zero", "0\n", binary_prompt + "0\n"},
    {"ten_ones", "1111111111\n", binary_prompt + "1023\n"},
    {"ten_digits", "1000000000\n", binary_prompt + "512\n"},
    {"digit_two", "12\n", binary_prompt + "4\n"},
    {"digit_nine", "19\n", binary_prompt + "11\n"},
    {"lone_two", "2\n", binary_prompt + "2\n"},
    {"negative", "-101\n", binary_prompt + "-5\n"},
    {"leading_zero", "0101\n", binary_prompt + "5\n"},
    {"largest_int", "2147483647\n", binary_prompt + "2559\n"},
    {"smallest_int", "-2147483648\n", binary_prompt + "-2560\n"},
    // Read into 32 bits: a number beyond them is taken as the largest one.
    {"beyond_32_bits", "99999999999\n", binary_prompt + "2559\n"},
    {"input_ends_at_once", "", binary_prompt + "0\n"},
};
DIALOGUE_TESTS(binary_to_decimal, binary_to_decimal_cases);

const std::string decimal_prompt = "请输入一个十进制数：转换的二进制数：";
const Dialogue decimal_to_binary_cases[] = {
    {"five", "5\n", decimal_prompt + "101\n"},
    {"thirteen", "13\n", decimal_prompt + "1101\n"},
    {"eight_ones", "255\n", decimal_prompt + "11111111\n"},
    {"zero", "0\n", decimal_prompt + "0\n"},
    {"one", "1\n", decimal_prompt + "1\n"},
    {"ten_digits", "512\n", decimal_prompt + "1000000000\n"},
    {"largest_exact", "1023\n", decimal_prompt + "1111111111\n"},
    {"minus_one", "-1\n", decimal_prompt + "-1\n"},
    {"negative", "-5\n", decimal_prompt + "-101\n"},
    // An eleventh binary digit is weighted by 10^10, which wraps to 1410065408.
    {"eleventh_digit_wraps", "1024\n", decimal_prompt + "1410065408\n"},
    {"eleventh_digit_wraps_plus_one", "1025\n", decimal_prompt + "1410065409\n"},
    {"sum_wraps_negative", "2047\n", decimal_prompt + "-1773790777\n"},
    {"negative_eleventh_digit_wraps", "-1024\n", decimal_prompt + "-1410065408\n"},
    {"input_ends_at_once", "", decimal_prompt + "0\n"},
};
DIALOGUE_TESTS(decimal_to_binary, decimal_to_binary_cases);

// clang-format off
const SweepTarget sweep[] = {
    {"gcd_lcm", "50000 60000\n"},
    {"gcd_lcm_ordered", "-6 -4\n"},
    {"gcd_english", "-4 6\n"},
    {"gcd_chinese", "-4 6\n"},
    {"gcd_scanf", "-6 -4\n"},
    {"palindrome_input", "1001\n"},
    {"hex_to_decimal", "7FFFFFFF\n"},
    {"binary_to_decimal", "1111111111\n"},
    {"decimal_to_binary", "2047\n"},
};
// clang-format on
HOSTILE_INPUT_SWEEP(sweep);

}  // namespace
