#include "app/MainMenu.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QUrl>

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
#include "profiles/ProfileChip.h"
#include "screens/ModeScreen.h"
#include "screens/ModeScreens.h"

namespace quizorb {

namespace {

constexpr int kBackgroundPicture = kArtMenuBackground;
constexpr int kButtonMask = kArtMenuButtonMask;

struct MenuButton {
    int index;
    int controlId;
    int normal;
    int pressed;
    int hover;
    int preview;
    int yUnits;  // template position; every button is at x = 7 with 126 x 35 units
};

// From top to bottom: drill, exercise, mission, elimination, 24-point, web page.
constexpr MenuButton kMenuButtons[] = {
    {kExerciseIndex, 1002, kArtMenuExpressionsNormal, kArtMenuExpressionsPressed, kArtMenuExpressionsHover,
     kArtExercisePreview, 159},
    {kCards24Index, 1003, kArtMenu24PointsNormal, kArtMenu24PointsPressed, kArtMenu24PointsHover,
     kArtCardsPreview, 291},
    {kEliminationIndex, 1005, kArtMenuEliminationNormal, kArtMenuEliminationPressed, kArtMenuEliminationHover,
     kArtEliminationPreview, 247},
    {kWebPageIndex, 1006, kArtMenuWebPageNormal, kArtMenuWebPagePressed, kArtMenuWebPageHover, kArtWebPreview,
     335},
    {kDrillIndex, 1008, kArtMenuColumnDrillNormal, kArtMenuColumnDrillPressed, kArtMenuColumnDrillHover,
     kArtDrillPreview, 115},
    {kMissionIndex, 1009, kArtMenuTimesMissionNormal, kArtMenuTimesMissionPressed, kArtMenuTimesMissionHover,
     kArtMissionPreview, 203},
};

const MenuButton* FindButton(int index)
{
    for (const MenuButton& b : kMenuButtons) {
        if (b.index == index) return &b;
    }
    return nullptr;
}

}  // namespace

MainMenu::MainMenu(MainWindow* mainWindow)
    : QWidget(mainWindow), mainWindow_(mainWindow), timers_([this](int id) { OnTimer(id); }, this)
{
    setAttribute(Qt::WA_OpaquePaintEvent);

    for (const MenuButton& b : kMenuButtons) {
        auto* button = new SkinButton(this, b.controlId);
        button->setGeometry(DialogUnitsToPixelsX(7), DialogUnitsToPixelsY(b.yUnits),
                            DialogUnitsToPixelsX(126), DialogUnitsToPixelsY(35));
        button->ApplySkin(b.normal, b.pressed, b.hover, 0, kButtonMask);
        button->installEventFilter(this);
        buttons_[b.index] = button;
        const int index = b.index;
        if (index == kWebPageIndex) {
            connect(button, &QAbstractButton::clicked, this, &MainMenu::OpenWebPage);
        } else {
            // The launch waits for a 10 ms timer so the button finishes its
            // own click handling first.
            connect(button, &QAbstractButton::clicked, this, [this, index] { timers_.Start(index, 10); });
        }
    }
    FocusFirstButton();

    const QSize screen = mainWindow->ScreenSize();
    const SlideRect place = MenuFirstPlacement(screen.width(), screen.height());
    setGeometry(place.x, place.y, place.width, place.height);

    hoverIndex_ = 0;
    RefreshPreview();
    // The current child's chip in the top-right corner (when the program
    // keeps profiles).
    AttachProfileChip(this, [this] { timers_.Start(kProgressIndex, 10); });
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
    for (const MenuButton& b : kMenuButtons) {
        if (b.controlId == controlId) return b.index;
    }
    return -1;
}

int MainMenu::PreviewPicture(int index)
{
    const MenuButton* b = FindButton(index);
    return b ? b->preview : 0;
}

void MainMenu::FocusFirstButton()
{
    if (SkinButton* first = Button(kExerciseIndex)) first->setFocus();
}

std::vector<int> MainMenu::FirstPictures()
{
    return {kBackgroundPicture, PreviewPicture(0)};
}

std::vector<int> MainMenu::ButtonPictures()
{
    std::vector<int> ids;
    for (const MenuButton& b : kMenuButtons) ids.push_back(b.normal);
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

void MainMenu::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RefreshPreview();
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
    switch (id) {
        case kExerciseIndex:
        case kCards24Index:
        case kEliminationIndex:
        case kDrillIndex:
        case kMissionIndex:
        case kProgressIndex:
            timers_.Stop(id);
            Launch(id);
            break;
        default:
            break;
    }
}

void MainMenu::Launch(int index)
{
    SkinButton* button = Button(index);
    // A mode whose screen is not part of this build launches nothing; the
    // progress screen is the one screen without a menu button.
    if ((!button && index != kProgressIndex) || !HasModeScreen(index) ||
        mainWindow_->FirstOpenScreen() != nullptr)
        return;

    PlayWav(QStringLiteral(".\\wav\\slipcome.wav"));
    if (button) button->setEnabled(false);
    ModeScreen* screen = CreateModeScreen(index, mainWindow_);
    mainWindow_->SetScreenSlot(index, screen);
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
