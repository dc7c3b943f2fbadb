/*
 * Builds the environment shared by the screenshot tools in a fixed order: argument check,
 * offscreen Qt platform, QApplication, output folder, art library, seed and sound hooks, then the
 * app and a 1024 x 768 main window. Any early return leaves window_ null, which Ready reports.
 */
#include "shots/ShotSession.h"

#include <QDir>
#include <cstdio>

#include "app/MainMenu.h"
#include "assets/Art.h"
#include "platform/Random.h"

namespace quizorb::shots {

namespace {

// Stands in for the clock where screens seed their deals.
constexpr std::uint32_t kShotSeed = 20261213;

}  // namespace

ShotSession::ShotSession(int& argc, char** argv, const char* tool) : tool_(tool)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", tool_);
        exitCode_ = 2;
        return;
    }
    // Must run before QApplication is created, since Qt reads the platform at that point. A value
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<QApplication>(argc, argv);
    folder_ = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder_);

    int error = 0;
    if (!OpenArtLibrary(QStringLiteral("artpack.dll"), &error)) {
        std::fprintf(stderr, "%s: cannot open artpack.dll (error %d); run it in the runtime folder\n", tool_,
                     error);
        exitCode_ = 1;
        return;
    }
    libraryOpen_ = true;
    SetClockSeedSource([] { return kShotSeed; });
    SetSoundPlayer(&silent_);
    app_ = std::make_unique<QuizorbApp>();
    window_ = std::make_unique<MainWindow>(QSize(1024, 768));
    window_->Create();
}

ShotSession::~ShotSession()
{
    // The hooks are installed only after the library opened, so a failed construction has nothing
    // to undo here.
    if (!libraryOpen_) return;
    SetSoundPlayer(nullptr);
    SetClockSeedSource({});
    CloseArtLibrary();
}

ModeScreen* ShotSession::OpenScreen(int index)
{
    window_->mainMenu->Launch(index);
    return window_->ScreenSlot(index);
}

void ShotSession::Complain(const char* what) const
{
    std::fprintf(stderr, "%s: %s did not open\n", tool_, what);
}

bool ShotSession::Save(const QString& name) const
{
    const QString path = QDir(folder_).filePath(name);
    // grab renders the whole main window, not just the screen that was opened.
    const bool ok = window_->grab().save(path);
    std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "cannot write", qPrintable(path));
    return ok;
}

}  // namespace quizorb::shots
