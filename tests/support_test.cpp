// The test support's own tests. A failed comparison says where the texts first differ. A start
// through a launcher is made again only when it ended with exit status 1 and wrote nothing at all:
// each case's launcher is a script that counts its starts and fails some of them in its own way
// before it runs the program (cat, which echoes the input).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "run.h"
#include "text.h"

namespace {

struct Difference {
    const char* expected;
    const char* actual;
    const char* report;  // the start of the failure message
};

// clang-format off
const Difference differences[] = {
    {"ab\ncd\n", "ab\ncX\n", "output differs at byte 4 (line 2, byte 2 of the line): expected byte \\x64, got \\x58"},
    {"ab\n", "", "output differs at byte 0 (line 1, byte 1 of the line): the output ends before"},
    {"ab\n", "ab\nmore", "output differs at byte 3 (line 2, byte 1 of the line): the output goes on past"},
};
// clang-format on

TEST(support, SameTextShowsWhereTheTextsFirstDiffer)
{
    for (const Difference& d : differences) {
        const testing::AssertionResult result = same_text(d.expected, d.actual);
        EXPECT_FALSE(result);
        EXPECT_TRUE(std::string(result.message()).starts_with(d.report)) << result.message();
    }
    EXPECT_TRUE(same_text("ab\n", "ab\n"));
}

struct Launcher {
    const char* name;
    const char* fails;  // shell commands run at start number $n, before the program
    int starts;         // starts made in all
    int status;
    const char* out;
    const char* err;
};

void PrintTo(const Launcher& l, std::ostream* out)
{
    *out << l.name;
}

// clang-format off
const Launcher launchers[] = {
    {"first_start_fails_silently", "[ $n -gt 1 ] || exit 1", 2, 0, "typed\n", ""},
    {"every_start_fails_silently", "exit 1", 2, 1, "", ""},
    {"no_start_fails", ":", 1, 0, "typed\n", ""},
    {"failure_with_a_message", "[ $n -gt 1 ] || { echo refused >&2; exit 1; }", 1, 1, "", "refused\n"},
    {"failure_after_output", "[ $n -gt 1 ] || { echo partial; exit 1; }", 1, 1, "partial\n", ""},
    {"silent_failure_of_another_status", "[ $n -gt 1 ] || exit 2", 1, 2, "", ""},
};
// clang-format on

class RetriedStart : public testing::TestWithParam<Launcher> {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/support_test.XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        launcher_ = folder_ + "/launcher";
        std::ofstream(launcher_) << "#!/bin/sh\n"
                                 << "n=$(($(cat '" << folder_ << "/starts' 2>/dev/null || echo 0) + 1))\n"
                                 << "echo $n >'" << folder_ << "/starts'\n"
                                 << GetParam().fails << "\n"
                                 << "exec \"$@\"\n";
        ASSERT_EQ(chmod(launcher_.c_str(), 0700), 0);
    }

    void TearDown() override
    {
        std::remove((folder_ + "/starts").c_str());
        std::remove(launcher_.c_str());
        rmdir(folder_.c_str());
    }

    int starts() const
    {
        int n = 0;
        std::ifstream(folder_ + "/starts") >> n;
        return n;
    }

    std::string folder_;
    std::string launcher_;
};

TEST_P(RetriedStart, OnlyAfterASilentExitStatusOne)
{
    const Launcher& l = GetParam();
    const Outcome outcome = run_launched(launcher_, "/bin/cat", "typed\n");
    EXPECT_EQ(starts(), l.starts);
    EXPECT_EQ(outcome.exit_status, l.status) << describe_end(outcome);
    EXPECT_TRUE(same_text(l.out, outcome.out));
    EXPECT_TRUE(same_text(l.err, outcome.err));
}

INSTANTIATE_TEST_SUITE_P(support, RetriedStart, testing::ValuesIn(launchers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
