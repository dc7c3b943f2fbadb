#include "games/mission/MissionScreen.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <chrono>

#include "assets/Art.h"
#include "assets/ArtIds.h"
#include "assets/Sound.h"
#include "controls/BoardFocus.h"
#include "controls/KeyboardFocus.h"
#include "controls/SkinButton.h"
#include "games/SquareHighlight.h"
#include "games/mission/MissionHistory.h"
#include "games/mission/MissionRedraw.h"
#include "games/mission/MissionRenderer.h"
#include "platform/MessageBox.h"
#include "platform/Pace.h"
#include "platform/Random.h"

namespace quizorb {
namespace {

constexpr int kRiseTimerMs = 5;
constexpr int kRiseTicks = 60;      // the failure's change disappears after this many ticks
constexpr int kFadeFrameMs = 3;     // each of the six frames of a square's fade
constexpr int kRefillPauseMs = 25;  // between the fade and the fall
constexpr int kFallFrameMs = 1;
constexpr int kLineScrollSteps = 16;  // frames of the equation list's scroll by one line
constexpr int kShakeFrames = 200;
constexpr int kGameOverFrames = 30;
constexpr int kHintRiseFrames = 20;  // frames of "-100" rising per hint square
// Frames that the game lays out without a wait of their own get this one,
// so that the shake, the drop of "GAME OVER" and the hint's rise can be seen
// on a fast machine.
constexpr int kPlainFrameMs = 10;
constexpr int kBoardLeft = 8;  // the board's top-left corner on the screen
constexpr int kBoardTop = 8;

// The screen's sounds, as the program's relative paths.
constexpr char16_t kSelectSound[] = u".\\wav\\select.wav";
constexpr char16_t kReadySound[] = u".\\wav\\exp_ready.wav";
constexpr char16_t kErrorSound[] = u".\\wav\\error.wav";
constexpr char16_t kFailureSound[] = u".\\wav\\hover.wav";
constexpr char16_t kGameOverSound[] = u".\\wav\\wrong.wav";
constexpr char16_t kFadeSound[] = u".\\wav\\clear2.wav";
constexpr char16_t kLandSound[] = u".\\wav\\hit1.wav";
constexpr char16_t kLandSound2[] = u".\\wav\\hit2.wav";
constexpr char16_t kMissionSound[] = u".\\wav\\win.wav";

void Play(const char16_t* path)
{
    PlayWav(QString::fromUtf16(path));
}

}  // namespace

MissionScreen::MissionScreen(ScreenHost* host) : ModeScreen(kMissionIndex, host)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

MissionScreen::~MissionScreen() = default;

void MissionScreen::InitScreen()
{
    SeedRandomFromClock();

    struct ButtonPlace {
        int id, x, y, w, h, normal, pressed, hover, mask;
    };
    constexpr ButtonPlace kButtons[] = {
        {kBackButton, 10, 399, 77, 21, kArtBoardBackNormal, kArtBoardBackPressed, kArtBoardBackHover,
         kArtScreenButtonMask},
        {kRestartButton, 321, 399, 77, 21, kArtBoardRestartNormal, kArtBoardRestartPressed,
         kArtBoardRestartHover, kArtScreenButtonMask},
        {kHintButton, 496, 399, 77, 21, kArtHintNormal, kArtHintPressed, kArtHintHover, kArtScreenButtonMask},
        {kSubmitButton, 149, 396, 113, 24, kArtSubmitNormal, kArtSubmitPressed, kArtSubmitHover,
         kArtSubmitButtonMask},
    };
    for (const ButtonPlace& b : kButtons) {
        AddSkinButton(b.id, b.x, b.y, b.w, b.h)->ApplySkin(b.normal, b.pressed, b.hover, 0, b.mask);
    }
    connect(Control(kRestartButton), &QAbstractButton::clicked, this, [this] { OnRestart(); });
    connect(Control(kHintButton), &QAbstractButton::clicked, this, [this] { OnHint(); });
    connect(Control(kSubmitButton), &QAbstractButton::clicked, this, [this] { OnSubmit(); });

    boardFocus_ = new BoardFocus(this, kMissionBoardArea);
    boardFocus_->onKey = [this](const QKeyEvent& key) { return OnBoardKey(key); };
    boardFocus_->onHighlightChanged = [this] {
        RedrawAndRepaint(SquareHighlightArea(MissionCellRect(keyboardCell_)));
    };

    renderer_ = std::make_unique<MissionRenderer>();
    image_ = renderer_->NewImage();
    // A game that is not being played: the restart below asks nothing.
    game_.SetHealthPoints(-1);
    OnRestart();
    // Tab goes from the board to the buttons below it, left to right.
    SetReadingTabOrder(this);
}

// --- Drawing ------------------------------------------------------------------

void MissionScreen::Redraw(QStringView request)
{
    RedrawAndRepaint(MissionRedrawRegion(request));
}

void MissionScreen::RedrawAndRepaint(const QRegion& region)
{
    renderer_->Render(image_, game_, ShownHighlight());
    lastRepaint_ = region;
    if (!lastRepaint_.isEmpty() && isVisible()) repaint(lastRepaint_);
}

void MissionScreen::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // The frame is opaque everywhere: copying it is the same as drawing it
    // over what was there, and much cheaper.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    DrawFrameRegion(p, image_, event->region());
}

bool MissionScreen::Wait(int ms)
{
    const QPointer<MissionScreen> self(this);
    Pace::Wait(ms);
    return self && !IsLeaving();
}

// --- Input --------------------------------------------------------------------

void MissionScreen::mouseReleaseEvent(QMouseEvent* event)
{
    ModeScreen::mouseReleaseEvent(event);
    if (animating_) return;
    if (event->button() == Qt::LeftButton) {
        Select(event->position().toPoint());
    } else if (event->button() == Qt::RightButton) {
        OnSubmit();
    }
}

void MissionScreen::Select(QPoint point)
{
    if (game_.IsOver()) return;
    const int col = point.x() < kBoardLeft ? -1 : (point.x() - kBoardLeft) / kSquarePixels;
    const int row = point.y() < kBoardTop ? -1 : (point.y() - kBoardTop) / kSquarePixels + kTopRow;
    if (col >= 0 && col < kMissionColumns && row >= kTopRow && row <= kBottomRow) {
        switch (game_.SelectSquare(col, row)) {
            case SelectOutcome::Refused:
                Play(kErrorSound);
                break;
            case SelectOutcome::Selected:
                Play(kSelectSound);
                break;
            case SelectOutcome::EquationReady:
                Play(kSelectSound);
                Play(kReadySound);
                break;
            case SelectOutcome::Ignored:
                break;
        }
    }
    Redraw(kMissionRedrawPlay);
}

// --- Keyboard -----------------------------------------------------------------

// Arrows move the highlighted cell and stop at the board's edges; Space is
// a left click on it and Shift+Space a right click (held down, the key
// clicks once). Other keys, Enter and Escape among them, go on to the
// screen.
bool MissionScreen::OnBoardKey(const QKeyEvent& key)
{
    const QPoint step = ArrowStep(key);
    if (!step.isNull()) {
        const QPoint onBoard =
            StepWithin(keyboardCell_ - QPoint(0, kTopRow), step, kMissionColumns, kBottomRow - kTopRow + 1);
        MoveKeyboardCell(onBoard + QPoint(0, kTopRow));
        return true;
    }
    const Qt::MouseButton button = ClickButtonOf(key);
    if (button == Qt::NoButton) return false;
    if (!key.isAutoRepeat()) ClickKeyboardCell(button);
    return true;
}

void MissionScreen::MoveKeyboardCell(QPoint cell)
{
    if (cell == keyboardCell_) return;
    QRegion changed = SquareHighlightArea(MissionCellRect(keyboardCell_));
    keyboardCell_ = cell;
    changed += SquareHighlightArea(MissionCellRect(keyboardCell_));
    RedrawAndRepaint(changed);
}

void MissionScreen::ClickKeyboardCell(Qt::MouseButton button)
{
    const QPointF local(MissionCellRect(keyboardCell_).topLeft() +
                        QPoint(kSquarePixels / 2, kSquarePixels / 2));
    QMouseEvent release(QEvent::MouseButtonRelease, local, mapToGlobal(local), button, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(this, &release);
}

QPoint MissionScreen::ShownHighlight() const
{
    return boardFocus_ && boardFocus_->ShowsHighlight() ? keyboardCell_ : kNoHighlightedCell;
}

void MissionScreen::OnRestart()
{
    if (animating_) return;
    if (game_.RestartNeedsConfirmation()) {
        const MessageResult answer =
            ShowMessageBox(this, tr("Do you want to restart?"), tr("Question"), MessageIcon::Question,
                           MessageButtons::YesNo, MessageResult::No);
        if (answer != MessageResult::Yes) return;
    }
    StopTimer(kRiseTimer);
    game_.NewGame();
    hintSelection_.clear();
    StartHistorySession();
    Redraw(kMissionRedrawAll);
}

void MissionScreen::OnTimer(int id)
{
    if (id != kRiseTimer) {
        ModeScreen::OnTimer(id);
        return;
    }
    MissionAnimation& animation = game_.Animation();
    if (animation.hpTextRise >= kRiseTicks) {
        game_.ClearHpChangeText();
        animation.hpTextRise = 0;
        StopTimer(kRiseTimer);
    } else {
        ++animation.hpTextRise;
    }
    Redraw(kMissionRedrawRise);
}

// --- Submitting ---------------------------------------------------------------

void MissionScreen::OnSubmit()
{
    if (animating_) return;
    // What is submitted, as the game reads it before the submission clears it.
    const std::u16string equation = game_.EquationLine(0);
    const std::u16string digits = game_.SelectedDigits();
    const bool selectedByHint = !hintSelection_.empty() && game_.Selection() == hintSelection_;
    const SubmitOutcome outcome = game_.Submit();
    switch (outcome) {
        case SubmitOutcome::Failure:
        case SubmitOutcome::GameOver:
            ReportSubmission({}, digits, false);
            if (outcome == SubmitOutcome::GameOver) EndHistorySession();
            Play(kFailureSound);
            game_.Animation().hpTextRise = 0;
            StartTimer(kRiseTimer, kRiseTimerMs);
            if (outcome == SubmitOutcome::Failure) {
                Redraw(kMissionRedrawPlay);
            } else {
                animating_ = true;
                if (!DropGameOver()) return;
                animating_ = false;
            }
            break;
        case SubmitOutcome::Elimination:
            ReportSubmission(equation, digits, selectedByHint);
            animating_ = true;
            if (!Eliminate()) return;
            animating_ = false;
            break;
        case SubmitOutcome::Ignored:
        case SubmitOutcome::Nothing:
            break;
    }
}

bool MissionScreen::DropGameOver()
{
    Play(kGameOverSound);
    for (int frame = 0; frame < kGameOverFrames; ++frame) {
        ++game_.Animation().gameOverDrop;
        Redraw(kMissionRedrawAll);
        if (!Wait(kPlainFrameMs)) return false;
    }
    return true;
}

bool MissionScreen::Eliminate()
{
    // The failure's rising text gives way to the elimination's.
    StopTimer(kRiseTimer);
    MissionAnimation& animation = game_.Animation();
    animation.hpTextRise = 0;
    const int count = static_cast<int>(game_.EliminatedSquares().size());
    for (int k = 0; k < count; ++k) {
        Play(kFadeSound);
        for (int frame = kFirstFadeStep; frame <= kLastFadeStep + 1; ++frame) {
            game_.FadeStep(k);
            game_.CreditOnePoint();
            ++animation.hpTextRise;
            Redraw(kMissionRedrawAll);
            if (!Wait(kFadeFrameMs)) return false;
        }
    }

    // The squares whose landing is heard: those that sat above an
    // eliminated square, and the lowest new square of a column whose top
    // square went.
    std::vector<int> watched = game_.LandingWatchList();
    const std::array<bool, kMissionColumns> topColumns = game_.TopRowColumns();
    game_.Refill();
    if (!Wait(kRefillPauseMs)) return false;
    for (int c = 0; c < kMissionColumns; ++c) {
        if (topColumns[static_cast<std::size_t>(c)] && game_.ParkedLowest(c) != kNoSquare) {
            watched.push_back(game_.ParkedLowest(c));
        }
    }

    animation.lineScroll = 1;
    while (game_.FallFrame()) {
        for (int s : watched) {
            const MissionSquare& square = game_.Square(s);
            if (square.yOffset == (square.row - kTopRow) * kSquarePixels - 1) {
                Play(Rand() % 2 == 0 ? kLandSound2 : kLandSound);
                break;
            }
        }
        game_.CreditOnePoint();
        ++animation.hpTextRise;
        Redraw(kMissionRedrawFall);
        if (!Wait(kFallFrameMs)) return false;
        if (animation.lineScroll >= 1 && animation.lineScroll < kLineScrollSteps) {
            if (++animation.lineScroll == kLineScrollSteps) {
                animation.lineScroll = 0;
                game_.ScrollEquationLines();
                Redraw(kMissionRedrawScroll);
            }
        }
    }
    // A fall always lasts long enough to scroll the list; should it ever
    // not, the list still moves on by one line.
    if (animation.lineScroll != 0) {
        animation.lineScroll = 0;
        game_.ScrollEquationLines();
    }
    const bool complete = game_.FinishElimination();
    if (complete) ReportMissionComplete();
    animation.hpTextRise = 0;
    Redraw(kMissionRedrawStatus);
    return !complete || CompleteMission();
}

bool MissionScreen::CompleteMission()
{
    Play(kMissionSound);
    game_.StartShake();
    for (int frame = 0; frame < kShakeFrames; ++frame) {
        game_.ShakeFrame();
        Redraw(kMissionRedrawBoard);
        if (!Wait(kPlainFrameMs)) return false;
    }
    while (!game_.ReturnHomeStep()) {
        if (Rand() % 2 == 1) {
            Redraw(kMissionRedrawBoard);
            if (!Wait(kPlainFrameMs)) return false;
        }
    }
    game_.CompleteMission();
    Redraw(kMissionRedrawNextMission);
    return true;
}

// --- Hint ---------------------------------------------------------------------

void MissionScreen::OnHint()
{
    if (animating_) return;
    switch (game_.UseHint()) {
        case HintOutcome::Refused:
            Play(kErrorSound);
            Redraw(kMissionRedrawMessage);
            break;
        case HintOutcome::Granted:
            animating_ = true;
            if (!ShowHint()) return;
            animating_ = false;
            break;
        case HintOutcome::Ignored:
            break;
    }
}

bool MissionScreen::ShowHint()
{
    StopTimer(kRiseTimer);
    MissionAnimation& animation = game_.Animation();
    animation.hpTextRise = 0;
    for (int square : game_.HintSquares()) {
        game_.SelectHintSquare(square);
        Redraw(kMissionRedrawFall);
        Play(kSelectSound);
        for (int frame = 0; frame < kHintRiseFrames; ++frame) {
            ++animation.hpTextRise;
            Redraw(kMissionRedrawRise);
            if (!Wait(kPlainFrameMs)) return false;
        }
    }
    animation.hpTextRise = 0;
    Play(kReadySound);
    game_.FinishHint();
    hintSelection_ = game_.Selection();
    Redraw(kMissionRedrawAll);
    return true;
}

void MissionScreen::OnCancel()
{
    EndHistorySession();
    ModeScreen::OnCancel();
}

// --- Progress history -----------------------------------------------------------

double MissionScreen::HistoryNow() const
{
    if (historyClock_) return historyClock_();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Called with the new game in place; a game still open ends first.
void MissionScreen::StartHistorySession()
{
    EndHistorySession();
    history::ProgressLog::Start(history::kModeMission);
    sessionOpen_ = true;
    itemStartTime_ = missionStartTime_ = HistoryNow();
    itemStartHealth_ = game_.HealthPoints();
    missionsCompleted_ = 0;
}

void MissionScreen::EndHistorySession()
{
    if (!sessionOpen_) return;
    history::ProgressLog::End(missionsCompleted_);
    sessionOpen_ = false;
}

// The health points an item reports are those it won or lost since the
// item before, a hint's price included; an elimination's points count in
// full at once, though the screen credits them over its animation.
void MissionScreen::ReportSubmission(std::u16string_view equation, std::u16string_view digits,
                                     bool selectedByHint)
{
    hintSelection_.clear();
    if (!sessionOpen_) return;
    const double now = HistoryNow();
    const int health = game_.HealthPoints() + game_.ScoreToCredit();
    history::ProgressLog::Item(MissionSubmissionReport(equation, digits, selectedByHint, now - itemStartTime_,
                                                       health - itemStartHealth_));
    itemStartTime_ = now;
    itemStartHealth_ = health;
}

// The mission just completed; the twentieth ends the game, won.
void MissionScreen::ReportMissionComplete()
{
    if (!sessionOpen_) return;
    const double now = HistoryNow();
    history::ProgressLog::Item(MissionCompleteReport(game_.MissionIndex(), game_.GreensEliminated(),
                                                     game_.Mission().goal, now - missionStartTime_));
    missionStartTime_ = now;
    ++missionsCompleted_;
    if (game_.MissionIndex() == kMissionCount - 1) EndHistorySession();
}

}  // namespace quizorb
