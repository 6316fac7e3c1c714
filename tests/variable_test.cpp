// Dialogues of the programs in variable/: the fixed lines of the globals, scope and counter
// programs, and the student record read from separate lines, from one line, with answers run
// together or split, and from input that ends early.
#include <string>

#include "dialogue.h"
#include "sweep.h"

namespace {

using namespace std::string_literals;

// Programs that read nothing: one run shows everything they do.
const Dialogue global_change_cases[] = {
    {"only_the_changed_global_differs", "", "10 15 30 50\n10 16 30 50\n"},
};
DIALOGUE_TESTS(global_change, global_change_cases);

const Dialogue global_params_cases[] = {
    {"only_the_referenced_local_changes", "", "1 3 5\n2 5 3\n1 3 3\n"},
};
DIALOGUE_TESTS(global_params, global_params_cases);

const Dialogue scope_shadow_cases[] = {
    {"local_hides_global", "", "a = 10\n"},
};
DIALOGUE_TESTS(scope_shadow, scope_shadow_cases);

const Dialogue counter_auto_cases[] = {
    {"locals_start_afresh", "", "1sum=3\n2sum=3\n3sum=3\nb=0c=1\n"},
};
DIALOGUE_TESTS(counter_auto, counter_auto_cases);

const Dialogue counter_static_cases[] = {
    {"counters_keep_their_values", "", "1.sum=3\n2.sum=5\n3.sum=7\nb=3\nc=4\n"},
};
DIALOGUE_TESTS(counter_static, counter_static_cases);

const Dialogue counter_global_cases[] = {
    {"counters_read_after_every_call", "", "1sum=3\nb=1c=2\n2sum=5\nb=2c=3\n3sum=7\nb=3c=4\n"},
};
DIALOGUE_TESTS(counter_global, counter_global_cases);

const std::string prompts =
    "Enter the stu's' number:Enter the stu's name: Enter the stu's sex: Enter the stu's height: ";

std::string record(const std::string& number, const std::string& name, const std::string& sex,
                   const std::string& height)
{
    return prompts + "\nHere is the stu data:\nnumber:" + number + "\nname  :" + name + "\nsex   :" + sex +
           "\nheight:" + height + "\n";
}

// A sex never read stays the zero character, which is written as the byte 0.
const std::string no_sex = "\0"s;

const Dialogue student_record_cases[] = {
    {"one_answer_a_line", "1001\nTom\nM\n175\n", record("1001", "Tom", "M", "175")},
    {"all_answers_on_one_line", "7 Ann F 160\n", record("7", "Ann", "F", "160")},
    {"sex_takes_one_character", "1001\nTom\nM175\n", record("1001", "Tom", "M", "175")},
    {"negative_numbers", "-3 Bo F -2147483648\n", record("-3", "Bo", "F", "-2147483648")},
    // The second word feeds the sex its first letter; its rest is no number, so height stays 0.
    {"two_word_name_keeps_first_word", "1002\nLi Ming\n170\n", record("1002", "Li", "M", "0")},
    {"empty_input", "", record("0", "", no_sex, "0")},
    {"input_ends_after_name", "1001 Tom\n", record("1001", "Tom", no_sex, "0")},
    {"input_ends_after_sex", "1001 Tom M", record("1001", "Tom", "M", "0")},
    // A failed read stops every later one, so the rest keeps its zeros.
    {"number_not_a_number", "abc Tom M 175\n", record("0", "", no_sex, "0")},
    // A number beyond the int range is read as the largest int, and the read fails all the same.
    {"number_beyond_int_range", "99999999999 Tom M 175\n", record("2147483647", "", no_sex, "0")},
};
DIALOGUE_TESTS(student_record, student_record_cases);

const SweepTarget sweep[] = {{"student_record", "1001\nTom\nM\n175\n"}};
HOSTILE_INPUT_SWEEP(sweep);

}  // namespace
