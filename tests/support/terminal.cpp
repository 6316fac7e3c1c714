/*
 * Starts a program on a new pseudo-terminal and keeps the master end, through which keys are
 * written and the screen is read. What is read is appended to one growing text, which the waiting
 * methods search or extend until a deadline on the steady clock. The child must be reaped exactly
 * once, either by wait_for_end or by the destructor.
 */
#include "terminal.h"

#include <chrono>
#include <csignal>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "run.h"

namespace {

using Clock = std::chrono::steady_clock;

// Zero or negative once the deadline has passed, which read_some takes as time being up.
int milliseconds_until(Clock::time_point deadline)
{
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
}

}  // namespace

Terminal::Terminal(const std::string& program)
{
    const std::string path = program_path(program);
    pid_ = forkpty(&master_, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
        // execl returns only when it fails; _exit then ends the child without running the exit
        // handlers or flushing the stream buffers it copied from the test process.
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
}

Terminal::~Terminal()
{
    // A child already reaped must not be signalled, since its process number may by then belong to
    // another process.
    if (pid_ > 0 && !ended_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0)
        close(master_);
}

bool Terminal::type(const std::string& keys)
{
    return write(master_, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
}

bool Terminal::read_some(int milliseconds)
{
    // A negative timeout would make poll wait without limit.
    if (milliseconds <= 0)
        return false;
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, milliseconds) <= 0)
        return false;
    char buffer[4096];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0)
        return false;  // EIO once the program has ended and the terminal is closed
    screen_.append(buffer, static_cast<std::size_t>(n));
    return true;
}

bool Terminal::wait_for(const std::string& text, int seconds)
{
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    // The search covers everything shown since the start, so text split over two reads is found,
    // and text already on the screen succeeds at once.
    while (screen_.find(text) == std::string::npos)
        if (!read_some(milliseconds_until(deadline)))
            return false;
    return true;
}

bool Terminal::wait_for_single_key_mode(int seconds)
{
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    while (mode().c_lflag & ICANON) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

int Terminal::wait_for_end(int seconds)
{
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    // Draining the output first keeps the program from blocking on a full terminal buffer before
    // it can exit.
    while (read_some(milliseconds_until(deadline))) {
    }
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ended_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

termios Terminal::mode() const
{
    termios now{};
    tcgetattr(master_, &now);
    return now;
}
