#pragma once

#include <QRect>
#include <QSize>
#include <QString>

namespace quizorb {

class MainWindow;

// What start-up needs to know about its surroundings.
struct StartupOptions {
    QSize screenSize;  // the primary screen's size, in the desktop's (logical) pixels
    QString libraryPath = QStringLiteral("artpack.dll");  // relative to the working directory
    // For tests and benchmarks of the whole program: quit with status 0
    // once the first frame is on the screen, and when start-up fails say
    // why on standard error and quit with a non-zero status instead of
    // waiting for a click on a message box.
    bool exitAfterFirstFrame = false;
    // Device pixels per logical pixel of the screen (2 on a desktop scaled
    // to 200 %).
    double screenPixelRatio = 1;
};

// The application object: checks the screen, opens the picture library, runs
// the main window until it is closed and closes the library again. It also
// holds the process-wide state that the main window, the menu and the screens
// share. Exactly one exists while the program (or a test) runs.
class QuizorbApp {
public:
    QuizorbApp();
    ~QuizorbApp();
    QuizorbApp(const QuizorbApp&) = delete;
    QuizorbApp& operator=(const QuizorbApp&) = delete;

    // The whole start-up; returns the process exit code.
    int Run(const StartupOptions& options);

    // 1 windowed, 2 full screen, -1 minimised from windowed, -2 minimised from
    // full screen.
    int windowMode;
    // Set at the end of the main window's initialisation; size notifications
    // are ignored before.
    bool shellReady = false;
    // The menu's preview area.
    QRect previewRect{QPoint(229, 187), QSize(719, 475)};
    // The main window, registered by itself during its initialisation.
    MainWindow* mainWindow = nullptr;
};

// The application object that currently exists.
QuizorbApp& App();

// The start-up failures' messages, in English (as standard error shows them);
// their message boxes show them translated, in the context "QuizorbApp".
inline constexpr const char* kScreenTooSmallText =
    QT_TRANSLATE_NOOP("QuizorbApp", "Screen resolution is too low, \nplease set it to 1024*768 or higher!");
inline constexpr const char* kLibraryFailedText = QT_TRANSLATE_NOOP("QuizorbApp", "Load artpack.dll fail!");

}  // namespace quizorb
