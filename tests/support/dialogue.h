// Table-driven dialogue tests: each case runs a program on an input and checks its output byte
// for byte, its exit status and its standard error.
//
//   const Dialogue cases[] = {
//       {"hit", "1 17 N\n", "...expected output...", 0},
//   };
//   DIALOGUE_TESTS(search_menu, cases);
//
// The expected texts are literals of a test source compiled like the programs, so they are in
// the console charset too. ctest names the cases <program>/DialogueTest.Run/<case>, a program's
// other tests <program>.<name> and its sweep <program>/HostileInput.Survives, so that one program's
// tests, and no other's, run with `ctest --preset default -R '^<program>[/.]'`.
#pragma once

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "run.h"

struct Dialogue {
    std::string name;        // letters, digits and underscores
    std::string input;       // standard input, whole
    std::string output;      // standard output, byte for byte
    int status = 0;          // exit status
    std::string error = {};  // text standard error must hold; empty: standard error stays empty
    RunLimits limits = {};   // long_run for the few that compute for seconds
};

struct ProgramDialogue {
    std::string program;
    Dialogue dialogue;
};

// A failure names its case, "search_menu/hit", instead of dumping the object's bytes.
void PrintTo(const ProgramDialogue& c, std::ostream* out);

std::vector<ProgramDialogue> for_program(const std::string& program, const std::vector<Dialogue>& cases);
std::string dialogue_name(const testing::TestParamInfo<ProgramDialogue>& info);

class DialogueTest : public testing::TestWithParam<ProgramDialogue> {};

#define DIALOGUE_TESTS(program, cases) \
    INSTANTIATE_TEST_SUITE_P(program, DialogueTest, \
                             testing::ValuesIn(for_program(#program, {std::begin(cases), std::end(cases)})), \
                             dialogue_name)
