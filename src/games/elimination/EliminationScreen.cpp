#include "games/elimination/EliminationScreen.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

#include "assets/Art.h"
#include "assets/ArtIds.h"
#include "assets/ProgramResources.h"
#include "assets/Sound.h"
#include "controls/BoardFocus.h"
#include "controls/KeyboardFocus.h"
#include "controls/SkinButton.h"
#include "games/SquareHighlight.h"
#include "games/elimination/BoardHelp.h"
#include "games/elimination/BoardLayout.h"
#include "games/elimination/EliminationHistory.h"
#include "history/ProgressLog.h"
#include "platform/MessageBox.h"
#include "platform/Pace.h"
#include "platform/QtText.h"
#include "platform/Random.h"
#include "screens/ScreenTransition.h"

namespace quizorb {

namespace {

constexpr int kClockPeriodMs = 1000;
// The band around the board where a hint pointer over the top rows reaches.
const QRect kBoardWithMargin(0, 0, 630, 630);

Side SideOf(Qt::MouseButton button)
{
    if (button == Qt::LeftButton) return Side::Left;
    if (button == Qt::RightButton) return Side::Right;
    return Side::None;
}

void Play(const std::vector<BoardSound>& sounds)
{
    for (BoardSound sound : sounds) PlayWav(QString::fromUtf16(BoardSoundPath(sound)));
}

void ShowMessage(QWidget* parent, std::u16string_view text)
{
    ShowMessageBox(parent, TranslatedText("Elimination", text),
                   QCoreApplication::translate("Elimination", "Message"), MessageIcon::Information);
}

}  // namespace

EliminationScreen::EliminationScreen(ScreenHost* host) : ModeScreen(kEliminationIndex, host)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

EliminationScreen::~EliminationScreen() = default;

void EliminationScreen::InitScreen()
{
    SeedRandomFromClock();

    struct ButtonPlace {
        int id, x, normal, pressed, hover;
    };
    constexpr int kButtonY = 399;
    constexpr int kButtonWidth = 71;
    constexpr int kButtonHeight = 18;
    constexpr ButtonPlace kButtons[] = {
        {kBackButton, 10, kArtBoardBackNormal, kArtBoardBackPressed, kArtBoardBackHover},
        {kRestartButton, 114, kArtBoardRestartNormal, kArtBoardRestartPressed, kArtBoardRestartHover},
        {kAddButton, 218, kArtEliminationAddNormal, kArtEliminationAddPressed, kArtEliminationAddHover},
        {kHintButton, 322, kArtHintNormal, kArtHintPressed, kArtHintHover},
    };
    for (const ButtonPlace& b : kButtons) {
        SkinButton* button = AddSkinButton(b.id, b.x, kButtonY, kButtonWidth, kButtonHeight);
        button->ApplySkin(b.normal, b.pressed, b.hover, 0, kArtScreenButtonMask);
    }
    connect(Control(kRestartButton), &QAbstractButton::clicked, this, [this] { OnRestart(); });
    connect(Control(kAddButton), &QAbstractButton::clicked, this, [this] { OnAddSquares(); });
    connect(Control(kHintButton), &QAbstractButton::clicked, this, [this] { OnHint(); });

    boardFocus_ = new BoardFocus(this, board_layout::Board());
    boardFocus_->onKey = [this](const QKeyEvent& key) { return OnBoardKey(key); };
    boardFocus_->onHighlightChanged = [this] { OnHighlightChanged(); };

    image_ = renderer_.NewImage();
    ResetHelp();
    // No click has been made yet: the first game starts without the question.
    Apply(board_.Restart());
    StartHistorySession();
    // Tab goes from the board to the buttons below it, left to right.
    SetReadingTabOrder(this);
}

// --- Drawing ------------------------------------------------------------------

void EliminationScreen::Render(RedrawRequest request)
{
    QRegion region = board_layout::RedrawRegion(request);
    if (Requests(request, BoardRegion::Board)) region += kBoardWithMargin;
    RenderAndRepaint(region);
}

void EliminationScreen::RenderAndRepaint(const QRegion& region)
{
    renderer_.Render(image_, board_, helpText_, ShownHighlight());
    lastRepaint_ = region;
    if (!lastRepaint_.isEmpty() && isVisible()) repaint(lastRepaint_);
}

void EliminationScreen::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // The frame is opaque everywhere: copying it is the same as drawing it
    // over what was there, and much cheaper.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    DrawFrameRegion(p, image_, event->region());
}

// --- Game steps ---------------------------------------------------------------

void EliminationScreen::Apply(const BoardReport& report)
{
    if (!report.done) return;
    Render(report.redraw);
    Play(report.sounds);
    switch (report.outcome) {
        case BoardOutcome::Equal: {
            // The player sees the two equal expressions for a moment.
            const QPointer<EliminationScreen> self(this);
            Pace::Wait(kEliminationPauseMs);
            if (!self) return;
            const BoardReport eliminated = board_.Eliminate();
            if (eliminated.done) ReportElimination();
            Apply(eliminated);
            break;
        }
        case BoardOutcome::WinPending:
            StartTimer(kWinTimer, kWinDelayMs);
            break;
        case BoardOutcome::Won:
            EndHistorySession();
            ShowMessage(this, kWinMessage);
            break;
        case BoardOutcome::Nothing:
            break;
    }
    SyncClock();
}

void EliminationScreen::SyncClock()
{
    const bool running = Timers().IsRunning(kClockTimer);
    if (board_.ClockRunning() && !running) {
        StartTimer(kClockTimer, kClockPeriodMs);
    } else if (!board_.ClockRunning() && running) {
        StopTimer(kClockTimer);
    }
}

void EliminationScreen::RestartWith(std::u16string_view squares, int picture)
{
    StopTimer(kWinTimer);
    StopTimer(kClockTimer);
    EndHistorySession();
    Apply(board_.RestartWith(squares, picture));
    StartHistorySession();
}

void EliminationScreen::OnRestart()
{
    if (board_.RestartNeedsConfirmation()) {
        const MessageResult answer =
            ShowMessageBox(this, tr("Do you want to restart?"), tr("Question"), MessageIcon::Question,
                           MessageButtons::YesNo, MessageResult::No);
        if (answer != MessageResult::Yes) return;
    }
    // A win still to come belongs to the old board; the clock starts afresh.
    StopTimer(kWinTimer);
    StopTimer(kClockTimer);
    EndHistorySession();
    Apply(board_.Restart());
    StartHistorySession();
}

void EliminationScreen::OnAddSquares()
{
    Apply(board_.AddSquares());
}

void EliminationScreen::OnHint()
{
    if (playingHint_) return;
    const QPointer<EliminationScreen> self(this);
    const HintStart start = board_.RequestHint();
    if (start.deselect.done) {
        Play(start.deselect.sounds);
        Render(start.deselect.redraw);
        Pace::Wait(kEliminationPauseMs);
        if (!self) return;
    }
    if (start.message != HintMessage::None) {
        ShowMessage(this, HintMessageText(start.message));
        return;
    }
    if (!start.found) return;

    playingHint_ = true;
    PlayHintClicks(start.pair.first, Qt::LeftButton);
    if (!self) return;
    PlayHintClicks(start.pair.second, Qt::RightButton);
    if (!self) return;
    playingHint_ = false;
    board_.EndHint();
    // The pointers go with the hint.
    RenderAndRepaint(kBoardWithMargin);
}

// Each character is a click at the first unselected square holding it.
void EliminationScreen::PlayHintClicks(const std::u16string& characters, Qt::MouseButton button)
{
    const QPointer<EliminationScreen> self(this);
    for (char16_t c : characters) {
        const int square = board_.HintSquare(c);
        if (square >= 0) {
            ClickSquare(square, button);
            if (!self) return;
        }
        Pace::Wait(kHintClickPauseMs);
        if (!self) return;
    }
}

void EliminationScreen::ClickSquare(int square, Qt::MouseButton button)
{
    const QPointF local(board_layout::SquareCentre(square));
    QMouseEvent release(QEvent::MouseButtonRelease, local, mapToGlobal(local), button, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(this, &release);
}

void EliminationScreen::OnCancel()
{
    if (playingHint_) return;
    board_.StopClock();
    StopTimer(kWinTimer);
    EndHistorySession();
    ModeScreen::OnCancel();
}

// --- Progress history -----------------------------------------------------------

// Called once the board of a new game is in place; the game before was
// ended with its score before its board went.
void EliminationScreen::StartHistorySession()
{
    history::ProgressLog::Start(history::kModeElimination);
    sessionOpen_ = true;
    itemStartSeconds_ = board_.Seconds();
    itemStartScore_ = board_.Score();
}

void EliminationScreen::EndHistorySession()
{
    if (!sessionOpen_) return;
    history::ProgressLog::End(board_.Score());
    sessionOpen_ = false;
}

// The elimination just made, with the time and the points since the one
// before it: clicks, added squares and hints count towards the equation
// they led to.
void EliminationScreen::ReportElimination()
{
    history::ProgressLog::Item(EliminationItemReport(board_.EquationText(), board_.HintShowing(),
                                                     board_.Seconds() - itemStartSeconds_,
                                                     board_.Score() - itemStartScore_));
    itemStartSeconds_ = board_.Seconds();
    itemStartScore_ = board_.Score();
}

void EliminationScreen::OnTimer(int id)
{
    switch (id) {
        case kClockTimer:
            board_.Tick();
            Render(kRedrawClock);
            SyncClock();
            break;
        case kWinTimer:
            StopTimer(kWinTimer);
            Apply(board_.Win());
            break;
        default:
            break;
    }
}

// --- Mouse --------------------------------------------------------------------

void EliminationScreen::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const Side side = SideOf(event->button());
    const int square = board_layout::SquareIndexAt(event->position().toPoint());
    if (side == Side::None || square < 0) return;
    Apply(board_.Select(side, SquareColumn(square), SquareRow(square)));
}

void EliminationScreen::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    const Side side = SideOf(event->button());
    if (side == Side::None) return;
    // On a square the two releases select and deselect it; elsewhere the
    // double click deselects the whole expression.
    const int square = board_layout::SquareIndexAt(event->position().toPoint());
    if (square >= 0 && board_.At(square).character != kEmptySquare) return;
    Apply(board_.ClearSide(side));
}

void EliminationScreen::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    UpdateCursorAndHelp(event->position().toPoint());
}

// --- Keyboard -----------------------------------------------------------------

// Arrows move the highlighted square and stop at the board's edges; Space
// is a left click on it and Shift+Space a right click (held down, the key
// clicks once). Other keys, Enter and Escape among them, go on to the
// screen.
bool EliminationScreen::OnBoardKey(const QKeyEvent& key)
{
    const QPoint step = ArrowStep(key);
    if (!step.isNull()) {
        const QPoint cell = StepWithin(QPoint(SquareColumn(keyboardSquare_), SquareRow(keyboardSquare_)),
                                       step, kBoardColumns, kBoardRows);
        MoveKeyboardSquare(SquareIndex(cell.x(), cell.y()));
        return true;
    }
    const Qt::MouseButton button = ClickButtonOf(key);
    if (button == Qt::NoButton) return false;
    if (!key.isAutoRepeat()) ClickSquare(keyboardSquare_, button);
    return true;
}

// The highlight goes from one square to the other, and the help follows it
// as it follows the pointer.
void EliminationScreen::MoveKeyboardSquare(int square)
{
    if (square == keyboardSquare_) return;
    QRegion changed = SquareHighlightArea(board_layout::SquareRect(keyboardSquare_));
    keyboardSquare_ = square;
    changed += SquareHighlightArea(board_layout::SquareRect(keyboardSquare_));
    if (ShowHelpAt(board_layout::SquareCentre(keyboardSquare_)))
        changed += board_layout::RedrawRegion(kRedrawBoardHelp);
    RenderAndRepaint(changed);
}

// The highlight appears when the board takes the focus from the keyboard,
// with the help of its square, and goes when the focus leaves or the mouse
// is used; the help then stays until the pointer moves.
void EliminationScreen::OnHighlightChanged()
{
    QRegion changed = SquareHighlightArea(board_layout::SquareRect(keyboardSquare_));
    if (boardFocus_->ShowsHighlight() && ShowHelpAt(board_layout::SquareCentre(keyboardSquare_)))
        changed += board_layout::RedrawRegion(kRedrawBoardHelp);
    RenderAndRepaint(changed);
}

int EliminationScreen::ShownHighlight() const
{
    return boardFocus_ && boardFocus_->ShowsHighlight() ? keyboardSquare_ : kNoHighlightedSquare;
}

// --- Help texts and cursor ----------------------------------------------------

void EliminationScreen::UpdateCursorAndHelp(QPoint point)
{
    if (ShowHelpAt(point)) Render(kRedrawBoardHelp);
    SetCursorId(helpChoice_ == kBoardHelpSquare ? kCursorPoint : 0);
}

bool EliminationScreen::ShowHelpAt(QPoint point)
{
    const int area = BoardHelpAreaAt(point, board_);
    if (area == helpChoice_) return false;
    helpChoice_ = area;
    helpText_ = BoardHelpText(area);
    return true;
}

void EliminationScreen::SetCursorId(int id)
{
    if (id == cursorId_) return;
    cursorId_ = id;
    if (id == 0) {
        unsetCursor();
    } else {
        setCursor(ProgramCursor(id));
    }
}

void EliminationScreen::ResetHelp()
{
    helpChoice_ = kBoardHelpNone;
    helpText_ = BoardHelpText(kBoardHelpNone);
}

}  // namespace quizorb
