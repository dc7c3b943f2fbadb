#include "app/QuizorbApp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/BuiltInScreens.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/ScaledWindow.h"
#include "app/ShellLayout.h"
#include "assets/Art.h"
#include "assets/Sound.h"
#include "platform/ContentScale.h"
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
    // The size test counts the screen's device pixels: a 1920 x 1080 screen
    // at 200 % is large enough, though the desktop calls it 960 x 540.
    const double ratio = options.screenPixelRatio > 0 ? options.screenPixelRatio : 1;
    const QSize devicePixels = ScaledSize(options.screenSize, ratio);
    if (!ScreenLargeEnough(devicePixels.width(), devicePixels.height())) {
        if (options.exitAfterFirstFrame) return StartupFailed(kScreenTooSmallText);
        ShowMessageBox(nullptr, QCoreApplication::translate("QuizorbApp", kScreenTooSmallText),
                       QCoreApplication::translate("QuizorbApp", "Warning"), MessageIcon::Warning);
        return 0;
    }

    // On exactly the design's screen the main window is its own window, as
    // it was drawn for; on any other screen a scaled window shows its
    // 1024 x 768 design fitted to the screen.
    const bool scaled = devicePixels != QSize(kMinScreenWidth, kMinScreenHeight) || ratio != 1;
    auto window =
        std::make_unique<MainWindow>(scaled ? QSize(kMinScreenWidth, kMinScreenHeight) : options.screenSize);

    int errorCode = 0;
    if (!OpenArtLibrary(options.libraryPath, &errorCode)) {
        if (options.exitAfterFirstFrame) return StartupFailed(kLibraryFailedText, errorCode);
        // The caption is the operating system's error number of the failed
        // open. The program then closes without showing its window.
        ShowMessageBox(nullptr, QCoreApplication::translate("QuizorbApp", kLibraryFailedText),
                       QString::asprintf("%d", errorCode), MessageIcon::Information);
        return 0;
    }

    // The first frame's pictures are made on the other core while the
    // sounds are read and the windows are built: the menu's background (the
    // largest) on a worker of its own, the rest in turn on another.
    if (scaled) {
        const double factor = FullScreenScale(devicePixels.width(), devicePixels.height()).factor;
        std::vector<int> rest = MainMenu::FirstPictures();
        const int largest = rest.front();
        rest.erase(rest.begin());
        for (const std::vector<int>& more : {MainMenu::ButtonPictures(), MainWindow::FirstPictures()})
            rest.insert(rest.end(), more.begin(), more.end());
        PrefetchScaledArt(ArtKind::Bitmap, {largest}, factor);
        PrefetchScaledArt(ArtKind::Bitmap, rest, factor);
    }

    // The first sound of a slide should not wait for its file.
    PreloadWavs(QStringLiteral(".\\wav"));

    std::unique_ptr<ScaledWindow> scaledWindow;
    if (scaled) scaledWindow = std::make_unique<ScaledWindow>(*window);
    FirstFrameExit firstFrame(window.get());
    if (options.exitAfterFirstFrame) window->installEventFilter(&firstFrame);
    window->RunModal();

    CloseArtLibrary();
    scaledWindow.reset();
    window.reset();
    return 0;
}

}  // namespace quizorb
