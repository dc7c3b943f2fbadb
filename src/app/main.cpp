// Quizorb: arithmetic games and exercises for children.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <cstdio>
#include <cstring>

#include "app/ProgramFolders.h"
#include "app/QuizorbApp.h"
#include "history/DataFolder.h"
#include "platform/Language.h"
#include "platform/ProgramFiles.h"
#include "profiles/ProfileService.h"

int main(int argc, char* argv[])
{
    // Answered before the application object exists, so that they work
    // without a display. Like the version, the usage text is English.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("quizorb %s\n", QUIZORB_VERSION);
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(
            "Usage: quizorb [--teacher]\n"
            "Arithmetic games and exercises for children.\n"
            "\n"
            "Options:\n"
            "  --teacher   the teacher's view: the classes from the school's server,\n"
            "              kept in a history of its own\n"
            "  --help, -h  print this text and exit\n"
            "  --version   print the version and exit\n",
            stdout);
        return 0;
    }

    // The program fits its design to the screen's device pixels itself; the
    // desktop's own factor is taken as it is, so that a 150 % desktop's
    // dialogs of Qt look as on the rest of the desktop.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quizorb"));
    QApplication::setApplicationVersion(QStringLiteral(QUIZORB_VERSION));
    // The main window hides while it changes modes; that must not end the
    // program. It ends when the main window's run ends.
    QApplication::setQuitOnLastWindowClosed(false);

    quizorb::UseProgramFolders(QDir::currentPath(), QCoreApplication::applicationDirPath());

    quizorb::StartupOptions options;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        options.screenSize = screen->size();
        options.screenPixelRatio = screen->devicePixelRatio();
    }
    options.libraryPath = quizorb::ProgramFilePath(QLatin1String(quizorb::kPictureLibraryFileName));
    options.exitAfterFirstFrame =
        qEnvironmentVariable("QUIZORB_EXIT_AFTER_FIRST_FRAME") == QLatin1String("1");

    // Children's profiles and their progress history, in the user's data
    // folder; reports of every mode go there from now on.
    // A teacher's view (quizorb --teacher) keeps its copy of the classes in
    // a history of its own.
    const bool teacher = QCoreApplication::arguments().contains(QStringLiteral("--teacher"));
    quizorb::ProfileService profiles(
        teacher ? quizorb::history::DataFolder() / "teacher" : quizorb::history::DataFolder(), teacher);
    // The language of the child who played last (the system's unless their
    // profile chose another).
    quizorb::ApplyLanguage(profiles.CurrentLanguage());

    quizorb::QuizorbApp app;
    return app.Run(options);
}
