/*
 * Registers one googletest test for each sweep target and, in that test, runs the target's program
 * on a fixed list of awkward inputs and then on prefixes of its valid dialogue. Registration only
 * stores a copy of the target; the inputs are built and the programs run when the test body
 * executes. Each run is judged by itself, and a failed one does not stop those after it.
 */
#include "sweep.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "run.h"
#include "text.h"

namespace {

std::vector<std::pair<std::string, std::string>> hostile_inputs()
{
    using namespace std::string_literals;
    // The zero byte entry needs its s suffix: as a plain literal it would end at the zero and
    // become a second empty input.
    std::vector<std::pair<std::string, std::string>> inputs = {
        {"empty input", ""},
        {"white space only", " \t\n \r\n\n"},
        {"letters", "abc xyz\n"},
        {"a plus sign", "+\n"},
        {"a minus sign", "-\n"},
        {"a number beyond 32 bits", "99999999999\n"},
        {"the smallest int", "-2147483648\n"},
        {"the largest int", "2147483647\n"},
        {"the smallest int, repeated", "-2147483648 -2147483648 -2147483648 -2147483648\n"},
        {"the largest int, repeated", "2147483647 2147483647 2147483647 2147483647\n"},
        {"a zero byte", "\0\n"s},
        {"byte 0x80", "\x80\n"},
        {"byte 0xFF", "\xFF\xFF\n"},
        {"a long line of letters", std::string(200000, 'x') + "\n"},
        {"a long line of digits", std::string(200000, '7') + "\n"},
        {"a long line of ones",
         [] {
             std::string ones;
             for (int i = 0; i < 100000; ++i)
                 ones += "1 ";
             return ones + "\n";
         }()},
    };
    return inputs;
}

// Prefixes of the valid input: every one for a short dialogue, a spread of them for a long one.
std::vector<std::string> cut_offs(const std::string& valid)
{
    std::vector<std::string> cuts;
    // A step of 1 up to 96 bytes also keeps the division from giving 0 for inputs under 48 bytes,
    // which would loop for ever. At 97 bytes the step is 2, giving lengths 0, 2, ... 96.
    const std::size_t step = valid.size() <= 96 ? 1 : valid.size() / 48;
    for (std::size_t length = 0; length < valid.size(); length += step)
        cuts.push_back(valid.substr(0, length));
    // The loop stops short of the full length, so the whole input is added here, once.
    cuts.push_back(valid);
    return cuts;
}

void survives(const SweepTarget& target, const std::string& what, const std::string& input)
{
    const std::string& program = target.program;
    const Outcome outcome = run_program(program, input, target.limits);
    // A run stopped at the output limit passes whatever its exit status, but a signal recorded in
    // the outcome still fails it.
    const bool ended_well =
        !outcome.timed_out && outcome.signal == 0 &&
        (outcome.output_capped || outcome.exit_status == 0 || (outcome.exit_status == 1 && !outcome.err.empty()));
    EXPECT_TRUE(ended_well && !has_sanitizer_report(outcome.err))
        << program << " on " << what << ": " << describe_end(outcome) << "\nstandard error:\n"
        << readable(outcome.err.substr(0, 4000));
}

class HostileInput : public testing::Test {
public:
    explicit HostileInput(SweepTarget target) : target_(std::move(target)) {}

    void TestBody() override
    {
        for (const auto& [what, input] : hostile_inputs())
            survives(target_, what, input);
        for (const std::string& cut : cut_offs(target_.valid_input))
            survives(target_, "the valid input cut after " + std::to_string(cut.size()) + " bytes", cut);
    }

private:
    SweepTarget target_;
};

}  // namespace

int register_sweeps(const SweepTarget* begin, const SweepTarget* end, const char* file, int line)
{
    // The factory runs later than this loop, so it captures its own copy of the target. Its return
    // type tells googletest the fixture class.
    for (const SweepTarget* target = begin; target != end; ++target)
        testing::RegisterTest((target->program + "/HostileInput").c_str(), "Survives", nullptr, nullptr, file, line,
                              [target = *target]() -> HostileInput* { return new HostileInput(target); });
    return 0;
}
