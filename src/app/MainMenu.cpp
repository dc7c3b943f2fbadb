#include "app/MainMenu.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QUrl>
#include <algorithm>
#include <optional>

#include "app/MainWindow.h"
#include "app/QuizorbApp.h"
#include "app/ShellLayout.h"
#include "assets/Art.h"
#include "assets/ArtIds.h"
#include "assets/Sound.h"
#include "controls/KeyboardFocus.h"
#include "controls/SkinButton.h"
#include "platform/DialogUnits.h"
#include "platform/Language.h"
#include "platform/ProgramFiles.h"
#include "screens/ModeScreen.h"
#include "screens/ModeScreens.h"

namespace quizorb {

namespace {

constexpr int kBackgroundPicture = kArtMenuBackground;
constexpr int kButtonMask = kArtMenuButtonMask;
// The index whose preview shows first and whose button has the focus at
// the start: the menu's first mode.
constexpr int kFirstIndex = 0;

// The help button: not a mode, it opens the help page.
constexpr MenuButton kWebPageButton{1006, kArtMenuWebPageNormal, kArtMenuWebPagePressed, kArtMenuWebPageHover,
                                    335,  kArtWebPreview};

struct MenuEntry {
    int index;
    MenuButton button;
};

// The menu's buttons by index: the button of every registered mode that has
// one, and the help button.
std::vector<MenuEntry> MenuEntries()
{
    std::vector<MenuEntry> entries;
    for (const ModeRecord& mode : RegisteredModes()) {
        if (mode.menuButton) entries.push_back({mode.index, *mode.menuButton});
    }
    const auto after =
        std::ranges::find_if(entries, [](const MenuEntry& entry) { return entry.index > kWebPageIndex; });
    entries.insert(after, MenuEntry{kWebPageIndex, kWebPageButton});
    return entries;
}

std::optional<MenuButton> FindButton(int index)
{
    if (index == kWebPageIndex) return kWebPageButton;
    const ModeRecord* mode = FindMode(index);
    return mode ? mode->menuButton : std::nullopt;
}

}  // namespace

MainMenu::MainMenu(MainWindow* mainWindow)
    : QWidget(mainWindow), mainWindow_(mainWindow), timers_([this](int id) { OnTimer(id); }, this)
{
    setAttribute(Qt::WA_OpaquePaintEvent);

    for (const auto& [index, b] : MenuEntries()) {
        auto* button = new SkinButton(this, b.controlId);
        button->setGeometry(DialogUnitsToPixelsX(7), DialogUnitsToPixelsY(b.yUnits),
                            DialogUnitsToPixelsX(126), DialogUnitsToPixelsY(35));
        button->ApplySkin(b.normal, b.pressed, b.hover, 0, kButtonMask);
        button->installEventFilter(this);
        buttons_[index] = button;
        if (index == kWebPageIndex) {
            connect(button, &QAbstractButton::clicked, this, &MainMenu::OpenWebPage);
        } else {
            // The launch waits for a 10 ms timer so the button finishes its
            // own click handling first.
            connect(button, &QAbstractButton::clicked, this, [this, index] { timers_.Start(index, 10); });
        }
    }
    NameButtons();
    FocusFirstButton();

    const QSize screen = mainWindow->ScreenSize();
    const SlideRect place = MenuFirstPlacement(screen.width(), screen.height());
    setGeometry(place.x, place.y, place.width, place.height);

    hoverIndex_ = kFirstIndex;
    RefreshPreview();
    // A mode without a button may put its own way in on the menu
    // (ModeRecord::placeOnMenu); it opens the mode as a button does.
    for (const ModeRecord& mode : RegisteredModes()) {
        if (mode.menuButton || !mode.placeOnMenu) continue;
        const int index = mode.index;
        mode.placeOnMenu(this, [this, index] { timers_.Start(index, 10); });
    }
    // Tab moves down the buttons as they appear on the screen, the profile
    // chip at the top first.
    SetReadingTabOrder(this);
}

MainMenu::~MainMenu() = default;

SkinButton* MainMenu::Button(int index) const
{
    auto it = buttons_.find(index);
    return it == buttons_.end() ? nullptr : it->second;
}

int MainMenu::IndexOfControl(int controlId)
{
    for (const auto& [index, b] : MenuEntries()) {
        if (b.controlId == controlId) return index;
    }
    return -1;
}

int MainMenu::PreviewPicture(int index)
{
    const std::optional<MenuButton> b = FindButton(index);
    return b ? b->preview : 0;
}

QWidget* MainMenu::FirstInReadingOrder() const
{
    std::vector<QWidget*> focusable;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->isVisibleTo(this) && child->isEnabled() &&
            (child->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            focusable.push_back(child);
    }
    const std::vector<QWidget*> ordered = InReadingOrder(std::move(focusable));
    return ordered.empty() ? nullptr : ordered.front();
}

void MainMenu::FocusFirstButton()
{
    if (SkinButton* first = Button(kFirstIndex)) first->setFocus();
}

std::vector<int> MainMenu::FirstPictures()
{
    return {kBackgroundPicture, PreviewPicture(kFirstIndex)};
}

std::vector<int> MainMenu::ButtonPictures()
{
    std::vector<int> ids;
    for (const auto& [index, b] : MenuEntries()) ids.push_back(b.normal);
    ids.push_back(kButtonMask);
    return ids;
}

void MainMenu::SetHoverIndex(int index)
{
    if (index == hoverIndex_ || !FindButton(index)) return;
    hoverIndex_ = index;
    RefreshPreview();
}

void MainMenu::RefreshPreview()
{
    background_ = ScaledArtBitmap(kBackgroundPicture);
    preview_ = ScaledArtBitmap(PreviewPicture(hoverIndex_));
    if (isVisible()) repaint(App().previewRect);
}

void MainMenu::NameButtons()
{
    // A button says what its picture shows: a mode's name as the progress
    // charts write it, and the help button's "Web Page".
    for (const auto& [index, button] : buttons_) {
        const ModeRecord* mode = FindMode(index);
        if (index == kWebPageIndex) {
            button->setAccessibleName(QCoreApplication::translate("Art", "Web Page"));
        } else if (mode != nullptr && mode->name != nullptr) {
            button->setAccessibleName(QCoreApplication::translate("Progress", mode->name));
        }
    }
}

void MainMenu::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        RefreshPreview();
        NameButtons();
    }
}

void MainMenu::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The preview is drawn over the background at each paint rather than
    // into a copy of it: on a large screen that copy alone costs more than
    // both draws.
    DrawPicturePart(painter, QPoint(0, 0), background_, QRect(QPoint(0, 0), DesignSize(background_)));
    if (!background_.isNull() && !preview_.isNull()) {
        const QRect area = App().previewRect;
        DrawPicturePart(painter, area.topLeft(), preview_, QRect(QPoint(0, 0), area.size()));
    }
    // Whatever the background does not cover (a missing picture, the extra
    // pixel of the first placement) stays black.
    const QRegion rest = event->region().subtracted(QRect(QPoint(0, 0), DesignSize(background_)));
    for (const QRect& r : rest) painter.fillRect(r, Qt::black);
}

void MainMenu::OnTimer(int id)
{
    // The launch timers have the ids of the modes' indexes.
    if (FindMode(id) == nullptr) return;
    timers_.Stop(id);
    Launch(id);
}

void MainMenu::Launch(int index)
{
    const ModeRecord* mode = FindMode(index);
    SkinButton* button = Button(index);
    // A mode whose screen is not part of this build launches nothing, nor
    // one whose button this menu lacks (registered after it was built).
    if (mode == nullptr || (mode->menuButton && !button) || !HasModeScreen(index) ||
        mainWindow_->OpenScreen() != nullptr)
        return;

    firstTabPending_ = false;
    PlayWav(QStringLiteral(".\\wav\\slipcome.wav"));
    if (button) button->setEnabled(false);
    ModeScreen* screen = CreateModeScreen(index, mainWindow_);
    mainWindow_->SetOpenScreen(screen);
    // Builds the screen and slides it in over the menu.
    screen->Create();
    setEnabled(false);
    hide();
    mainWindow_->currentScreen = index;
}

void MainMenu::EnableLaunchButton(int index)
{
    if (SkinButton* button = Button(index)) {
        button->setEnabled(true);
        button->setFocus();
    } else {
        FocusFirstButton();
    }
}

void MainMenu::OpenWebPage()
{
    // The page in the child's language ("help/index.de.html"), the English
    // one when there is none.
    QString page = QDir::current().absoluteFilePath(
        ProgramFilePath(QStringLiteral("help/index.%1.html").arg(CurrentLanguage())));
    if (CurrentLanguage() == QLatin1String("en") || !QFile::exists(page))
        page = QDir::current().absoluteFilePath(ProgramFilePath(QStringLiteral("help/index.html")));
    QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && firstTabPending_) {
        firstTabPending_ = false;
        const auto* key = static_cast<QKeyEvent*>(event);
        QWidget* first = FirstInReadingOrder();
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier && first != nullptr &&
            first != watched) {
            first->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    // The pointer over a button makes it the hovered one; so does the
    // keyboard moving the focus to it.
    const bool keyboardFocus = event->type() == QEvent::FocusIn && KeyboardFocus::Instance().IsShown() &&
                               static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason;
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove || keyboardFocus) {
        for (const auto& [index, button] : buttons_) {
            if (button == watched) {
                SetHoverIndex(index);
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainMenu::keyPressEvent(QKeyEvent* event)
{
    // Escape is discarded and Enter does nothing; other keys go on to the
    // main window, which discards them.
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            break;
        default:
            event->ignore();
            break;
    }
}

// The menu's own area takes its mouse events, so they do not reach the main
// window (which would move the window or open its system menu).
void MainMenu::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}
void MainMenu::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}
void MainMenu::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}
void MainMenu::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

}  // namespace quizorb
