#pragma once

// Headless test support for the shell and the mode screens, on the
// application that the Qt test main sets up: the application object with its
// main window on a screen of a chosen size, instant slides (the waits are recorded), scripted
// message boxes and modal dialogs, and recorded sounds.
//
//   ShellTestHarness shell;                      // 1024 x 768, main window created
//   auto* screen = shell.Launch<CardGameScreen>(1);   // as if its menu button was clicked
//   ...                                          // drive the screen
//   shell.Back();                                // the screen's cancel: slides back to the menu
//
//   ShellTestHarness scaled(ShellTestHarness::Scaled{QSize(2048, 1536)});  // the design at 2 x

#include <QApplication>
#include <QSize>
#include <memory>

#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/QuizorbApp.h"
#include "app/ScaledWindow.h"
#include "screens/ModeScreen.h"
#include "support/ArtLibraryScope.h"
#include "support/RecordingPacer.h"
#include "support/RecordingSoundPlayer.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedMessageBoxes.h"

namespace quizorb::testing {

class ShellTestHarness {
public:
    explicit ShellTestHarness(QSize screenSize = QSize(1024, 768))
    {
        window = std::make_unique<MainWindow>(screenSize);
        window->Create();
    }

    // The main window's 1024 x 768 design shown in a scaled window of
    // `windowSize` device pixels (the offscreen screen's ratio is 1).
    struct Scaled {
        QSize windowSize;
    };
    explicit ShellTestHarness(Scaled scaled)
    {
        window = std::make_unique<MainWindow>(QSize(1024, 768));
        scaledWindow = std::make_unique<ScaledWindow>(*window);
        window->Create();
        ResizeScaledWindow(scaled.windowSize);
    }
    void ResizeScaledWindow(QSize windowSize)
    {
        scaledWindow->setWindowState(Qt::WindowNoState);
        scaledWindow->setGeometry(QRect(QPoint(0, 0), windowSize));
    }
    // Where a point of `widget` (inside the main window) is on the scaled
    // window's viewport.
    QPoint OnViewport(const QWidget* widget, QPoint point) const
    {
        return scaledWindow->mapFromScene(QPointF(widget->mapTo(window.get(), point)));
    }
    ~ShellTestHarness()
    {
        scaledWindow.reset();
        window.reset();
        // Screens already hidden wait for deleteLater.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ShellTestHarness(const ShellTestHarness&) = delete;
    ShellTestHarness& operator=(const ShellTestHarness&) = delete;

    MainMenu* Menu() const { return window->mainMenu; }

    // Clicks the menu button of `index` and lets its launch timer expire;
    // returns the screen now open (slid in), or nullptr when none opened.
    template <typename Screen = ModeScreen>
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
        if (ModeScreen* screen = window->OpenScreen()) screen->OnCancel();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Members are built in this order and destroyed in reverse.
    ArtLibraryScope art;
    RecordingPacer pacer;
    ScriptedMessageBoxes messageBoxes;
    ScriptedDialogs dialogs;  // modal dialogs: cancelled unless a test answers them
    RecordingSoundPlayer sounds;
    QuizorbApp app;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ScaledWindow> scaledWindow;  // only when scaled
};

}  // namespace quizorb::testing
