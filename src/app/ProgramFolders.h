// Where a started program reads its files and keeps Guest's practice
// settings.
#pragma once

#include <QString>

namespace quizorb {

// Run from a folder holding the picture library (the build folder's runtime
// folder), the program reads everything from there and Guest's settings stay
// there, as always. Otherwise it reads its files from beside the executable
// or from ../share/quizorb (an installed program), and Guest's settings go
// to the user's configuration folder ($XDG_CONFIG_HOME/quizorb).
void UseProgramFolders(const QString& workingFolder, const QString& executableFolder);

}  // namespace quizorb
