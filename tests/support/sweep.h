// The hostile-input sweep: every program that reads input is run on input no user should type
// and on valid input cut off at many points. Each run must end by itself within the time limit,
// with exit status 0 or, for a refusal, 1 with a message on standard error; never by a signal
// and never with a sanitizer report. A run that is still writing after the output limit (a
// typed count of two thousand million lines, say) is stopped and passes if it reported nothing.
//
//   const SweepTarget sweep[] = {{"search_menu", "1 17 Y 2 33 N 16 N\n"}};
//   HOSTILE_INPUT_SWEEP(sweep);
//
// Each program's sweep is the test <program>/HostileInput.Survives, so that
// `ctest --preset default -R '^<program>[/.]'` runs it with the program's other tests.
#pragma once

#include <iterator>
#include <string>

#include "run.h"

struct SweepTarget {
    std::string program;
    std::string valid_input;  // a whole valid dialogue; the sweep also runs its prefixes
    RunLimits limits = {};    // for each run: long_run where a hostile number makes it compute for seconds
};

// Registers the sweep of each target; the value returned only lets the macro run it.
int register_sweeps(const SweepTarget* begin, const SweepTarget* end, const char* file, int line);

#define HOSTILE_INPUT_SWEEP(targets) \
    [[maybe_unused]] const int targets##_registered = \
        register_sweeps(std::begin(targets), std::end(targets), __FILE__, __LINE__)
