#pragma once

// Headless test support for the shell and the mode screens: a QApplication
// on the offscreen platform, the application object with its main window on
// a screen of a chosen size, instant slides (the waits are recorded), scripted
// message boxes and recorded sounds.
//
//   ShellTestHarness shell;                      // 1024 x 768, main window created
//   auto* screen = shell.Launch<CGame1Dlg>(1);   // as if its menu button was clicked
//   ...                                          // drive the screen
//   shell.Back();                                // the screen's cancel: slides back to the menu

#include <QApplication>
#include <QDir>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

#include "app/CMainDlg.h"
#include "app/CnumiraApp.h"
#include "app/CnumiraDlg.h"
#include "assets/Art.h"
#include "assets/Sound.h"
#include "platform/MessageBox.h"
#include "platform/Pace.h"
#include "screens/CModeScreen.h"

namespace quizorb::testing {

// The one QApplication of a test process (created on first use, never
// destroyed: Qt allows only one per process).
inline QApplication& TestApplication()
{
    static int argc = 1;
    static char name[] = "quizorb-test";
    static char* argv[] = {name, nullptr};
    static auto* application = new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return *application;
}

// Records every PlayWav request instead of playing it. Paths arrive with "/"
// separators: ".\\wav\\slipgo.wav" is recorded as "./wav/slipgo.wav".
// Installs itself while it lives.
class RecordingSoundPlayer : public SoundPlayer {
public:
    RecordingSoundPlayer() { SetSoundPlayer(this); }
    ~RecordingSoundPlayer() override { SetSoundPlayer(nullptr); }
    RecordingSoundPlayer(const RecordingSoundPlayer&) = delete;
    RecordingSoundPlayer& operator=(const RecordingSoundPlayer&) = delete;
    void Play(const QString& path) override { played.push_back(path); }
    std::vector<QString> played;
};

// Opens the picture library of the runtime folder (the tests' working
// directory) while it lives, when it is there; pictures are null otherwise.
class ArtLibraryScope {
public:
    ArtLibraryScope()
    {
        int error = 0;
        if (!IsArtLibraryOpen()) opened_ = OpenArtLibrary(QStringLiteral("artpack.dll"), &error);
    }
    ~ArtLibraryScope()
    {
        if (opened_) CloseArtLibrary();
    }
    ArtLibraryScope(const ArtLibraryScope&) = delete;
    ArtLibraryScope& operator=(const ArtLibraryScope&) = delete;

private:
    bool opened_ = false;
};

class ShellTestHarness {
public:
    explicit ShellTestHarness(QSize screenSize = QSize(1024, 768))
    {
        window = std::make_unique<CnumiraDlg>(screenSize);
        window->Create();
    }
    ~ShellTestHarness()
    {
        window.reset();
        // Screens already hidden wait for deleteLater.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ShellTestHarness(const ShellTestHarness&) = delete;
    ShellTestHarness& operator=(const ShellTestHarness&) = delete;

    CMainDlg* Menu() const { return window->mainMenu; }

    // Clicks the menu button of `index` and lets its launch timer expire;
    // returns the screen now open (slid in), or nullptr when none opened.
    template <typename Screen = CModeScreen>
    Screen* Launch(int index)
    {
        Menu()->Timers().Start(index, 10);
        Menu()->Timers().Fire(index);
        return dynamic_cast<Screen*>(window->ScreenSlot(index));
    }

    // The cancel operation of the open screen (as its back button does);
    // destroys it at once.
    void Back()
    {
        if (CModeScreen* screen = window->FirstOpenScreen()) screen->OnCancel();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Members are built in this order and destroyed in reverse.
    QApplication& qtApplication = TestApplication();
    ArtLibraryScope art;
    RecordingPacer pacer;
    ScriptedMessageBoxes messageBoxes;
    RecordingSoundPlayer sounds;
    CnumiraApp app;
    std::unique_ptr<CnumiraDlg> window;
};

}  // namespace quizorb::testing
