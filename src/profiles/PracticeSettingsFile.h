// Where a practice screen keeps its settings file.
#pragma once

#include <string>

namespace quizorb {

// The current child's practice settings file `fileName` ("prac2.cfg",
// "prac4.cfg") as a path for the settings records: the plain file name, in
// the working directory, for Guest and when the program runs without
// profiles.
std::string PracticeSettingsFile(const char* fileName);

}  // namespace quizorb
