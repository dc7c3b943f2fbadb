#include "app/MainWindow.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <cstdlib>

#include "app/MainMenu.h"
#include "app/QuizorbApp.h"
#include "app/ReviewRun.h"
#include "app/ScaledWindow.h"
#include "app/ShellLayout.h"
#include "assets/Art.h"
#include "assets/ArtIds.h"
#include "assets/ProgramResources.h"
#include "assets/Sound.h"
#include "controls/KeyboardFocus.h"
#include "controls/SkinButton.h"
#include "platform/ContentScale.h"
#include "platform/MessageBox.h"
#include "screens/ModeScreen.h"

namespace quizorb {

namespace {

constexpr int kTitleStripPicture = kArtTitleStrip;
constexpr int kTilePicture = kArtFullScreenTile;
constexpr int kTileSize = 100;

QRect ToQRect(const SlideRect& r)
{
    return QRect(r.x, r.y, r.width, r.height);
}

// Widgets that take typed letters: the key M types there.
bool TakesText(const QWidget* widget)
{
    if (widget == nullptr) return false;
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->isEditable();
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QTextEdit*>(widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

// The key M on its own (Shift allowed, for Caps Lock's sake).
bool IsSoundKey(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers others = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return key.key() == Qt::Key_M && others == Qt::NoModifier;
}

}  // namespace

MainWindow::MainWindow(QSize screenSize, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), screenSize_(screenSize)
{
    // The back buffer covers the whole client area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    restoreCheck_.setSingleShot(true);
    restoreCheck_.setInterval(150);
    connect(&restoreCheck_, &QTimer::timeout, this, &MainWindow::CheckRestored);
}

MainWindow::~MainWindow()
{
    if (App().mainWindow == this) App().mainWindow = nullptr;
}

std::vector<int> MainWindow::FirstPictures()
{
    return {kTilePicture, kArtCaptionMinimiseNormal, kArtCaptionMaximiseNormal, kArtCaptionCloseNormal,
            kArtCaptionButtonMask};
}

void MainWindow::Create()
{
    BuildSystemMenu();
    setWindowIcon(ProgramIcon());
    setWindowTitle(QStringLiteral("Quizorb"));

    App().mainWindow = this;
    dragArmed = false;
    currentScreen = -1;

    SkinCaptionButtons();
    ApplyWindowGeometry(App().windowMode);
    LayoutCaptionButtons(
        WindowRectForMode(App().windowMode, screenSize_.width(), screenSize_.height()).width);

    mainMenu = nullptr;
    openScreen_ = nullptr;
    mainMenu = new MainMenu(this);
    mainMenu->show();

    BuildBackground();
    App().shellReady = true;

    // Alt+Space opens the system menu, Alt+F4 closes as the close command does
    // (a window manager that keeps Alt+F4 for itself sends the close request).
    auto* systemMenuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(systemMenuKey, &QShortcut::activated, this,
            [this] { ShowSystemMenu(mapToGlobal(QPoint(0, 0))); });
    auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(closeKey, &QShortcut::activated, this, &MainWindow::RequestClose);

    ShowWindow();
    TopLevel()->windowHandle()->installEventFilter(this);
    // The key M, wherever the focus is.
    qApp->installEventFilter(this);
    // From the first Tab or arrow key on, the focus shows; not before.
    KeyboardFocus::Instance().Hide();
    TopLevel()->activateWindow();
    mainMenu->FocusFirstButton();
}

void MainWindow::RunModal()
{
    Create();
    if (finished_) return;
    QEventLoop loop;
    connect(this, &MainWindow::Finished, &loop, &QEventLoop::quit);
    loop.exec();
}

void MainWindow::BuildSystemMenu()
{
    systemMenu_ = new QMenu(this);
    restoreAction_ = systemMenu_->addAction(QString());
    minimiseAction_ = systemMenu_->addAction(QString());
    maximiseAction_ = systemMenu_->addAction(QString());
    systemMenu_->addSeparator();
    closeAction_ = systemMenu_->addAction(QString());
    TranslateSystemMenu();
    restoreAction_->setData(kRestoreCommand);
    minimiseAction_->setData(kMinimiseCommand);
    maximiseAction_->setData(kMaximiseCommand);
    closeAction_->setData(kCloseCommand);
    maximiseAction_->setEnabled(false);
    // Queued, so that the menu has closed before the window changes.
    connect(restoreAction_, &QAction::triggered, this, &MainWindow::Toggle, Qt::QueuedConnection);
    connect(maximiseAction_, &QAction::triggered, this, &MainWindow::Toggle, Qt::QueuedConnection);
    connect(minimiseAction_, &QAction::triggered, this, &MainWindow::Minimise, Qt::QueuedConnection);
    connect(closeAction_, &QAction::triggered, this, &MainWindow::RequestClose, Qt::QueuedConnection);
}

QAction* MainWindow::SystemMenuAction(int command) const
{
    switch (command) {
        case kRestoreCommand:
            return restoreAction_;
        case kMinimiseCommand:
            return minimiseAction_;
        case kMaximiseCommand:
            return maximiseAction_;
        case kCloseCommand:
            return closeAction_;
        default:
            return nullptr;
    }
}

void MainWindow::UpdateSystemMenu(bool restore, bool minimise, bool maximise)
{
    restoreAction_->setEnabled(restore);
    minimiseAction_->setEnabled(minimise);
    maximiseAction_->setEnabled(maximise);
}

void MainWindow::ShowSystemMenu(const QPoint& globalPos)
{
    if (sliding_ || finished_) return;
    systemMenu_->popup(globalPos);
}

void MainWindow::SkinCaptionButtons()
{
    minimiseButton_ = new SkinButton(this, kMinimiseButton);
    minimiseButton_->ApplySkin(kArtCaptionMinimiseNormal, kArtCaptionMinimisePressed,
                               kArtCaptionMinimiseHover, 0, kArtCaptionButtonMask);
    toggleButton_ = new SkinButton(this, kToggleButton);
    toggleButton_->ApplySkin(kArtCaptionMaximiseNormal, kArtCaptionMaximisePressed, kArtCaptionMaximiseHover,
                             0, kArtCaptionButtonMask);
    closeButton_ = new SkinButton(this, kCloseButton);
    closeButton_->ApplySkin(kArtCaptionCloseNormal, kArtCaptionClosePressed, kArtCaptionCloseHover, 0,
                            kArtCaptionButtonMask);
    soundButton_ = new SkinButton(this, kSoundButton);
    SkinSoundButton();
    NameCaptionButtons();
    for (SkinButton* button : {soundButton_, minimiseButton_, toggleButton_, closeButton_}) {
        // The keyboard focus stays with the menu or the mode screen.
        button->setFocusPolicy(Qt::NoFocus);
        // Shown with the window; a window already shown inside a scaled
        // window shows them now.
        button->show();
    }
    connect(minimiseButton_, &QAbstractButton::clicked, this, &MainWindow::Minimise);
    connect(toggleButton_, &QAbstractButton::clicked, this, &MainWindow::Toggle);
    connect(closeButton_, &QAbstractButton::clicked, this, &MainWindow::CloseCurrent);
    connect(soundButton_, &QAbstractButton::clicked, this, &MainWindow::ToggleSound);
    // The child playing (or their sound) changed: the speaker shows it.
    if (ProfileService* service = ProfileService::Instance())
        connect(service, &ProfileService::PlaySettingsChanged, this, &MainWindow::SkinSoundButton);
}

void MainWindow::SkinSoundButton()
{
    if (!soundButton_) return;
    if (IsSoundOn()) {
        soundButton_->ApplySkin(kArtCaptionSoundOnNormal, kArtCaptionSoundOnPressed, kArtCaptionSoundOnHover,
                                0, kArtCaptionButtonMask);
        soundButton_->setToolTip(tr("Sound off (M)"));
        soundButton_->setAccessibleName(tr("Sound: on"));
    } else {
        soundButton_->ApplySkin(kArtCaptionSoundOffNormal, kArtCaptionSoundOffPressed,
                                kArtCaptionSoundOffHover, 0, kArtCaptionButtonMask);
        soundButton_->setToolTip(tr("Sound on (M)"));
        soundButton_->setAccessibleName(tr("Sound: off"));
    }
    // What a click does, said after the name.
    soundButton_->setAccessibleDescription(soundButton_->toolTip());
}

void MainWindow::ToggleSound()
{
    if (ProfileService* service = ProfileService::Instance()) {
        // Remembered for the child playing; the service tells us to re-skin.
        service->ToggleSound();
    } else {
        SetSoundOn(!IsSoundOn());
    }
    SkinSoundButton();
}

void MainWindow::NameCaptionButtons()
{
    if (!minimiseButton_) return;
    minimiseButton_->setAccessibleName(tr("Minimize"));
    toggleButton_->setAccessibleName(tr("Full screen or window"));
    closeButton_->setAccessibleName(tr("Close"));
}

SkinButton* MainWindow::CaptionButton(int controlId) const
{
    switch (controlId) {
        case kMinimiseButton:
            return minimiseButton_;
        case kToggleButton:
            return toggleButton_;
        case kCloseButton:
            return closeButton_;
        case kSoundButton:
            return soundButton_;
        default:
            return nullptr;
    }
}

void MainWindow::LayoutCaptionButtons(int windowWidth)
{
    const QSize size = closeButton_->size();
    closeButton_->setGeometry(CaptionButtonX(windowWidth, size.width(), 0), 0, size.width(), size.height());
    toggleButton_->setGeometry(CaptionButtonX(windowWidth, size.width(), 1), 0, size.width(), size.height());
    minimiseButton_->setGeometry(CaptionButtonX(windowWidth, size.width(), 2), 0, size.width(),
                                 size.height());
    soundButton_->setGeometry(CaptionButtonX(windowWidth, size.width(), 3), 0, size.width(), size.height());
    for (SkinButton* button : {soundButton_, minimiseButton_, toggleButton_, closeButton_}) button->raise();
}

QRect MainWindow::ContentRect() const
{
    return ToQRect(ContentRectForMode(App().windowMode, screenSize_.width(), screenSize_.height()));
}

void MainWindow::ApplyWindowGeometry(int mode)
{
    const QRect rect = ToQRect(WindowRectForMode(mode, screenSize_.width(), screenSize_.height()));
    if (scaledWindow_) {
        // The design keeps its own size; the scaled window fits it to the
        // screen.
        applyingState_ = true;
        resize(rect.size());
        scaledWindow_->Place(mode);
        applyingState_ = false;
        return;
    }
    // Full screen is a frameless window over the whole screen. Where the
    // platform's screen is the one we lay out for, the window also asks for
    // the full-screen state, so that a window manager keeps panels below it.
    const QScreen* platformScreen = screen();
    const bool platformFullScreen = std::abs(mode) == kFullScreen && platformScreen != nullptr &&
                                    platformScreen->geometry().size() == screenSize_;
    applyingState_ = true;
    setWindowState(platformFullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
    setGeometry(rect);
    applyingState_ = false;
}

void MainWindow::Layout(int mode)
{
    ApplyWindowGeometry(mode);
    LayoutCaptionButtons(WindowRectForMode(mode, screenSize_.width(), screenSize_.height()).width);
    const QRect content = ToQRect(ContentRectForMode(mode, screenSize_.width(), screenSize_.height()));
    if (currentScreen == -1 && mainMenu) mainMenu->setGeometry(content);
    if (openScreen_) openScreen_->setGeometry(content);
}

void MainWindow::BuildBackground()
{
    const int mode = App().windowMode;
    const QSize client = ToQRect(WindowRectForMode(mode, screenSize_.width(), screenSize_.height())).size();
    // At the scaled window's resolution when there is one.
    const double factor = ContentScale();
    const bool windowed = std::abs(mode) == kWindowed;
    background_ = ScaledArtBitmap(windowed ? kTitleStripPicture : kTilePicture);
    // Scaled to full screen, the background is the pattern alone: it is
    // drawn straight from its tile, as the scaled window continues it in its
    // margins, without a buffer of the whole screen to allocate and fill.
    patternArea_ = factor != 1 && !windowed && !background_.isNull() ? client : QSize();
    if (!patternArea_.isEmpty()) {
        backBuffer_ = QPixmap();
        if (isVisible()) repaint();
        return;
    }
    backBuffer_ = QPixmap(ScaledSize(client, factor));
    backBuffer_.setDevicePixelRatio(factor);
    backBuffer_.fill(Qt::black);
    QPainter painter(&backBuffer_);
    if (windowed) {
        if (!background_.isNull()) {
            DrawPicturePart(painter, QPoint(0, 0), background_,
                            QRect(0, 0, kWindowedWidth, kTitleStripHeight));
        }
    } else if (!background_.isNull()) {
        for (int x = 0; x <= client.width(); x += kTileSize) {
            for (int y = 0; y <= client.height(); y += kTileSize) {
                DrawPicturePart(painter, QPoint(x, y), background_, QRect(0, 0, kTileSize, kTileSize));
            }
        }
    }
    painter.end();
    if (isVisible()) repaint();
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (App().windowMode < 0 && TopLevel()->isMinimized()) {
        painter.fillRect(rect(), Qt::black);
        const QIcon icon = windowIcon();
        const QSize iconSize(32, 32);
        icon.paint(&painter,
                   QRect(rect().center() - QPoint(iconSize.width() / 2, iconSize.height() / 2), iconSize));
        return;
    }
    QSize covered = patternArea_;
    if (covered.isEmpty()) {
        painter.drawPixmap(0, 0, backBuffer_);
        covered = DesignSize(backBuffer_);
    } else {
        DrawTiledPattern(painter, QRectF(event->rect().intersected(QRect(QPoint(0, 0), covered))),
                         background_);
    }
    // A window manager may make the window larger than the background.
    if (width() > covered.width()) {
        painter.fillRect(covered.width(), 0, width() - covered.width(), height(), Qt::black);
    }
    if (height() > covered.height()) {
        painter.fillRect(0, covered.height(), width(), height() - covered.height(), Qt::black);
    }
}

void MainWindow::Toggle()
{
    if (sliding_ || finished_) return;
    HideWindow();
    const int mode = App().windowMode;
    // Full screen and minimised-from-full-screen go windowed; the others go
    // full screen.
    const int next = (mode == kFullScreen || mode == kMinimisedFromFullScreen) ? kWindowed : kFullScreen;
    if (next == kWindowed) {
        UpdateSystemMenu(false, true, true);
    } else {
        UpdateSystemMenu(true, true, false);
    }
    App().windowMode = next;
    Layout(next);
    ShowWindow();
    BuildBackground();
}

void MainWindow::Minimise()
{
    // Already minimised (possible without a window manager, where the window
    // stays on the screen): nothing to do.
    if (sliding_ || finished_ || App().windowMode < 0) return;
    minimiseAction_->setEnabled(false);
    applyingState_ = true;
    TopLevel()->showMinimized();
    applyingState_ = false;
    App().windowMode = -App().windowMode;
}

void MainWindow::OnSizeNotification()
{
    if (!App().shellReady || inSizeNotification_ || finished_) return;
    inSizeNotification_ = true;
    // The window stays mapped: unmapping a window that a window manager has
    // just brought back makes some managers minimise it again on the next map.
    int mode = App().windowMode;
    if (mode == kMinimisedFromWindowed) {
        mode = kWindowed;
        UpdateSystemMenu(false, true, true);
    } else if (mode == kMinimisedFromFullScreen) {
        mode = kFullScreen;
        UpdateSystemMenu(true, true, false);
    }
    App().windowMode = mode;
    Layout(mode);
    BuildBackground();
    ShowWindow();
    inSizeNotification_ = false;
}

void MainWindow::TranslateSystemMenu()
{
    restoreAction_->setText(tr("Restore(&R)"));
    minimiseAction_->setText(tr("Minimize(&N)"));
    maximiseAction_->setText(tr("Maximize(&X)"));
    closeAction_->setText(tr("Close(&C)     Alt+F4"));
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !scaledWindow_) OnWindowStateChanged();
    if (event->type() == QEvent::LanguageChange && systemMenu_) TranslateSystemMenu();
    if (event->type() == QEvent::LanguageChange) {
        SkinSoundButton();
        NameCaptionButtons();
    }
}

void MainWindow::OnWindowStateChanged()
{
    if (applyingState_ || inSizeNotification_) return;
    if (App().windowMode < 0 && !(TopLevel()->windowState() & Qt::WindowMinimized)) restoreCheck_.start();
}

void MainWindow::ScaleChanged()
{
    if (!App().shellReady || finished_) return;
    BuildBackground();
    if (mainMenu) mainMenu->RefreshPreview();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // M turns the sound on or off wherever no text box takes it (and no
    // menu is open, whose letters choose its entries).
    if (event->type() == QEvent::KeyPress && IsSoundKey(static_cast<const QKeyEvent&>(*event)) &&
        !static_cast<const QKeyEvent*>(event)->isAutoRepeat() && !TakesText(QApplication::focusWidget()) &&
        QApplication::activePopupWidget() == nullptr && !finished_) {
        ToggleSound();
        return true;
    }
    if (watched == TopLevel()->windowHandle() && event->type() == QEvent::Expose && App().windowMode < 0) {
        restoreCheck_.start();
    }
    return QWidget::eventFilter(watched, event);
}

// The platform (a window manager, the user) may have brought the window back
// from minimised: then it returns to the mode that was minimised. Window
// managers report passing states while they minimise a window, and some
// report no state change at all when they restore it, only that the window
// is shown again; so both kinds of news lead here, and the window counts as
// restored once its state has settled as not minimised and it is on the
// screen.
void MainWindow::CheckRestored()
{
    if (App().windowMode >= 0 || (TopLevel()->windowState() & Qt::WindowMinimized)) return;
    const QWindow* window = TopLevel()->windowHandle();
    if (window && window->isExposed()) OnSizeNotification();
}

void MainWindow::RequestClose()
{
    if (sliding_ || finished_) return;
    // The close command first brings a minimised window back.
    if (App().windowMode < 0) OnSizeNotification();
    CloseCurrent();
}

void MainWindow::CloseCurrent()
{
    if (sliding_ || finished_) return;
    if (openScreen_) {
        openScreen_->OnCancel();
        return;
    }
    EndRun();
}

void MainWindow::EndRun()
{
    finished_ = true;
    systemMenu_->close();
    backBuffer_ = QPixmap();
    background_ = QPixmap();
    patternArea_ = QSize();
    HideWindow();
    emit Finished();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The window ends only through CloseCurrent on the menu.
    event->ignore();
    RequestClose();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Every key that reaches the main window is discarded: Enter and Escape
    // never end it.
    event->accept();
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (App().windowMode == kWindowed) {
            dragArmed = true;
            manualDragOffset_ = event->globalPosition().toPoint() - TopLevel()->frameGeometry().topLeft();
            skipDragEcho_ = false;
        }
    } else if (event->button() == Qt::RightButton) {
        ShowSystemMenu(event->globalPosition().toPoint());
    }
    event->accept();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (manualDrag_) {
        DragByHand(event);
        return;
    }
    if (App().windowMode != kWindowed) return;
    if (dragArmed && (event->buttons() & Qt::LeftButton)) {
        // The window manager moves the window with the mouse until the button
        // is released; without one, the window follows the mouse by hand.
        QWindow* window = TopLevel()->windowHandle();
        if (!window || !window->startSystemMove()) {
            manualDrag_ = true;
            DragByHand(event);
        }
    }
    dragArmed = false;
}

// The window follows the pointer. After each move the platform may report
// the pointer again at its old place in the window although only the window
// moved; that echo is skipped (skipping a real event only delays the window
// by one event, as positions are absolute).
void MainWindow::DragByHand(QMouseEvent* event)
{
    const QPoint local = event->position().toPoint();
    if (skipDragEcho_ && local == lastDragLocal_) {
        skipDragEcho_ = false;
        return;
    }
    lastDragLocal_ = local;
    const QPoint target = event->globalPosition().toPoint() - manualDragOffset_;
    skipDragEcho_ = target != TopLevel()->pos();
    TopLevel()->move(target);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event)
{
    dragArmed = false;
    manualDrag_ = false;
    event->accept();
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && App().windowMode == kWindowed) {
        dragArmed = false;
        Toggle();
    }
    event->accept();
}

ModeScreen* MainWindow::OpenScreen() const
{
    return openScreen_;
}

void MainWindow::SetOpenScreen(ModeScreen* screen)
{
    openScreen_ = screen;
}

ModeScreen* MainWindow::ScreenSlot(int index) const
{
    return openScreen_ && openScreen_->Index() == index ? openScreen_.data() : nullptr;
}

QWidget* MainWindow::MenuWindow()
{
    return mainMenu;
}

void MainWindow::RaiseCaptionButtons()
{
    for (int id : {kSoundButton, kMinimiseButton, kToggleButton, kCloseButton}) {
        if (SkinButton* button = CaptionButton(id)) button->raise();
    }
}

void MainWindow::ScreenLeft(int index)
{
    mainMenu->setEnabled(true);
    mainMenu->EnableLaunchButton(index);
    openScreen_ = nullptr;
    currentScreen = -1;
    if (review_) LaunchReviewPart();
}

void MainWindow::StartReview(ReviewKind kind)
{
    ProfileService* service = ProfileService::Instance();
    if (service == nullptr) return;
    // The child whose progress is shown plays the review.
    const history::Profile child = service->ProgressProfile();
    ProfileService::ReviewPlan plan = kind == ReviewKind::Mistakes ? service->MistakesToPractise(child.id)
                                                                   : service->TimesFactsToPractise(child.id);
    if (plan.Empty()) return;
    if (service->Current() != child.id) {
        service->SetCurrent(child.id);
        ShowMessageBox(this, tr("%1 is playing now.").arg(ProfileService::DisplayName(child)),
                       QCoreApplication::translate("quizorb::ProfileDialog", "Who is playing?"),
                       MessageIcon::Information);
    }
    review_ = std::move(plan);
    if (openScreen_) {
        openScreen_->OnCancel();  // slides out, then ScreenLeft opens the first part
    } else {
        LaunchReviewPart();
    }
}

void MainWindow::LaunchReviewPart()
{
    OpenReviewPart(*this, review_);
}

QWidget* MainWindow::TopLevel()
{
    return scaledWindow_ ? static_cast<QWidget*>(scaledWindow_) : this;
}

const QWidget* MainWindow::TopLevel() const
{
    return scaledWindow_ ? static_cast<const QWidget*>(scaledWindow_) : this;
}

// The main window shown in a scaled window stays shown inside it; the
// scaled window is what appears and disappears.
void MainWindow::ShowWindow()
{
    show();
    if (scaledWindow_) scaledWindow_->show();
}

void MainWindow::HideWindow()
{
    if (scaledWindow_) {
        scaledWindow_->hide();
    } else {
        hide();
    }
}

}  // namespace quizorb
