// Where the program's own files are: the picture library, the sounds (wav/)
// and the help page (help/), all in one folder.
#pragma once

#include <QString>

namespace quizorb {

// The picture library's file name; it marks the folder of the program's files.
inline constexpr char kPictureLibraryFileName[] = "artpack.dll";

// The folder holding the program's files: `workingFolder` when the picture
// library is there (a run from the build folder, as always), else
// `executableFolder`, else `executableFolder`/../share/quizorb (an installed
// program under any prefix). Empty when none of them holds it.
QString FindProgramFolder(const QString& workingFolder, const QString& executableFolder);

// The folder that ProgramFilePath resolves against; empty, the default, is
// the working directory.
void SetProgramFolder(const QString& folder);
QString ProgramFolder();

// `relative` ("artpack.dll", "./wav/good.wav", "help/index.html") inside the
// program's folder; unchanged while that is the working directory.
QString ProgramFilePath(const QString& relative);

}  // namespace quizorb
