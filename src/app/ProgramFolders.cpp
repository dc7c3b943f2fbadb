#include "app/ProgramFolders.h"

#include <QDir>

#include "history/DataFolder.h"
#include "platform/ProgramFiles.h"
#include "profiles/PracticeSettingsFile.h"

namespace quizorb {

void UseProgramFolders(const QString& workingFolder, const QString& executableFolder)
{
    const QString found = FindProgramFolder(workingFolder, executableFolder);
    const bool inWorkingFolder = !found.isEmpty() && QDir(found) == QDir(workingFolder);
    // Found nowhere: the working directory, where the picture library's
    // absence is reported as always.
    SetProgramFolder(inWorkingFolder ? QString() : found);
    SetGuestSettingsFolder(inWorkingFolder ? std::string() : history::ConfigFolder().string());
}

}  // namespace quizorb
