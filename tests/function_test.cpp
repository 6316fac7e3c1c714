// Dialogues of the programs in function/: the swaps, the reference programs with their addresses
// (checked for which are equal and which differ, never for their digits), the returned
// reference, the squares, the wrap-around of the nested calls and the power with its default
// double format and its negative counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <string>

#include "dialogue.h"
#include "run.h"
#include "sweep.h"
#include "terminal.h"
#include "text.h"

namespace {

// ---- Addresses ----------------------------------------------------------------------------

// In an expected text, address(name) stands for an address; the byte 1 never occurs in console
// text, so it cannot clash with a literal.
std::string address(char name)
{
    return std::string{'\x01', name};
}

enum class AddressForm { hex, decimal };  // 0x and hexadecimal digits, or unsigned decimal

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}
bool is_hex_digit(char c)
{
    return is_digit(c) || (c >= 'a' && c <= 'f');
}

// Length of the address written at `at`, or 0 when there is none.
std::size_t address_length(const std::string& text, std::size_t at, AddressForm form)
{
    std::size_t end = at;
    if (form == AddressForm::hex) {
        if (text.compare(at, 2, "0x") != 0)
            return 0;
        end += 2;
        while (end < text.size() && is_hex_digit(text[end]))
            ++end;
        return end > at + 2 ? end - at : 0;
    }
    if (at >= text.size() || text[at] < '1' || text[at] > '9')
        return 0;  // an address is never 0, so it has no leading zero
    while (end < text.size() && is_digit(text[end]))
        ++end;
    return end - at;
}

// The output matches the expected text wherever that is literal; each address(name) matches an
// address in the given form, the same name always the same digits, different names different
// digits. The addresses found are left in `found`.
testing::AssertionResult matches_with_addresses(const std::string& expected, const std::string& actual,
                                                AddressForm form, std::map<char, std::string>& found)
{
    found.clear();
    std::size_t at = 0;
    for (std::size_t e = 0; e < expected.size(); ++e) {
        if (expected[e] == '\x01') {
            const char name = expected[++e];
            const std::size_t length = address_length(actual, at, form);
            if (length == 0)
                return testing::AssertionFailure() << "no address at byte " << at << " of\n" << readable(actual);
            const std::string digits = actual.substr(at, length);
            at += length;
            const auto [known, added] = found.emplace(name, digits);
            if (!added && known->second != digits)
                return testing::AssertionFailure()
                       << "address " << name << " is " << known->second << " and then " << digits;
            continue;
        }
        if (at >= actual.size() || actual[at] != expected[e])
            return testing::AssertionFailure()
                   << "output differs at byte " << at << ":\n"
                   << readable(actual) << "\nexpected (\\x01 and a letter for an address):\n"
                   << readable(expected);
        ++at;
    }
    if (at != actual.size())
        return testing::AssertionFailure() << "output goes on after byte " << at << ":\n" << readable(actual);
    for (auto first = found.begin(); first != found.end(); ++first)
        for (auto second = std::next(first); second != found.end(); ++second)
            if (first->second == second->second)
                return testing::AssertionFailure()
                       << "addresses " << first->first << " and " << second->first << " are both " << first->second;
    return testing::AssertionSuccess();
}

// Runs a program whose output holds addresses and checks it against the expected text.
void expect_with_addresses(const std::string& program, const std::string& input, const std::string& expected,
                           AddressForm form, std::map<char, std::string>& found)
{
    const Outcome outcome = run_program(program, input);
    EXPECT_EQ(describe_end(outcome), "exit status 0") << readable(outcome.err);
    EXPECT_TRUE(outcome.err.empty()) << readable(outcome.err);
    EXPECT_TRUE(matches_with_addresses(expected, outcome.out, form, found)) << "input: " << readable(input);
}

void expect_with_addresses(const std::string& program, const std::string& input, const std::string& expected,
                           AddressForm form)
{
    std::map<char, std::string> found;
    expect_with_addresses(program, input, expected, form, found);
}

// ---- Swaps --------------------------------------------------------------------------------

const std::string swap_prompts = "input x = \ninput y = \n";

std::string unchanged(const std::string& x, const std::string& y)
{
    const std::string line = "x = " + x + "y = " + y + "\n";
    return swap_prompts + line + line;
}

const Dialogue swap_by_value_cases[] = {
    {"copies_are_swapped_not_the_numbers", "3\n5\n", unchanged("3", "5")},
    {"equal_numbers", "7\n7\n", unchanged("7", "7")},
    {"negative_number", "-4\n9\n", unchanged("-4", "9")},
    {"extremes_of_the_range", "-2147483648\n2147483647\n", unchanged("-2147483648", "2147483647")},
    {"both_numbers_on_one_line", "3 5\n", unchanged("3", "5")},
    {"input_ends_after_x", "3\n", unchanged("3", "0")},
    {"no_input", "", unchanged("0", "0")},
};
DIALOGUE_TESTS(swap_by_value, swap_by_value_cases);

// The swap writes the addresses of x and y, which differ, then main writes them exchanged.
TEST(swap_by_pointer, ExchangesTheNumbersAndShowsTheirAddresses)
{
    // clang-format off
    const struct {
        std::string input;
        std::string last_line;
    } runs[] = {
        {"3\n5\n", "x = 5;y = 3\n"},
        {"7\n7\n", "x = 7;y = 7\n"},
        {"-4\n9\n", "x = 9;y = -4\n"},
        {"-2147483648\n2147483647\n", "x = 2147483647;y = -2147483648\n"},
        {"3 5\n", "x = 5;y = 3\n"},
        {"3\n", "x = 0;y = 3\n"},
        {"", "x = 0;y = 0\n"},
    };
    // clang-format on
    for (const auto& run : runs)
        expect_with_addresses("swap_by_pointer", run.input,
                              swap_prompts + "a=" + address('x') + "    b=" + address('y') + "\n" + run.last_line,
                              AddressForm::hex);
}

// ---- References ---------------------------------------------------------------------------

// num's address N before the call and inside fun; a's address A inside fun2 and after it; the
// pointer parameter's own address P. Three different numbers, each written whole.
TEST(ref_and_pointer, ReferenceSharesTheAddressPointerHasItsOwn)
{
    // clang-format off
    const std::string expected = "实参num的值为：4\n"
                                 "实参num的地址为：" + address('N') + "\n"
                                 "形式参数的值为：4\n"
                                 "形式参数的地址为：" + address('N') + "\n"
                                 "num的值为：14\n"
                                 "形式参数的值为：3\n"
                                 "形式参数的地址值为：" + address('A') + "\n"
                                 "形式参数的地址为：" + address('P') + "\n"
                                 "实参a的值为：13\n"
                                 "实参a的地址为：" + address('A') + "\n";
    // clang-format on
    std::map<char, std::string> found;
    expect_with_addresses("ref_and_pointer", "", expected, AddressForm::decimal, found);
    for (const auto& [name, digits] : found) {
        EXPECT_LE(digits.size(), std::to_string(UINTPTR_MAX).size()) << name << ": " << digits;
#if defined(__linux__) && defined(__x86_64__)
        // The stack lies far above 4 GiB here, so a 32-bit format would have cut these short.
        // A Windows program's stack lies low, below 4 GiB.
        if (!windows_programs()) {
            EXPECT_GT(std::stoull(digits), 0xFFFFFFFFull) << name << ": " << digits;
        }
#endif
    }
}

// clang-format off
const std::string ref_alias_lines = "rats = 101, rodents = 101\n"
                                    "rats address = " + address('R') + ", rodents address = " + address('R') + "\n"
                                    "bunnies = 50, rats = 50, rodents = 50\n"
                                    "bunnies address = " + address('B') + ", rats address = " + address('R') +
                                    ", rodents address = " + address('R') + "\n";
// clang-format on

TEST(ref_alias, EndsAtTheEndOfInput)
{
    expect_with_addresses("ref_alias", "", ref_alias_lines, AddressForm::hex);
}

TEST(ref_alias, EndsAfterATypedLineWritingNothingMore)
{
    expect_with_addresses("ref_alias", "\n", ref_alias_lines, AddressForm::hex);
    expect_with_addresses("ref_alias", "any text\nand a second line\n", ref_alias_lines, AddressForm::hex);
}

// On a terminal the one character arrives only once the line is ended.
TEST(ref_alias, WaitsOnATerminalUntilEnter)
{
    SKIP_FOR_WINDOWS_PROGRAMS();
    Terminal terminal("ref_alias");
    ASSERT_TRUE(terminal.started());
    ASSERT_TRUE(terminal.wait_for("bunnies address = ")) << readable(terminal.screen());
    ASSERT_TRUE(terminal.type("abc"));
    EXPECT_EQ(terminal.wait_for_end(1), -1) << "ended before Enter:\n" << readable(terminal.screen());
    ASSERT_TRUE(terminal.type("\n"));
    EXPECT_EQ(terminal.wait_for_end(), 0) << readable(terminal.screen());
}

const Dialogue ref_write_cases[] = {
    {"assignment_through_the_reference", "", "a=88\nc=88\n=====================\na=99\n"},
};
DIALOGUE_TESTS(ref_write, ref_write_cases);

const Dialogue ref_plus_five_cases[] = {
    {"int_changes_char_does_not", "", "15 B\n15 A\n"},
};
DIALOGUE_TESTS(ref_plus_five, ref_plus_five_cases);

const Dialogue ref_return_cases[] = {
    {"elements_1_and_3_change", "",
     "改变前的值\n"
     "vals[0] = 10.1\nvals[1] = 12.6\nvals[2] = 33.1\nvals[3] = 24.1\nvals[4] = 50\n"
     "改变后的值\n"
     "vals[0] = 10.1\nvals[1] = 20.23\nvals[2] = 33.1\nvals[3] = 70.8\nvals[4] = 50\n"},
};
DIALOGUE_TESTS(ref_return, ref_return_cases);

// ---- Squares, nested calls, power ---------------------------------------------------------

const Dialogue square_two_ways_cases[] = {
    {"both_lines_after_both_calls", "", "fn1:16\nfn2:16\n"},
};
DIALOGUE_TESTS(square_two_ways, square_two_ways_cases);

std::string sum_of_squares(const std::string& sum)
{
    return "Please enter two integers(a and b):The sum of square of a and b:" + sum + "\n";
}

const Dialogue nested_calls_cases[] = {
    {"three_and_four", "3 4\n", sum_of_squares("25")},
    {"negative_number", "-3 4\n", sum_of_squares("25")},
    {"zeros", "0 0\n", sum_of_squares("0")},
    {"one_number_a_line", "3\n4\n", sum_of_squares("25")},
    {"largest_exact_square", "46340 0\n", sum_of_squares("2147395600")},
    {"sum_wraps", "32768 32768\n", sum_of_squares("-2147483648")},
    {"square_wraps_to_zero", "65536 1\n", sum_of_squares("1")},
    {"smallest_int_squared_wraps_to_zero", "-2147483648 -2147483648\n", sum_of_squares("0")},
    {"input_ends_after_a", "5\n", sum_of_squares("25")},
    {"no_input", "", sum_of_squares("0")},
};
DIALOGUE_TESTS(nested_calls, nested_calls_cases);

std::string power_of(const std::string& result)
{
    return "input i\ninput j\ni to the power j is" + result + "\n";
}

const Dialogue power_reuse_cases[] = {
    {"two_to_the_tenth", "2\n10\n", power_of("1024")},
    {"count_zero", "5\n0\n", power_of("1")},
    {"zero_to_the_zero", "0\n0\n", power_of("1")},
    {"zero_base", "0\n5\n", power_of("0")},
    {"negative_base_odd_count", "-2\n3\n", power_of("-8")},
    {"negative_base_large_result", "-10\n5\n", power_of("-100000")},
    {"six_digits_in_full", "7\n7\n", power_of("823543")},
    {"million_in_exponent_form", "10\n6\n", power_of("1e+06")},
    {"exponent_form_six_digits", "2\n20\n", power_of("1.04858e+06")},
    {"beyond_the_double_range", "10\n400\n", power_of("inf")},
    {"beyond_the_double_range_negative", "-10\n401\n", power_of("-inf")},
    {"negative_count", "2\n-2\n", power_of("0.25")},
    {"negative_count_of_ten", "10\n-3\n", power_of("0.001")},
    {"negative_count_negative_base", "-2\n-3\n", power_of("-0.125")},
    {"negative_count_small_exponent_form", "2\n-20\n", power_of("9.53674e-07")},
    {"negative_count_zero_base", "0\n-1\n", power_of("inf")},
    {"negative_count_below_the_double_range", "10\n-400\n", power_of("0")},
    {"both_on_one_line", "2 10\n", power_of("1024")},
    {"input_ends_after_base", "7\n", power_of("1")},
    {"no_input", "", power_of("1")},
    // The longest countdowns: 2147483647 and 2147483648 multiplications.
    {"largest_count", "1\n2147483647\n", power_of("1"), 0, {}, long_run},
    {"largest_count_odd_sign", "-1\n2147483647\n", power_of("-1"), 0, {}, long_run},
    {"smallest_count", "-1\n-2147483648\n", power_of("1"), 0, {}, long_run},
};
DIALOGUE_TESTS(power_reuse, power_reuse_cases);

// clang-format off
const SweepTarget sweep[] = {
    {"swap_by_value", "3\n5\n"},
    {"swap_by_pointer", "3\n5\n"},
    {"ref_alias", "x\n"},
    {"nested_calls", "3 4\n"},
    {"power_reuse", "2\n10\n", long_run},  // the largest and smallest ints as counts
};
// clang-format on
HOSTILE_INPUT_SWEEP(sweep);

}  // namespace
