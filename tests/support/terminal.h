// A program running on a pseudo-terminal, driven as a user at the keyboard would drive it.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <sys/types.h>
#include <termios.h>

#include "run.h"

// A terminal test of a program drives this build's own program; a Windows build's programs run
// under a launcher on pipes, so these tests do not apply to them and say so.
#define SKIP_FOR_WINDOWS_PROGRAMS() \
    if (windows_programs()) \
    GTEST_SKIP() << "a Windows build's programs are tested on pipes only, not on a pseudo-terminal"

class Terminal {
public:
    explicit Terminal(const std::string& program);
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    bool started() const { return pid_ > 0; }
    bool type(const std::string& keys);

    // Reads what the program shows until it holds `text`; false when the time is up first.
    bool wait_for(const std::string& text, int seconds = 10);

    // Waits until the terminal hands over each key at once instead of collecting a line.
    bool wait_for_single_key_mode(int seconds = 10);

    // Reads the rest of the screen until the program has ended; its exit status, or -1.
    int wait_for_end(int seconds = 10);

    termios mode() const;
    const std::string& screen() const { return screen_; }

private:
    bool read_some(int milliseconds);

    int master_ = -1;
    pid_t pid_ = -1;
    bool ended_ = false;
    std::string screen_;
};
