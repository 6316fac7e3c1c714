// Stand-ins for the console commands that the exercises run through system().
#include "console.h"

#include <iostream>

#ifdef _WIN32

#include <cstdlib>

int console::system(const char* command)
{
    std::cout.flush();
    return std::system(command);
}

#else

#include <cerrno>
#include <csignal>
#include <iterator>
#include <strings.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The text cmd.exe shows for PAUSE on a Chinese console, in the console charset.
const char pause_message[] = "请按任意键继续. . . ";

termios saved_terminal;
const int fatal_signals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
struct sigaction saved_actions[std::size(fatal_signals)];

// A signal during the wait must not leave the user's terminal without echo.
extern "C" void restore_terminal_and_reraise(int sig)
{
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_terminal);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// One keypress on the terminal: no Enter needed and nothing echoed, as cmd.exe's PAUSE does.
void wait_for_key_on_terminal()
{
    if (tcgetattr(STDIN_FILENO, &saved_terminal) != 0)
        return;
    termios single_key = saved_terminal;
    single_key.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    single_key.c_cc[VMIN] = 1;
    single_key.c_cc[VTIME] = 0;

    struct sigaction restore {};
    restore.sa_handler = restore_terminal_and_reraise;
    sigemptyset(&restore.sa_mask);
    for (std::size_t i = 0; i < std::size(fatal_signals); ++i)
        sigaction(fatal_signals[i], &restore, &saved_actions[i]);

    if (tcsetattr(STDIN_FILENO, TCSANOW, &single_key) == 0) {
        char key = 0;
        while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
        }
        tcsetattr(STDIN_FILENO, TCSANOW, &saved_terminal);
    }

    for (std::size_t i = 0; i < std::size(fatal_signals); ++i)
        sigaction(fatal_signals[i], &saved_actions[i], nullptr);
}

void pause_for_key()
{
    std::cout << pause_message << std::flush;
    if (isatty(STDIN_FILENO))
        wait_for_key_on_terminal();
    else
        std::cin.rdbuf()->sbumpc();  // one character of redirected input; at its end, none
    std::cout << '\n' << std::flush;
}

void clear_screen()
{
    if (isatty(STDOUT_FILENO))
        std::cout << "\x1b[H\x1b[2J";  // cursor home, then erase the whole screen
    else
        std::cout << '\f';  // what cmd.exe writes for CLS when its output is redirected
    std::cout.flush();
}

}  // namespace

int console::system(const char* command)
{
    std::cout.flush();
    if (strcasecmp(command, "PAUSE") == 0) {
        pause_for_key();
        return 0;
    }
    if (strcasecmp(command, "CLS") == 0) {
        clear_screen();
        return 0;
    }
    return -1;  // no other command is known here
}

#endif
