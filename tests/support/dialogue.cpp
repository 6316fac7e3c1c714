/*
 * Turns tables of expected dialogues into googletest cases. for_program pairs each entry with its
 * program, a test source instantiates DialogueTest with those pairs, and the single test body runs
 * the program and checks how it ended.
 */
#include "dialogue.h"

#include "run.h"
#include "text.h"

void PrintTo(const ProgramDialogue& c, std::ostream* out)
{
    *out << c.program << "/" << c.dialogue.name;
}

std::vector<ProgramDialogue> for_program(const std::string& program, const std::vector<Dialogue>& cases)
{
    std::vector<ProgramDialogue> all;
    for (const Dialogue& d : cases)
        all.push_back({program, d});
    return all;
}

std::string dialogue_name(const testing::TestParamInfo<ProgramDialogue>& info)
{
    return info.param.dialogue.name;
}

// Without this, googletest reports a failure in a test binary that links this suite but
// instantiates no dialogues.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DialogueTest);

TEST_P(DialogueTest, Run)
{
    const ProgramDialogue& c = GetParam();
    const Outcome outcome = run_program(c.program, c.dialogue.input, c.dialogue.limits);
    const std::size_t shown = 2000;
    const std::string out_end =
        outcome.out.size() > shown ? outcome.out.substr(outcome.out.size() - shown) : outcome.out;
    // A run that was killed or ended by a signal may have partial output, so the test stops here
    // before comparing it.
    ASSERT_TRUE(!outcome.timed_out && outcome.signal == 0 && !outcome.output_capped)
        << c.program << ": " << describe_end(outcome) << "\nstandard error:\n"
        << readable(outcome.err) << "\nstandard output (" << outcome.out.size() << " bytes), its end:\n"
        << readable(out_end);
    EXPECT_TRUE(same_text(c.dialogue.output, outcome.out));
    EXPECT_EQ(outcome.exit_status, c.dialogue.status) << "standard error:\n" << readable(outcome.err);
    // Empty needs its own branch: find("") matches at 0 in any string, so unexpected error output
    // would pass.
    if (c.dialogue.error.empty())
        EXPECT_TRUE(outcome.err.empty()) << "standard error:\n" << readable(outcome.err);
    else
        EXPECT_NE(outcome.err.find(c.dialogue.error), std::string::npos) << "standard error should hold:\n"
                                                                         << readable(c.dialogue.error) << "\nbut is:\n"
                                                                         << readable(outcome.err);
}
