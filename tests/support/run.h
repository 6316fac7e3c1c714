// Runs one built program as a process of its own, feeding it standard input and collecting what
// it writes, with a time limit.
#pragma once

#include <cstddef>
#include <string>

struct Outcome {
    std::string out;           // standard output, byte for byte
    std::string err;           // standard error
    int exit_status = -1;      // when it exited by itself
    int signal = 0;            // when a signal ended it
    bool timed_out = false;    // killed at the time limit
    bool output_capped = false;  // killed after writing more than the output limit
};

// Plain numbers rather than <chrono>: test sources are compiled with the console charset, and
// <chrono> holds a literal (µs) that GBK cannot carry.
struct RunLimits {
    int milliseconds = 20000;
    std::size_t output = 64u << 20;
};

// Path of a program of the project, built into the programs' folder; a path is kept as it is.
std::string program_path(const std::string& program);

Outcome run_program(const std::string& program, const std::string& input, RunLimits limits = {});

// A sanitizer's report in what a program wrote on standard error.
bool has_sanitizer_report(const std::string& err);

// Describes how a run ended, for failure messages: "exit status 0", "signal 11", ...
std::string describe_end(const Outcome& outcome);
