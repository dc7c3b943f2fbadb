// Quizorb: arithmetic games and exercises for children.
#include <QApplication>
#include <QScreen>

#include "app/CnumiraApp.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quizorb"));
    // The main window hides while it changes modes; that must not end the
    // program. It ends when the main window's run ends.
    QApplication::setQuitOnLastWindowClosed(false);

    quizorb::StartupOptions options;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) options.screenSize = screen->size();

    quizorb::CnumiraApp app;
    return app.Run(options);
}
