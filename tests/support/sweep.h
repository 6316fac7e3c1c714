// The hostile-input sweep: every program that reads input is run on input no user should type
// and on valid input cut off at many points. Each run must end by itself within the time limit,
// with exit status 0 or, for a refusal, 1 with a message on standard error; never by a signal
// and never with a sanitizer report. A run that is still writing after the output limit (a
// typed count of two thousand million lines, say) is stopped and passes if it reported nothing.
//
//   const SweepTarget targets[] = {{"search_menu", "1 17 Y 2 33 N 16 N\n"}};
//   HOSTILE_INPUT_SWEEP(search, targets);
//
// ctest names the runs <suite>/HostileInput.Survives/<program>.
#pragma once

#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "run.h"

struct SweepTarget {
    std::string program;
    std::string valid_input;  // a whole valid dialogue; the sweep also runs its prefixes
    RunLimits limits = {};    // for each run: long_run where a hostile number makes it compute for seconds
};

// A failure names the program instead of dumping the object's bytes.
void PrintTo(const SweepTarget& target, std::ostream* out);

std::string sweep_name(const testing::TestParamInfo<SweepTarget>& info);

class HostileInput : public testing::TestWithParam<SweepTarget> {};

#define HOSTILE_INPUT_SWEEP(suite, targets) \
    INSTANTIATE_TEST_SUITE_P(suite, HostileInput, testing::ValuesIn(targets), sweep_name)
