// What the screenshot tools share: the command line (TOOL OUTDIR), the
// offscreen platform, the picture library of the runtime folder, a main
// window on a 1024 x 768 screen, silent sounds, waits that return at once,
// scripted message boxes and a fixed seed in place of the clock, so that
// every run draws the same pictures.
#pragma once

#include <QApplication>
#include <QString>
#include <memory>

#include "app/MainWindow.h"
#include "app/QuizorbApp.h"
#include "assets/Sound.h"
#include "support/RecordingPacer.h"
#include "support/ScriptedMessageBoxes.h"

namespace quizorb::shots {

class SilentPlayer : public SoundPlayer {
public:
    void Play(const QString&) override {}
};

class ShotSession {
public:
    // `tool` names the program in its messages.
    ShotSession(int& argc, char** argv, const char* tool);
    ~ShotSession();
    ShotSession(const ShotSession&) = delete;
    ShotSession& operator=(const ShotSession&) = delete;

    // Whether the arguments were right and the picture library opened; if
    // not, why was printed and main returns ExitCode().
    bool Ready() const { return window_ != nullptr; }
    int ExitCode() const { return exitCode_; }

    // Opens the screen of menu index `index` as the menu does; null (and a
    // message naming `what`) when it did not open as a `Screen`.
    template <typename Screen>
    Screen* Open(int index, const char* what)
    {
        auto* screen = dynamic_cast<Screen*>(OpenScreen(index));
        if (screen == nullptr) Complain(what);
        return screen;
    }

    // Saves the whole window as OUTDIR/name and says so; false when it could
    // not be written.
    bool Save(const QString& name) const;

    // The waits of the screen's animations, with `onWait` to act inside one.
    testing::RecordingPacer& Pacer() { return pacer_; }

private:
    ModeScreen* OpenScreen(int index);
    void Complain(const char* what) const;

    const char* tool_;
    int exitCode_ = 0;
    QString folder_;
    std::unique_ptr<QApplication> application_;
    bool libraryOpen_ = false;
    testing::RecordingPacer pacer_;
    testing::ScriptedMessageBoxes boxes_;
    SilentPlayer silent_;
    std::unique_ptr<QuizorbApp> app_;
    std::unique_ptr<MainWindow> window_;
};

// The whole run of a screenshot tool: starts a session, opens the screen of
// menu index `index` (`what` names it in a message when it does not open)
// and lets `shoot` put it into its states and save them; `shoot` returns
// whether every picture was written. Returns the exit status.
template <typename Screen, typename Shoot>
int RunShots(int& argc, char** argv, const char* tool, int index, const char* what, Shoot shoot)
{
    ShotSession session(argc, argv, tool);
    if (!session.Ready()) return session.ExitCode();
    Screen* screen = session.Open<Screen>(index, what);
    if (screen == nullptr) return 1;
    return shoot(session, screen) ? 0 : 1;
}

}  // namespace quizorb::shots
