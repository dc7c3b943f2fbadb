// Where a practice screen keeps its settings file.
#pragma once

#include <string>

namespace quizorb {

// The current child's practice settings file `fileName` ("prac2.cfg",
// "prac4.cfg") as a path for the settings records. For Guest and when the
// program runs without profiles it is in the guest settings folder: the
// plain file name, in the working directory, unless a folder was set.
std::string PracticeSettingsFile(const char* fileName);

// Where Guest's practice settings files go; empty (the default) is the
// working directory. The folder is made when a path in it is asked for.
void SetGuestSettingsFolder(const std::string& folder);

}  // namespace quizorb
