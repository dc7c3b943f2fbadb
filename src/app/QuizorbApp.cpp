#include "app/QuizorbApp.h"

#include <cassert>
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
        ShowMessageBox(nullptr, QString::fromLatin1(kScreenTooSmallText), QStringLiteral("Warning"),
                       MessageIcon::Warning);
        return 0;
    }

    auto window = std::make_unique<MainWindow>(options.screenSize);

    int errorCode = 0;
    if (!OpenArtLibrary(options.libraryPath, &errorCode)) {
        // The caption is the operating system's error number of the failed
        // open. The program then closes without showing its window.
        ShowMessageBox(nullptr, QString::fromLatin1(kLibraryFailedText), QString::asprintf("%d", errorCode),
                       MessageIcon::Information);
        return 0;
    }

    // The first sound of a slide should not wait for its file.
    PreloadWavs(QStringLiteral(".\\wav"));

    window->RunModal();

    CloseArtLibrary();
    window.reset();
    return 0;
}

}  // namespace quizorb
