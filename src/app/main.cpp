// Quizorb: arithmetic games and exercises for children.
#include <QApplication>
#include <QScreen>

#include "app/QuizorbApp.h"
#include "history/DataFolder.h"
#include "profiles/ProfileService.h"

int main(int argc, char* argv[])
{
    // The pictures are made for whole pixels: scale by whole factors only
    // (1.25 stays 1, 1.75 becomes 2), so a 150 % desktop keeps enough room.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quizorb"));
    // The main window hides while it changes modes; that must not end the
    // program. It ends when the main window's run ends.
    QApplication::setQuitOnLastWindowClosed(false);

    quizorb::StartupOptions options;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) options.screenSize = screen->size();

    // Children's profiles and their progress history, in the user's data
    // folder; reports of every mode go there from now on.
    quizorb::ProfileService profiles(quizorb::history::DataFolder());

    quizorb::QuizorbApp app;
    return app.Run(options);
}
