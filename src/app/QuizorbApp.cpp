#include "app/QuizorbApp.h"

#include <QEvent>
#include <QTimer>
#include <cassert>
#include <cstdio>
#include <memory>

#include "app/BuiltInScreens.h"
#include "app/MainWindow.h"
#include "app/ShellLayout.h"
#include "assets/Art.h"
#include "assets/Sound.h"
#include "platform/MessageBox.h"

namespace quizorb {

namespace {

QuizorbApp* g_app = nullptr;

// Ends the main window's run right after the window has painted for the
// first time.
class FirstFrameExit : public QObject {
public:
    explicit FirstFrameExit(MainWindow* window) : window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, window_, [window = window_] { window->EndNow(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    MainWindow* window_;
    bool seen_ = false;
};

// A start-up failure without a message box: the text (its line breaks as
// spaces) and the error number on standard error, then a non-zero status.
int StartupFailed(const char* text, int errorCode = 0)
{
    QString line = QString::fromLatin1(text).simplified();
    if (errorCode != 0) line += QStringLiteral(" (error %1)").arg(errorCode);
    std::fprintf(stderr, "quizorb: %s\n", qPrintable(line));
    return 1;
}

}  // namespace

QuizorbApp::QuizorbApp() : windowMode(kFullScreen)
{
    assert(g_app == nullptr);
    g_app = this;
    RegisterBuiltInScreens();
}

QuizorbApp::~QuizorbApp()
{
    g_app = nullptr;
}

QuizorbApp& App()
{
    assert(g_app != nullptr);
    return *g_app;
}

int QuizorbApp::Run(const StartupOptions& options)
{
    if (!ScreenLargeEnough(options.screenSize.width(), options.screenSize.height())) {
        if (options.exitAfterFirstFrame) return StartupFailed(kScreenTooSmallText);
        ShowMessageBox(nullptr, QString::fromLatin1(kScreenTooSmallText), QStringLiteral("Warning"),
                       MessageIcon::Warning);
        return 0;
    }

    auto window = std::make_unique<MainWindow>(options.screenSize);

    int errorCode = 0;
    if (!OpenArtLibrary(options.libraryPath, &errorCode)) {
        if (options.exitAfterFirstFrame) return StartupFailed(kLibraryFailedText, errorCode);
        // The caption is the operating system's error number of the failed
        // open. The program then closes without showing its window.
        ShowMessageBox(nullptr, QString::fromLatin1(kLibraryFailedText), QString::asprintf("%d", errorCode),
                       MessageIcon::Information);
        return 0;
    }

    // The first sound of a slide should not wait for its file.
    PreloadWavs(QStringLiteral(".\\wav"));

    FirstFrameExit firstFrame(window.get());
    if (options.exitAfterFirstFrame) window->installEventFilter(&firstFrame);
    window->RunModal();

    CloseArtLibrary();
    window.reset();
    return 0;
}

}  // namespace quizorb
