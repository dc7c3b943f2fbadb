#pragma once

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <vector>

#include "profiles/ProfileService.h"
#include "screens/ScreenHost.h"

class QAction;
class QMenu;

namespace quizorb {

class MainMenu;
class ModeScreen;
class ScaledWindow;
class SkinButton;

// The main window: a borderless top-level window titled "Quizorb" that
// paints its own title strip (windowed) or tiled background (full screen),
// carries three skinned caption buttons and a system menu, and hosts exactly
// one child in its content rectangle: the main menu or one mode screen. It is
// the host of the mode screens.
class MainWindow : public QWidget, public ScreenHost {
    Q_OBJECT
public:
    // Control ids of the caption buttons.
    static constexpr int kMinimiseButton = 1000;
    static constexpr int kCloseButton = 1001;
    static constexpr int kToggleButton = 1002;
    static constexpr int kSoundButton = 1003;  // the speaker: sound on or off
    // Commands of the system menu.
    static constexpr int kMinimiseCommand = 32;
    static constexpr int kRestoreCommand = 48;
    static constexpr int kMaximiseCommand = 64;
    static constexpr int kCloseCommand = 0xF060;

    explicit MainWindow(QSize screenSize, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The pictures of the window's own first frame at full screen: the
    // background's tile and the caption buttons as they first show, with
    // their mask.
    static std::vector<int> FirstPictures();

    // Initialises the window (caption buttons, system menu, main menu,
    // background) and shows it full screen.
    void Create();
    // Create(), then runs until the window ends (closing it from the menu).
    void RunModal();
    // Ends the run at once, without closing slides or sounds.
    void EndNow() { EndRun(); }
    bool IsFinished() const { return finished_; }

    // Commands.
    void Toggle();              // windowed <-> full screen
    void Minimise();            // minimises; a later restore returns to the same mode
    void CloseCurrent();        // a mode screen returns to the menu; the menu ends the window
    void OnSizeNotification();  // the platform restored (or resized) the window
    void RequestClose();        // the platform's close command
    void ToggleSound();         // the speaker button and the key M

    // The window the main window is drawn in, scaled, when it is not its own
    // window (ScaledWindow calls it while embedding it). Its window commands
    // then act on that window.
    void ShowIn(ScaledWindow* window) { scaledWindow_ = window; }
    ScaledWindow* ShownIn() const { return scaledWindow_; }
    // The window's state changed (its own, or that of the window it is
    // shown in).
    void OnWindowStateChanged();
    // The scaled window's factor changed: the pictures drawn at the old
    // resolution are drawn again at the new one.
    void ScaleChanged();

    QSize ScreenSize() const { return screenSize_; }
    // The content rectangle of the current mode, in client coordinates.
    QRect ContentRect() const;
    SkinButton* CaptionButton(int controlId) const;
    QMenu* SystemMenu() const { return systemMenu_; }
    QAction* SystemMenuAction(int command) const;
    // The picture the window is painted from (null when scaled to full
    // screen: the pattern is then drawn straight from its tile).
    const QPixmap& BackBuffer() const { return backBuffer_; }

    // The open mode screen, nullptr while the menu is shown.
    ModeScreen* OpenScreen() const;
    void SetOpenScreen(ModeScreen* screen);
    // The open screen when it is that of the mode with that menu index, else
    // nullptr.
    ModeScreen* ScreenSlot(int index) const;

    // While a slide runs, close requests are ignored.
    void SetSliding(bool sliding) override { sliding_ = sliding; }
    bool IsSliding() const { return sliding_; }

    // The host of the mode screens.
    QWidget* HostWindow() override { return this; }
    QWidget* MenuWindow() override;
    void RaiseCaptionButtons() override;
    void ScreenLeft(int index) override;
    void StartReview(ReviewKind kind) override;

    MainMenu* mainMenu = nullptr;
    // -1 while the menu is shown, else the menu index of the open mode.
    int currentScreen = -1;
    bool dragArmed = false;

signals:
    // The window's run has ended.
    void Finished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The system menu's commands in the current language.
    void TranslateSystemMenu();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens the next part of the review run under way (ReviewRun.h).
    void LaunchReviewPart();

    void BuildSystemMenu();
    void UpdateSystemMenu(bool restore, bool minimise, bool maximise);
    void SkinCaptionButtons();
    // The names a screen reader says for the caption buttons (the
    // speaker's, which tells its state, comes with its skin).
    void NameCaptionButtons();
    // The speaker as the sound is now: with waves, or crossed out.
    void SkinSoundButton();
    void LayoutCaptionButtons(int windowWidth);
    void Layout(int mode);
    void ApplyWindowGeometry(int mode);
    void BuildBackground();
    void ShowSystemMenu(const QPoint& globalPos);
    void EndRun();
    void DragByHand(QMouseEvent* event);
    void CheckRestored();
    // The real top-level window: the scaled window when there is one.
    QWidget* TopLevel();
    const QWidget* TopLevel() const;
    void ShowWindow();
    void HideWindow();

    QSize screenSize_;
    ScaledWindow* scaledWindow_ = nullptr;
    // The one mode screen open over the menu (sliding in, open or sliding
    // out); null while the menu is shown.
    QPointer<ModeScreen> openScreen_;
    SkinButton* minimiseButton_ = nullptr;
    SkinButton* toggleButton_ = nullptr;
    SkinButton* closeButton_ = nullptr;
    SkinButton* soundButton_ = nullptr;
    QMenu* systemMenu_ = nullptr;
    QAction* restoreAction_ = nullptr;
    QAction* minimiseAction_ = nullptr;
    QAction* maximiseAction_ = nullptr;
    QAction* closeAction_ = nullptr;
    QPixmap backBuffer_;
    QPixmap background_;
    // The client area the pattern fills straight from its tile (scaled to
    // full screen), or empty when the back buffer is drawn.
    QSize patternArea_;
    QTimer restoreCheck_;
    bool sliding_ = false;
    bool applyingState_ = false;
    bool inSizeNotification_ = false;
    bool finished_ = false;
    // Moving the window by hand where the platform cannot (no window manager).
    bool manualDrag_ = false;
    QPoint manualDragOffset_;
    QPoint lastDragLocal_;
    bool skipDragEcho_ = false;
    // What is left of a review run: the parts still to open.
    std::optional<ProfileService::ReviewPlan> review_;
};

}  // namespace quizorb
