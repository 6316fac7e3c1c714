#include "run.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

bool is_path(const std::string& program)
{
    return program.find('/') != std::string::npos;
}

}  // namespace

bool windows_programs()
{
    return WINDOWS_PROGRAMS;
}

std::string program_path(const std::string& program)
{
    if (is_path(program))
        return program;
    return std::string(PROGRAM_DIR) + "/" + program + (windows_programs() ? ".exe" : "");
}

bool has_sanitizer_report(const std::string& err)
{
    return err.find("Sanitizer") != std::string::npos || err.find("runtime error:") != std::string::npos;
}

std::string describe_end(const Outcome& outcome)
{
    if (outcome.timed_out)
        return "killed at the time limit";
    if (outcome.output_capped)
        return "killed after " + std::to_string(outcome.out.size()) + " bytes of output";
    if (outcome.signal != 0)
        return "ended by signal " + std::to_string(outcome.signal);
    return "exit status " + std::to_string(outcome.exit_status);
}

namespace {

void check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

void set_nonblocking(int fd)
{
    check(fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) == 0, "fcntl");
}

// Sets a sanitizer's options to the user's own between ours: defaults before them, which theirs
// override, and what the tests need after them, which overrides theirs (the last setting wins).
void add_sanitizer_options(const char* variable, const std::string& defaults, const std::string& needed)
{
    std::string options = defaults;
    const auto append = [&options](const std::string& more) {
        if (!options.empty())
            options += ':';
        options += more;
    };
    const char* own = std::getenv(variable);
    if (own != nullptr && *own != '\0')
        append(own);
    append(needed);
    setenv(variable, options.c_str(), 1);
}

// Sanitizer reports get an exit status of their own, so that they never pass for a refusal.
void set_sanitizer_options()
{
    add_sanitizer_options("ASAN_OPTIONS", "", "exitcode=86");
    add_sanitizer_options("UBSAN_OPTIONS", "print_stacktrace=1", "exitcode=87");
}

// A Windows console in text mode ends every line in CR LF; the line end is what is compared.
std::string with_lf_line_ends(const std::string& text)
{
    std::string lf;
    lf.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            lf += text[i];
    return lf;
}

// One start of the program at path, through the launcher unless that is empty.
Outcome run_once(const std::string& launcher, const std::string& path, const std::string& input, RunLimits limits)
{
    std::signal(SIGPIPE, SIG_IGN);  // a program may end before it has read all its input

    int in[2], out[2], err[2];
    check(pipe(in) == 0 && pipe(out) == 0 && pipe(err) == 0, "pipe");
    const pid_t pid = fork();
    check(pid >= 0, "fork");
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            close(fd);
        set_sanitizer_options();
        if (!launcher.empty())
            execl(launcher.c_str(), launcher.c_str(), path.c_str(), static_cast<char*>(nullptr));
        else
            execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    set_nonblocking(in[1]);

    Outcome outcome;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limits.milliseconds);
    std::size_t written = 0;
    int to_child = in[1];
    if (input.empty()) {
        close(to_child);
        to_child = -1;
    }
    int from_out = out[0], from_err = err[0];
    char buffer[65536];
    int status = 0;
    bool ended = false;

    while (from_out >= 0 || from_err >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            outcome.timed_out = true;
            break;
        }
        if (outcome.out.size() > limits.output) {
            outcome.output_capped = true;
            break;
        }
        std::vector<pollfd> fds;
        if (to_child >= 0)
            fds.push_back({to_child, POLLOUT, 0});
        if (from_out >= 0)
            fds.push_back({from_out, POLLIN, 0});
        if (from_err >= 0)
            fds.push_back({from_err, POLLIN, 0});
        // Once the program has ended, all it wrote is in the pipes, but a process that it started
        // (one of Wine's, say) may still hold them open: what is there is read, and no more.
        if (!ended)
            ended = waitpid(pid, &status, WNOHANG) == pid;
        const int wait = ended ? 0 : static_cast<int>(std::min<long long>(left.count(), 10));
        const int ready = poll(fds.data(), fds.size(), wait);
        if (ready < 0 && errno == EINTR)
            continue;
        check(ready >= 0, "poll");
        if (ready == 0 && ended)
            break;
        for (const pollfd& p : fds) {
            if (p.revents == 0)
                continue;
            if (p.fd == to_child) {
                const ssize_t n = write(to_child, input.data() + written, input.size() - written);
                if (n > 0)
                    written += static_cast<std::size_t>(n);
                if (n < 0 && errno != EAGAIN && errno != EINTR)
                    written = input.size();  // the program closed its input: it is done reading
                if (written == input.size()) {
                    close(to_child);
                    to_child = -1;
                }
                continue;
            }
            const ssize_t n = read(p.fd, buffer, sizeof buffer);
            if (n > 0) {
                (p.fd == from_out ? outcome.out : outcome.err).append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                close(p.fd);
                (p.fd == from_out ? from_out : from_err) = -1;
            }
        }
    }

    if (!ended && (outcome.timed_out || outcome.output_capped))
        kill(pid, SIGKILL);
    for (int fd : {to_child, from_out, from_err})
        if (fd >= 0)
            close(fd);

    // A program may close its output and still run; the time limit holds until it has ended.
    while (!ended && waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            outcome.timed_out = true;
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (WIFEXITED(status))
        outcome.exit_status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status) && !outcome.timed_out && !outcome.output_capped)
        outcome.signal = WTERMSIG(status);
    return outcome;
}

}  // namespace

Outcome run_launched(const std::string& launcher, const std::string& path, const std::string& input, RunLimits limits)
{
    const Outcome first = run_once(launcher, path, input, limits);
    const bool failed_start = first.exit_status == 1 && first.out.empty() && first.err.empty();
    return failed_start ? run_once(launcher, path, input, limits) : first;
}

Outcome run_program(const std::string& program, const std::string& input, RunLimits limits)
{
    const std::string path = program_path(program);
    if (!windows_programs() || is_path(program))
        return run_once("", path, input, limits);
    Outcome outcome = run_launched(PROGRAM_LAUNCHER, path, input, limits);
    outcome.out = with_lf_line_ends(outcome.out);
    outcome.err = with_lf_line_ends(outcome.err);
    return outcome;
}
