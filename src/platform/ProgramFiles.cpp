/*
 * Finds the folder marked by the picture library file and keeps it as process-wide state against
 * which ProgramFilePath resolves relative paths.
 */
#include "platform/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>

namespace quizorb {

namespace {

QString g_programFolder;

bool HoldsPictureLibrary(const QString& folder)
{
    return QFileInfo(QDir(folder).filePath(QLatin1String(kPictureLibraryFileName))).isFile();
}

}  // namespace

QString FindProgramFolder(const QString& workingFolder, const QString& executableFolder)
{
    const QString candidates[] = {
        workingFolder,
        executableFolder,
        QDir(executableFolder).filePath(QStringLiteral("../share/quizorb")),
    };
    // The first candidate that holds the library wins; an empty candidate is skipped rather than
    // tested as the current directory.
    for (const QString& folder : candidates) {
        if (!folder.isEmpty() && HoldsPictureLibrary(folder)) return QDir::cleanPath(folder);
    }
    return QString();
}

void SetProgramFolder(const QString& folder)
{
    g_programFolder = folder;
}

QString ProgramFolder()
{
    return g_programFolder;
}

QString ProgramFilePath(const QString& relative)
{
    // Left unresolved, the path is read against the working directory.
    if (g_programFolder.isEmpty()) return relative;
    return QDir::cleanPath(QDir(g_programFolder).filePath(relative));
}

}  // namespace quizorb
