// Quizorb: arithmetic games and exercises for children.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <cstdio>
#include <cstring>

#include "app/ProgramFolders.h"
#include "app/QuizorbApp.h"
#include "history/DataFolder.h"
#include "platform/ProgramFiles.h"
#include "profiles/ProfileService.h"

int main(int argc, char* argv[])
{
    // Answered before the application object exists, so that it works
    // without a display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("quizorb %s\n", QUIZORB_VERSION);
        return 0;
    }

    // The pictures are made for whole pixels: scale by whole factors only
    // (1.25 stays 1, 1.75 becomes 2), so a 150 % desktop keeps enough room.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quizorb"));
    QApplication::setApplicationVersion(QStringLiteral(QUIZORB_VERSION));
    // The main window hides while it changes modes; that must not end the
    // program. It ends when the main window's run ends.
    QApplication::setQuitOnLastWindowClosed(false);

    quizorb::UseProgramFolders(QDir::currentPath(), QCoreApplication::applicationDirPath());

    quizorb::StartupOptions options;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) options.screenSize = screen->size();
    options.libraryPath = quizorb::ProgramFilePath(QLatin1String(quizorb::kPictureLibraryFileName));
    options.exitAfterFirstFrame =
        qEnvironmentVariable("QUIZORB_EXIT_AFTER_FIRST_FRAME") == QLatin1String("1");

    // Children's profiles and their progress history, in the user's data
    // folder; reports of every mode go there from now on.
    quizorb::ProfileService profiles(quizorb::history::DataFolder());

    quizorb::QuizorbApp app;
    return app.Run(options);
}
