// The console commands of the exercises: "PAUSE" (or "pause") waits for a key, "CLS" clears the
// screen. On Windows the command goes to the command interpreter; elsewhere this layer does the
// same thing itself. What the program wrote to std::cout is shown before the command's own text.
#pragma once

namespace console {

// Runs one console command; the programs never look at the result (0 when it ran).
int system(const char* command);

}  // namespace console
