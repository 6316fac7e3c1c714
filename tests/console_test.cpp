// The console commands: where their text lands in the output, how much input a pause takes,
// and, on a pseudo-terminal, a pause that goes on at a single keypress without echoing it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <termios.h>

#include "run.h"
#include "terminal.h"
#include "text.h"

namespace {

const std::string pause_message = "请按任意键继续. . . ";

struct Redirected {
    const char* name;
    std::string input;
    std::string output;
};

void PrintTo(const Redirected& r, std::ostream* out)
{
    *out << r.name;
}

class RedirectedConsole : public testing::TestWithParam<Redirected> {};

// With redirected input the pause takes exactly one character, and none at the end of input;
// CLS writes a form feed, as cmd.exe does when its output is not the console.
const Redirected redirected[] = {
    {"one_key_taken", "xyz", "ab" + pause_message + "\n[yz]\fc\n"},
    {"line_end_as_key", "\nrest\n", "ab" + pause_message + "\n[rest\n]\fc\n"},
    {"end_of_input", "", "ab" + pause_message + "\n[]\fc\n"},
};

TEST_P(RedirectedConsole, Output)
{
    const Outcome outcome = run_program(CONSOLE_PROBE, GetParam().input);
    EXPECT_EQ(outcome.exit_status, 0) << describe_end(outcome);
    EXPECT_TRUE(same_text(GetParam().output, outcome.out));
}

INSTANTIATE_TEST_SUITE_P(console, RedirectedConsole, testing::ValuesIn(redirected),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(console, PauseGoesOnAtOneKeyWithoutEcho)
{
    SKIP_FOR_WINDOWS_PROGRAMS();
    Terminal terminal("search_menu");
    ASSERT_TRUE(terminal.started());
    ASSERT_TRUE(terminal.wait_for("请选择需要的服务：")) << readable(terminal.screen());
    ASSERT_TRUE(terminal.type("0\n"));
    ASSERT_TRUE(terminal.wait_for(pause_message)) << readable(terminal.screen());
    ASSERT_TRUE(terminal.wait_for_single_key_mode());

    ASSERT_TRUE(terminal.type("k"));  // one key, no Enter
    EXPECT_EQ(terminal.wait_for_end(), 0) << readable(terminal.screen());

    const std::string after_pause =
        terminal.screen().substr(terminal.screen().find(pause_message) + pause_message.size());
    EXPECT_TRUE(same_text("\r\n", after_pause));  // the key is not echoed; the line is ended
    const termios mode = terminal.mode();
    EXPECT_TRUE((mode.c_lflag & ICANON) && (mode.c_lflag & ECHO)) << "the terminal was left in single-key mode";
}

TEST(console, ClearScreenOnTerminal)
{
    Terminal terminal(CONSOLE_PROBE);
    ASSERT_TRUE(terminal.started());
    ASSERT_TRUE(terminal.wait_for(pause_message));
    ASSERT_TRUE(terminal.wait_for_single_key_mode());
    ASSERT_TRUE(terminal.type(" "));
    ASSERT_TRUE(terminal.wait_for("\r\n"));
    ASSERT_TRUE(terminal.type("\x04"));  // end of input for the rest of the probe
    EXPECT_EQ(terminal.wait_for_end(), 0) << readable(terminal.screen());
    EXPECT_NE(terminal.screen().find("]\x1b[H\x1b[2Jc\r\n"), std::string::npos) << readable(terminal.screen());
}

}  // namespace
