// Runs one built program as a process of its own, feeding it standard input and collecting what
// it writes, with a time limit. The programs are this build's own or, when the tests are
// configured with TEST_WINDOWS_PROGRAMS, the .exe programs of a Windows build run through a
// launcher such as wine64.
#pragma once

#include <cstddef>
#include <string>

// What a run wrote and how it ended: exit_status when the program exited by itself, signal when a
// signal ended it.
struct Outcome {
    std::string out;
    std::string err;
    int exit_status = -1;
    int signal = 0;
    bool timed_out = false;      // killed at the time limit
    bool output_capped = false;  // killed after writing more than the output limit
};

// Plain numbers rather than <chrono>: test sources are compiled with the console charset, and
// <chrono> holds a literal (µs) that GBK cannot carry.
struct RunLimits {
    int milliseconds = 20000;  // ample for a dialogue, and still an end for a program that hangs
    std::size_t output = 64u << 20;
};

// For the few dialogues that compute for seconds even in an optimised build (two thousand million
// multiplications, say): room for an unoptimised or sanitized build on a busy machine.
inline constexpr RunLimits long_run{180000};

// True when the programs under test are those of a Windows build: their lines end in CR LF, which
// run_program turns into LF, and the command interpreter's own text for PAUSE and CLS is the
// platform's rather than the stand-in's.
bool windows_programs();

// Path of a program of the project in the folder of the programs under test; a path (a test's own
// helper program) is kept as it is.
std::string program_path(const std::string& program);

Outcome run_program(const std::string& program, const std::string& input, RunLimits limits = {});

// Runs the program at path through a launcher (`launcher path`). Now and then a launcher's start
// fails by itself, before the program runs: Wine's does, about once in several thousand starts
// under parallel load, with exit status 1 and nothing on either stream. A start that ends so, and
// only so, is made once more, and the second start's outcome counts as it is. run_program starts
// the Windows programs through this.
Outcome run_launched(const std::string& launcher, const std::string& path, const std::string& input,
                     RunLimits limits = {});

// A sanitizer's report in what a program wrote on standard error.
bool has_sanitizer_report(const std::string& err);

// Describes how a run ended, for failure messages: "exit status 0", "ended by signal 11", ...
std::string describe_end(const Outcome& outcome);
