#include "soak/SoakDriver.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <random>
#include <vector>

#include "app/QuizorbApp.h"
#include "assets/Sound.h"
#include "controls/SkinButton.h"
#include "platform/MessageBox.h"
#include "platform/ModalDialogs.h"
#include "platform/Pace.h"
#include "platform/Random.h"
#include "platform/WindowTimers.h"
#include "practice/board/ScratchFolder.h"
#include "print/PrintService.h"
#include "print/SheetPainter.h"
#include "screens/RelaxedClock.h"
#include "support/ShellTestHarness.h"

namespace quizorb::testing {

namespace {

// Events between the progress lines of a run.
constexpr int kProgressEvery = 5000;

// Mixed into the run's seed for the clock that screens seed their deals
// from, so that it does not repeat the run's own draws.
constexpr std::uint32_t kClockSeedMix = 0x9e3779b9u;

// Keys a child may press anywhere: digits, arrows, page keys, the keys that
// confirm and cancel, editing keys, some letters and signs, the key that
// turns the sound on and off, and the keys that move the focus backwards
// and right-click a board.
struct SoakKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
constexpr SoakKey kKeys[] = {
    {Qt::Key_0},
    {Qt::Key_1},
    {Qt::Key_2},
    {Qt::Key_3},
    {Qt::Key_4},
    {Qt::Key_5},
    {Qt::Key_6},
    {Qt::Key_7},
    {Qt::Key_8},
    {Qt::Key_9},
    {Qt::Key_Left},
    {Qt::Key_Right},
    {Qt::Key_Up},
    {Qt::Key_Down},
    {Qt::Key_PageUp},
    {Qt::Key_PageDown},
    {Qt::Key_Space},
    {Qt::Key_Return},
    {Qt::Key_Enter},
    {Qt::Key_Escape},
    {Qt::Key_Backspace},
    {Qt::Key_Delete},
    {Qt::Key_Tab},
    {Qt::Key_Home},
    {Qt::Key_End},
    {Qt::Key_Period},
    {Qt::Key_Minus},
    {Qt::Key_Plus},
    {Qt::Key_A},
    {Qt::Key_Q},
    {Qt::Key_X},
    {Qt::Key_Z},
    {Qt::Key_F1},
    {Qt::Key_M},
    {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Space, Qt::ShiftModifier},
};

constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton};

// Each event of the run is one of these; the weights say how often.
enum class Action {
    Move,
    Click,
    PressOnly,
    ReleaseOnly,
    DoubleClick,
    Drag,
    Key,
    ClickControl,
    FireTimer,
    MinimiseAndRestore,
    ToggleFullScreen,
    CloseRequest,
    Back,
    Look,
};
struct WeightedAction {
    Action action;
    int weight;
    const char* name;
};
constexpr WeightedAction kActions[] = {
    {Action::Move, 16, "move"},
    {Action::Click, 22, "click"},
    {Action::PressOnly, 4, "press"},
    {Action::ReleaseOnly, 4, "release"},
    {Action::DoubleClick, 6, "double click"},
    {Action::Drag, 10, "drag"},
    {Action::Key, 16, "key"},
    {Action::ClickControl, 8, "button"},
    {Action::FireTimer, 12, "timer"},
    {Action::MinimiseAndRestore, 1, "minimise and restore"},
    {Action::ToggleFullScreen, 1, "toggle full screen"},
    {Action::CloseRequest, 1, "close request"},
    {Action::Back, 1, "back"},
    {Action::Look, 3, "look"},
};

class SoakRun;

// Waits of animations: now and then a timer of the screen expires in the
// middle, input arrives (it is queued and delivered after the animation, as
// in the program) or the window system asks to minimise or close.
class SoakPacer : public Pacer {
public:
    explicit SoakPacer(SoakRun& run) : run_(run), previous_(Pace::InstalledPacer()) { Pace::SetPacer(this); }
    ~SoakPacer() override { Pace::SetPacer(previous_); }
    SoakPacer(const SoakPacer&) = delete;
    SoakPacer& operator=(const SoakPacer&) = delete;
    void Wait(int ms) override;

private:
    SoakRun& run_;
    Pacer* previous_;
};

// Message boxes answered with a random button of their set; the screen's
// timers may expire while one is up.
class SoakMessageBoxes : public MessageBoxService {
public:
    explicit SoakMessageBoxes(SoakRun& run) : run_(run), previous_(InstalledMessageBoxService())
    {
        SetMessageBoxService(this);
    }
    ~SoakMessageBoxes() override { SetMessageBoxService(previous_); }
    SoakMessageBoxes(const SoakMessageBoxes&) = delete;
    SoakMessageBoxes& operator=(const SoakMessageBoxes&) = delete;
    MessageResult Show(QWidget* parent, const MessageRequest& request) override;

private:
    SoakRun& run_;
    MessageBoxService* previous_;
};

// Modal dialogs worked at random (clicks on their controls, keys) and then
// accepted, rejected or left open (cancelled).
class SoakDialogs : public ModalDialogService {
public:
    explicit SoakDialogs(SoakRun& run) : run_(run), previous_(InstalledModalDialogService())
    {
        SetModalDialogService(this);
    }
    ~SoakDialogs() override { SetModalDialogService(previous_); }
    SoakDialogs(const SoakDialogs&) = delete;
    SoakDialogs& operator=(const SoakDialogs&) = delete;
    DialogResult Show(QDialog& dialog) override;

private:
    SoakRun& run_;
    ModalDialogService* previous_;
};

// Printing from a screen or a settings dialog: the sheets are written to a
// PDF in the run's scratch folder, or the print is cancelled.
class SoakPrinting : public PrintService {
public:
    explicit SoakPrinting(SoakRun& run) : run_(run) { SetPrintService(this); }
    ~SoakPrinting() override { SetPrintService(nullptr); }
    SoakPrinting(const SoakPrinting&) = delete;
    SoakPrinting& operator=(const SoakPrinting&) = delete;
    PrintOutcome Print(QWidget* parent, const SheetContent& content) override;

private:
    SoakRun& run_;
};

// Context menus that Qt's own controls run modally (the scroll bar's
// "Scroll here" menu) and file dialogs (saving a child's history or report)
// are closed as soon as they show, from inside their loop, as a user who
// changes their mind would.
class ContextMenuCloser : public QObject {
public:
    ContextMenuCloser() { qApp->installEventFilter(this); }
    ~ContextMenuCloser() override { qApp->removeEventFilter(this); }
    ContextMenuCloser(const ContextMenuCloser&) = delete;
    ContextMenuCloser& operator=(const ContextMenuCloser&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                QMetaObject::invokeMethod(menu, &QWidget::close, Qt::QueuedConnection);
            } else if (auto* files = qobject_cast<QFileDialog*>(watched)) {
                QMetaObject::invokeMethod(files, &QDialog::reject, Qt::QueuedConnection);
            }
        }
        return false;
    }
};

// No timer expires by the wall clock during a run: the windows' own timers
// expire only when the soak fires them, and Qt's own (a text box's blinking
// cursor, a style's fades) and the main window's check after a restore not
// at all. Left to the wall clock they would expire inside the modal loops of
// Qt's own menus and dialogs, after however long the run took to get there,
// and a seed would no longer replay the same pictures on a slower or faster
// build, or on the same build twice.
class WallClockTimerStop : public QObject {
public:
    WallClockTimerStop() { qApp->installEventFilter(this); }
    ~WallClockTimerStop() override { qApp->removeEventFilter(this); }
    WallClockTimerStop(const WallClockTimerStop&) = delete;
    WallClockTimerStop& operator=(const WallClockTimerStop&) = delete;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override { return event->type() == QEvent::Timer; }
};

// The file that QUIZORB_SOAK_FRAMES names, open for writing, or null.
std::FILE* OpenFramesFile()
{
    const char* path = std::getenv("QUIZORB_SOAK_FRAMES");
    return path && *path ? std::fopen(path, "w") : nullptr;
}

class SoakRun {
public:
    SoakRun(const SoakScreen& entry, std::uint32_t seed, double scale)
        : entry_(entry),
          random_(seed),
          clock_(seed ^ kClockSeedMix),
          previousFolder_(QDir::currentPath()),
          shell_(MakeShell(scale))
    {
        // The practice screens keep their settings in the working folder.
        QDir::setCurrent(QString::fromStdString(folder_.Path()));
        // Screens seed their deals from the clock; here the run's seed
        // stands in for it, so that a seed replays every deal as well.
        SetClockSeedSource([this] { return static_cast<std::uint32_t>(clock_()); });
    }
    ~SoakRun()
    {
        SetClockSeedSource({});
        QDir::setCurrent(previousFolder_);
    }
    SoakRun(const SoakRun&) = delete;
    SoakRun& operator=(const SoakRun&) = delete;

    SoakOutcome Run(int events)
    {
        SoakOutcome outcome;
        if (!Open(outcome)) return outcome;
        for (int event = 0; event < events; ++event) {
            outcome.events = event + 1;
            Step();
            Settle();
            RecordFrame(event + 1);
            std::string broken = BrokenShellRule();
            if (broken.empty() && Screen()) broken = entry_.brokenRule(*Screen());
            if (!broken.empty()) {
                outcome.failure = "after event " + std::to_string(event + 1) + ": " + broken + History();
                return outcome;
            }
            if (!Screen() && !Open(outcome)) return outcome;
            // Long runs say how far they have got, so that a run stopped from
            // outside still tells how many events passed clean.
            if ((event + 1) % kProgressEvery == 0) std::fprintf(stderr, "soak: %d events clean\n", event + 1);
        }
        outcome.failure = CheckMenuReachable();
        return outcome;
    }

    // With QUIZORB_SOAK_FRAMES naming a file, a digest of the whole window's
    // picture after every event goes there, one line per event: two builds
    // that draw alike write the same file for the same seed.
    void RecordFrame(int event)
    {
        if (!frames_) return;
        const QImage picture = shell_.window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCryptographicHash digest(QCryptographicHash::Sha1);
        digest.addData(
            QByteArrayView(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
        std::fprintf(frames_.get(), "%d %dx%d %s\n", event, picture.width(), picture.height(),
                     digest.result().toHex().constData());
    }

    // --- What the services call ---------------------------------------------

    void DuringWait()
    {
        if (waitDepth_ > 2) return;
        ++waitDepth_;
        // Animations wait many times per event: the window system's requests
        // come rarely.
        const int roll = Below(1000);
        if (roll < 300) {
            FireRandomTimer();
        } else if (roll < 400) {
            PostRandomInput();
        } else if (roll == 400 && modalDepth_ == 0) {
            Note("window system: minimise and restore during a wait");
            MinimiseAndRestore();
        } else if (roll == 401 && modalDepth_ == 0) {
            Note("window system: close during a wait");
            shell_.window->RequestClose();
            if (opening_) closedWhileOpening_ = true;
        }
        --waitDepth_;
    }

    void WhileModal()
    {
        ++modalDepth_;
        for (int n = Below(3); n > 0; --n) FireRandomTimer();
        --modalDepth_;
    }

    MessageResult AnswerBox(const MessageRequest& request)
    {
        WhileModal();
        std::vector<MessageResult> choices;
        switch (request.buttons) {
            case MessageButtons::Ok:
                choices = {MessageResult::Ok};
                break;
            case MessageButtons::OkCancel:
                choices = {MessageResult::Ok, MessageResult::Cancel};
                break;
            case MessageButtons::YesNo:
                choices = {MessageResult::Yes, MessageResult::No};
                break;
            case MessageButtons::YesNoCancel:
                choices = {MessageResult::Yes, MessageResult::No, MessageResult::Cancel};
                break;
        }
        const MessageResult answer =
            choices[static_cast<std::size_t>(Below(static_cast<int>(choices.size())))];
        Note("message box \"" + request.text.toStdString() + "\" answered " +
             std::to_string(static_cast<int>(answer)));
        return answer;
    }

    PrintOutcome AnswerPrint(const SheetContent& content)
    {
        Note("print");
        if (Below(3) == 0) return PrintOutcome::Cancelled;
        const QString pdf =
            QDir(QString::fromStdString(folder_.Path())).filePath(QStringLiteral("print.pdf"));
        return WriteSheetsPdf(pdf, content) ? PrintOutcome::Printed : PrintOutcome::Failed;
    }

    DialogResult WorkDialog(QDialog& dialog)
    {
        Note("dialog \"" + dialog.windowTitle().toStdString() + "\"");
        ++modalDepth_;
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        QPointer<QDialog> alive(&dialog);
        for (int n = Below(10); n > 0 && alive && dialog.isVisible(); --n) {
            if (Below(3) == 0) {
                QWidget* target = QApplication::focusWidget();
                if (!target || !dialog.isAncestorOf(target)) target = &dialog;
                const SoakKey& key = RandomKey();
                QTest::keyClick(target, key.key, key.modifiers);
            } else {
                const QList<QWidget*> children = VisibleChildren(dialog);
                QWidget* target =
                    children.isEmpty() ? &dialog : children[Below(static_cast<int>(children.size()))];
                const QPoint at(Below(std::max(1, target->width())), Below(std::max(1, target->height())));
                QTest::mouseClick(target, kButtons[Below(2)], Qt::NoModifier, at);
            }
            ClosePopups();
            if (Below(4) == 0) FireRandomTimer();
        }
        if (alive && dialog.isVisible()) {
            const int roll = Below(10);
            if (roll < 5) {
                dialog.accept();
            } else if (roll < 9) {
                dialog.reject();
            }
        }
        --modalDepth_;
        if (!alive) return DialogResult::Cancel;
        const bool accepted = dialog.result() == QDialog::Accepted;
        dialog.hide();
        return accepted ? DialogResult::Ok : DialogResult::Cancel;
    }

private:
    int Below(int n) { return n <= 1 ? 0 : static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
    const SoakKey& RandomKey() { return kKeys[Below(static_cast<int>(std::size(kKeys)))]; }

    ModeScreen* Screen() const { return shell_.window->ScreenSlot(entry_.index); }
    QWindow* Handle() const
    {
        return shell_.scaledWindow ? shell_.scaledWindow->windowHandle() : shell_.window->windowHandle();
    }

    // The main window at 1 x, or its design in a scaled window `scale`
    // times as large.
    static ShellTestHarness MakeShell(double scale)
    {
        // Each run starts as the program does, with sound (an M of the run
        // before may have turned it off) and the clocks shown.
        SetSoundOn(true);
        SetClockRelaxed(false);
        if (scale == 1) return ShellTestHarness();
        return ShellTestHarness(ShellTestHarness::Scaled{
            QSize(static_cast<int>(std::lround(1024 * scale)), static_cast<int>(std::lround(768 * scale)))});
    }

    // QUIZORB_SOAK_TRACE=1 prints every event as it is sent (for replays).
    void Note(std::string text)
    {
        static const bool trace = qEnvironmentVariableIsSet("QUIZORB_SOAK_TRACE");
        if (trace) std::fprintf(stderr, "soak: %s\n", text.c_str());
        history_.push_back(std::move(text));
        if (history_.size() > 24) history_.pop_front();
    }
    std::string History() const
    {
        std::string text = "\n  last events (oldest first):";
        for (const std::string& line : history_) text += "\n    " + line;
        return text;
    }

    bool Open(SoakOutcome& outcome)
    {
        // The menu can only be clicked on a window that is shown.
        if (App().windowMode < 0) shell_.window->OnSizeNotification();
        if (std::getenv("QUIZORB_SOAK_TRACE") && !history_.empty())
            std::fprintf(stderr, "%s\n", History().c_str());
        Note("open from the menu");
        opening_ = true;
        closedWhileOpening_ = false;
        ModeScreen* screen = shell_.Launch(entry_.index);
        opening_ = false;
        Settle();
        // A close request right after the slide-in may already have taken
        // the screen away again, and input queued during the slide may do
        // so when it is delivered.
        if (!screen && !closedWhileOpening_) {
            outcome.failure = "the menu button did not open the screen" + History();
            return false;
        }
        // Screens seed the program's generator when they open (from the
        // run's stand-in clock); from here on it follows the run's own draws.
        SeedRandom(static_cast<std::uint32_t>(random_()));
        ++outcome.visits;
        return true;
    }

    // Delivers what was queued meanwhile (input posted during animations,
    // deferred deletions), as the event loop does when control returns to it.
    void Settle()
    {
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    static QList<QWidget*> VisibleChildren(QWidget& parent)
    {
        QList<QWidget*> children;
        for (QWidget* child : parent.findChildren<QWidget*>()) {
            if (child->isVisible() && !child->isWindow()) children.push_back(child);
        }
        return children;
    }

    static void ClosePopups()
    {
        for (int n = 0; n < 8; ++n) {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup) break;
            popup->close();
        }
    }

    // A point in window coordinates: inside a random control of the screen,
    // or anywhere on the screen.
    QPoint RandomPoint()
    {
        ModeScreen* screen = Screen();
        const QRect window = shell_.window->rect();
        if (!screen) return QPoint(Below(window.width()), Below(window.height()));
        const QList<QWidget*> children = VisibleChildren(*screen);
        QPoint local;
        if (!children.isEmpty() && Below(5) < 3) {
            QWidget* child = children[Below(static_cast<int>(children.size()))];
            const QPoint inside(Below(std::max(1, child->width())), Below(std::max(1, child->height())));
            local = child->mapTo(screen, inside);
        } else {
            // The window around the screen (its caption strip, whose right
            // click opens the system menu with Close) is left to the window
            // actions.
            local = QPoint(Below(screen->width()), Below(screen->height()));
        }
        const QPoint point = screen->mapTo(shell_.window.get(), local);
        return QPoint(std::clamp(point.x(), 0, window.width() - 1),
                      std::clamp(point.y(), 0, window.height() - 1));
    }

    // One mouse event through the platform's path, so that it reaches the
    // widget under the pointer as a real one does.
    void Mouse(QEvent::Type type, QPoint point, Qt::MouseButton button)
    {
        QWindow* handle = Handle();
        if (!handle) return;
        timestamp_ += static_cast<ulong>(1 + Below(Below(3) == 0 ? 600 : 60));
        if (type == QEvent::MouseButtonPress) held_ |= button;
        if (type == QEvent::MouseButtonRelease) held_ &= ~Qt::MouseButtons(button);
        // In a scaled window the point of the design lands where the window
        // shows it.
        if (shell_.scaledWindow) point = shell_.scaledWindow->mapFromScene(QPointF(point));
        qt_handleMouseEvent(handle, QPointF(point), QPointF(handle->mapToGlobal(point)), held_,
                            type == QEvent::MouseMove ? Qt::NoButton : button, type, Qt::NoModifier,
                            static_cast<int>(timestamp_));
        // A right press beside a screen that has just left opens the
        // window's system menu under the pointer, where the next click of a
        // double click would choose Close and end the program; the soak
        // dismisses it at once and closes through its own action instead.
        ClosePopups();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ModeScreen* screen = Screen();
        QWidget* target = QApplication::focusWidget();
        if (!target || (screen && !screen->isAncestorOf(target) && target != screen) || Below(4) == 0) {
            target = screen ? static_cast<QWidget*>(screen) : shell_.window.get();
        }
        QTest::keyClick(target, key, modifiers);
    }

    void FireRandomTimer()
    {
        ModeScreen* screen = Screen();
        if (!screen) return;
        const std::vector<int> ids = screen->Timers().RunningIds();
        if (ids.empty()) return;
        const int id = ids[static_cast<std::size_t>(Below(static_cast<int>(ids.size())))];
        Note("timer " + std::to_string(id));
        screen->Timers().Fire(id);
    }

    // Input that arrives during an animation waits in the queue.
    void PostRandomInput()
    {
        ModeScreen* screen = Screen();
        if (!screen) return;
        const QList<QWidget*> children = VisibleChildren(*screen);
        QWidget* target =
            children.isEmpty() || Below(2) == 0 ? screen : children[Below(static_cast<int>(children.size()))];
        const QPointF local(Below(std::max(1, target->width())), Below(std::max(1, target->height())));
        const QPointF global = target->mapToGlobal(local);
        const Qt::MouseButton button = kButtons[Below(2)];
        switch (Below(4)) {
            case 0:
                Note("queued press");
                QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                                    button, button, Qt::NoModifier));
                break;
            case 1:
                Note("queued release");
                QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                                    button, Qt::NoButton, Qt::NoModifier));
                break;
            case 2:
                Note("queued move");
                QCoreApplication::postEvent(
                    target, new QMouseEvent(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton,
                                            Qt::NoModifier));
                break;
            default: {
                const SoakKey& key = RandomKey();
                Note("queued key " + std::to_string(static_cast<int>(key.key)));
                QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key.key, key.modifiers));
                break;
            }
        }
    }

    void MinimiseAndRestore()
    {
        shell_.window->Minimise();
        // The platform brings it back later (the taskbar, the window manager).
        shell_.window->OnSizeNotification();
    }

    Action PickAction()
    {
        int total = 0;
        for (const WeightedAction& a : kActions) total += a.weight;
        int roll = Below(total);
        for (const WeightedAction& a : kActions) {
            if (roll < a.weight) {
                Note(a.name);
                return a.action;
            }
            roll -= a.weight;
        }
        return Action::Move;
    }

    void Step()
    {
        ClosePopups();
        const Qt::MouseButton button = kButtons[Below(2)];
        switch (PickAction()) {
            case Action::Move:
                Mouse(QEvent::MouseMove, RandomPoint(), Qt::NoButton);
                break;
            case Action::Click: {
                const QPoint point = RandomPoint();
                Mouse(QEvent::MouseMove, point, Qt::NoButton);
                Mouse(QEvent::MouseButtonPress, point, button);
                Mouse(QEvent::MouseButtonRelease, point, button);
                break;
            }
            case Action::PressOnly:
                Mouse(QEvent::MouseButtonPress, RandomPoint(), button);
                break;
            case Action::ReleaseOnly:
                Mouse(QEvent::MouseButtonRelease, RandomPoint(), button);
                break;
            case Action::DoubleClick: {
                const QPoint point = RandomPoint();
                for (int n = 0; n < 2; ++n) {
                    Mouse(QEvent::MouseButtonPress, point, button);
                    Mouse(QEvent::MouseButtonRelease, point, button);
                }
                break;
            }
            case Action::Drag: {
                Mouse(QEvent::MouseButtonPress, RandomPoint(), button);
                for (int n = 1 + Below(5); n > 0; --n) Mouse(QEvent::MouseMove, RandomPoint(), Qt::NoButton);
                Mouse(QEvent::MouseButtonRelease, RandomPoint(), button);
                break;
            }
            case Action::Key: {
                const SoakKey& key = RandomKey();
                Key(key.key, key.modifiers);
                break;
            }
            case Action::ClickControl: {
                ModeScreen* screen = Screen();
                if (!screen) break;
                // The back button has an action of its own.
                QList<SkinButton*> buttons = screen->findChildren<SkinButton*>();
                buttons.removeIf(
                    [&](const SkinButton* b) { return b->ControlId() == screen->Transition().backButton; });
                if (buttons.isEmpty()) break;
                SkinButton* control = buttons[Below(static_cast<int>(buttons.size()))];
                Note("  control " + std::to_string(control->ControlId()));
                control->click();
                break;
            }
            case Action::FireTimer:
                FireRandomTimer();
                break;
            case Action::MinimiseAndRestore:
                MinimiseAndRestore();
                break;
            case Action::ToggleFullScreen:
                shell_.window->Toggle();
                break;
            case Action::CloseRequest:
                // Alt+F4: the key reaches the program, the window manager asks to close.
                Key(Qt::Key_F4, Qt::AltModifier);
                if (Screen()) shell_.window->RequestClose();
                break;
            case Action::Look:
                // The window as it is shown now: every widget paints itself.
                shell_.window->grab();
                break;
            case Action::Back:
                if (ModeScreen* screen = Screen()) {
                    if (SkinButton* back = screen->Control(screen->Transition().backButton)) back->click();
                }
                break;
        }
    }

    // What the shell promises whenever control is back in the event loop.
    std::string BrokenShellRule() const
    {
        MainWindow& window = *shell_.window;
        if (window.IsFinished()) return "the main window ended";
        if (window.IsSliding()) return "a slide is still running";
        ModeScreen* open = window.OpenScreen();
        if (open) {
            if (open != Screen()) return "another screen is open";
            if (open->IsLeaving()) return "the screen is leaving but still there";
            if (window.currentScreen != entry_.index) return "the current mode is not the open screen";
            if (!open->isVisible() && App().windowMode >= 0) return "the open screen is hidden";
        } else {
            if (window.currentScreen != -1) return "no screen is open but the current mode is set";
            if (!shell_.Menu()->isVisible() || !shell_.Menu()->isEnabled()) return "the menu is not usable";
        }
        return {};
    }

    std::string CheckMenuReachable()
    {
        Note("back to the menu at the end");
        if (App().windowMode < 0) shell_.window->OnSizeNotification();
        shell_.Back();
        Settle();
        if (shell_.window->OpenScreen()) return "the screen did not leave at the end" + History();
        const std::string broken = BrokenShellRule();
        if (!broken.empty()) return "at the end: " + broken + History();
        const SkinButton* button = shell_.Menu()->Button(entry_.index);
        // The progress screen opens from the profile chip, not from a button.
        if (button && !button->isEnabled()) return "the menu button is not enabled at the end" + History();
        if (!shell_.Launch(entry_.index)) return "the screen does not open again at the end" + History();
        shell_.Back();
        return {};
    }

    const SoakScreen& entry_;
    std::mt19937 random_;
    std::mt19937 clock_;  // what the screens read as the clock when they seed their deals
    ScratchFolder folder_;
    QString previousFolder_;
    ShellTestHarness shell_;
    ContextMenuCloser menuCloser_;
    WallClockTimerStop wallClockTimerStop_;
    SoakPacer pacer_{*this};
    SoakMessageBoxes boxes_{*this};
    SoakDialogs dialogs_{*this};
    SoakPrinting printing_{*this};
    std::deque<std::string> history_;
    Qt::MouseButtons held_;
    ulong timestamp_ = 1000;
    int waitDepth_ = 0;
    bool opening_ = false;
    bool closedWhileOpening_ = false;
    int modalDepth_ = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> frames_{OpenFramesFile(), &std::fclose};
};

void SoakPacer::Wait(int /*ms*/)
{
    run_.DuringWait();
}

MessageResult SoakMessageBoxes::Show(QWidget* /*parent*/, const MessageRequest& request)
{
    return run_.AnswerBox(request);
}

PrintOutcome SoakPrinting::Print(QWidget* /*parent*/, const SheetContent& content)
{
    return run_.AnswerPrint(content);
}

DialogResult SoakDialogs::Show(QDialog& dialog)
{
    return run_.WorkDialog(dialog);
}

}  // namespace

SoakOutcome RunSoak(const SoakScreen& screen, std::uint32_t seed, int events, double scale)
{
    SoakRun run(screen, seed, scale);
    return run.Run(events);
}

}  // namespace quizorb::testing
