/*
 * Runs the practice life cycle shared by the screens. InitScreen builds the buttons, the keypad,
 * the subclass's answer controls and the question list; the run button then calls StartRun or
 * EndRun according to runState_. A run fills the list with new or given questions, opens a
 * progress-history session, shows the first row and starts the one-second clock. Checks go through
 * ApplyCheck, and a right answer schedules MoveOn, which selects the next unresolved row or closes
 * the run. Timers come back by id through OnTimer, and key presses on the entry, list and buttons
 * are filtered into HandleKey first.
 */
#include "practice/board/PracticeScreen.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "assets/ArtIds.h"
#include "controls/KeyboardFocus.h"
#include "controls/QuestionList.h"
#include "controls/SkinButton.h"
#include "platform/DialogUnits.h"
#include "platform/Fonts.h"
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "platform/Pace.h"
#include "platform/Random.h"
#include "practice/board/Praise.h"
#include "practice/board/RunStateButton.h"
#include "practice/board/RunTexts.h"
#include "screens/RelaxedClock.h"

namespace quizorb {

namespace {

// Shows the numbers of a column's texts with the language's decimal mark.
class DecimalMarkDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        // Only string values are rewritten; numbers and other types keep the standard display.
        if (value.userType() != QMetaType::QString) return QStyledItemDelegate::displayText(value, locale);
        return ShownDecimals(value.toString().toStdU16String());
    }
};

}  // namespace

namespace {

constexpr int kClockPeriodMs = 1000;
constexpr int kMoveOnDelayMs = 1000;
constexpr int kLastClockSecond = 5999;  // 99:59
constexpr int kListPoints = 13;

// Button sizes in dialog units.
constexpr int kButtonWidth = 71;
constexpr int kButtonHeight = 18;
constexpr int kCheckButtonWidth = 113;
constexpr int kCheckButtonHeight = 24;

}  // namespace

bool IsDigitKey(const QKeyEvent& key)
{
    constexpr auto kCommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Key_0 to Key_9 are consecutive key codes, so one range check covers all ten digits; Shift is
    // not among the excluded modifiers.
    return key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9 && !(key.modifiers() & kCommandModifiers);
}

QRect DialogUnitsRect(int x, int y, int width, int height)
{
    const int left = DialogUnitsToPixelsX(x);
    const int top = DialogUnitsToPixelsY(y);
    // Width and height come from converting the far edges and subtracting, so the right and bottom
    // edges land where x + width and y + height convert to, even when conversion rounds.
    return QRect(left, top, DialogUnitsToPixelsX(x + width) - left, DialogUnitsToPixelsY(y + height) - top);
}

PracticeScreen::PracticeScreen(int index, ScreenHost* host, const PracticeScreenLayout& layout,
                               std::u16string_view historyMode)
    : ModeScreen(index, host), layout_(layout), historyMode_(historyMode)
{
}

std::u16string PracticeScreen::Cell(int row, int column) const
{
    return ToU16(list_->CellText(row, column));
}

void PracticeScreen::SetCell(int row, int column, std::u16string_view text)
{
    list_->SetCellText(row, column, ToQString(text));
}

RunCounts PracticeScreen::Counts()
{
    // A relaxed clock still runs (the history keeps the times), unseen.
    return RunCounts{elapsedSeconds_, rightCount_,   QuestionCount(),
                     wrongCount_,     scorePercent_, !IsClockRelaxed()};
}

bool PracticeScreen::HasCurrentQuestion() const
{
    // Before the first run the list is empty, so the initial currentItem_ of 0 is not yet a
    // question.
    return currentItem_ >= 0 && currentItem_ < list_->RowCount();
}

std::u16string PracticeScreen::CurrentStatus() const
{
    // Empty when there is no current question, for example before the first run.
    return HasCurrentQuestion() ? Cell(currentItem_, kStatusColumn) : std::u16string();
}

void PracticeScreen::InitScreen()
{
    // The screen paints its whole area itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetUpControls();
    // Must follow SetUpControls, which sets runButton_ that SetRunState skins; SetUpList likewise
    // needs list_ to exist.
    SetRunState(RunState::Start);
    SetUpList();
    SettingsStore().Load();
    // The first picture, so the screen slides in complete.
    Redraw(PracticeRedraw::All);
}

int PracticeScreen::ButtonId(PracticeButton role) const
{
    const PracticeButtonIds& ids = layout_.buttonIds;
    switch (role) {
        case PracticeButton::Back:
            return ids.back;
        case PracticeButton::ShowAnswer:
            return ids.showAnswer;
        case PracticeButton::Settings:
            return ids.settings;
        case PracticeButton::Run:
            return ids.run;
        case PracticeButton::Check:
            return ids.check;
    }
    // Returns 0 for a value outside the listed roles.
    return 0;
}

void PracticeScreen::SetUpControls()
{
    for (const PracticeButtonPlace& place : layout_.buttons) {
        const bool check = place.role == PracticeButton::Check;
        SkinButton* button =
            AddSkinButton(ButtonId(place.role), place.x, place.y, check ? kCheckButtonWidth : kButtonWidth,
                          check ? kCheckButtonHeight : kButtonHeight);
        switch (place.role) {
            case PracticeButton::Back:
                // Connected to the cancel operation by the base.
                button->ApplySkin(kArtPracticeBackNormal, kArtPracticeBackPressed, kArtPracticeBackHover, 0,
                                  kArtScreenButtonMask);
                break;
            case PracticeButton::Settings:
                button->ApplySkin(kArtPracticeSettingsNormal, kArtPracticeSettingsPressed,
                                  kArtPracticeSettingsHover, 0, kArtScreenButtonMask);
                connect(button, &QAbstractButton::clicked, this, [this] { OpenSettings(); });
                break;
            case PracticeButton::Run:
                // Its pictures follow the run state.
                runButton_ = button;
                connect(button, &QAbstractButton::clicked, this, [this] { OnRunButton(); });
                break;
            case PracticeButton::ShowAnswer:
                button->ApplySkin(kArtPracticeShowAnswerNormal, kArtPracticeShowAnswerPressed,
                                  kArtPracticeShowAnswerHover, 0, kArtScreenButtonMask);
                connect(button, &QAbstractButton::clicked, this, [this] { OnShowAnswer(); });
                break;
            case PracticeButton::Check:
                checkButton_ = button;
                button->ApplySkin(kArtSubmitNormal, kArtSubmitPressed, kArtSubmitHover, 0,
                                  kArtSubmitButtonMask);
                connect(button, &QAbstractButton::clicked, this, [this] { OnCheck(); });
                break;
        }
    }

    // The keys are made with this screen's AddSkinButton, so findChildren below finds them among
    // the screen's buttons.
    keypad_ = new Keypad(
        layout_.keypad, [this](int id, int x, int y, int w, int h) { return AddSkinButton(id, x, y, w, h); },
        [this](KeypadKey key) { OnKeypad(key); }, this);

    CreateAnswerControls();

    list_ = new QuestionList(this);
    // The layout's dialog-unit rectangle is converted to pixels.
    list_->setGeometry(DialogUnitsRect(layout_.listUnits.x(), layout_.listUnits.y(),
                                       layout_.listUnits.width(), layout_.listUnits.height()));
    // Selecting a row with the mouse or the keyboard makes it the current question.
    connect(list_, &QuestionList::RowSelected, this, [this](int row) { OnRowSelected(row); });

    // Keys pressed on any control reach the screen's key handling first.
    AnswerEntry()->installEventFilter(this);
    list_->installEventFilter(this);
    // With the filter on every button, Page Up, Page Down and Enter work whichever control has the
    // focus.
    for (SkinButton* button : findChildren<SkinButton*>()) button->installEventFilter(this);

    // Tab goes round the screen as it reads, panel by panel: the answer on
    // the board, the list, the keypad's keys, then the other buttons.
    std::vector<QWidget*> keys;
    std::vector<QWidget*> buttons;
    // Only direct children are sorted; a button counts as a key when its control id appears in the
    // keypad layout.
    for (SkinButton* button : findChildren<SkinButton*>(Qt::FindDirectChildrenOnly)) {
        const bool key = std::ranges::any_of(layout_.keypad, [button](const KeypadButton& place) {
            return place.controlId == button->ControlId();
        });
        (key ? keys : buttons).push_back(button);
    }
    std::vector<QWidget*> order{AnswerEntry(), list_};
    for (QWidget* widget : InReadingOrder(keys)) order.push_back(widget);
    for (QWidget* widget : InReadingOrder(buttons)) order.push_back(widget);
    ChainTabOrder(order);
}

void PracticeScreen::SetUpList()
{
    list_->setShowGrid(true);
    list_->setFont(ProgramFont(QStringLiteral("Arial"), kListPoints));
    // All six columns are added with empty headings; widths are set below.
    for (int column = 0; column < kColumnCount; ++column) list_->AddColumn(column, QString());
    list_->setColumnWidth(kMarkColumn, layout_.markWidth);
    list_->setColumnWidth(kNumberColumn, layout_.numberWidth);
    // The factor times the viewport's current width: a factor of 2 with a 300-pixel viewport gives
    // 600 pixels.
    list_->setColumnWidth(kQuestionColumn, static_cast<std::uint16_t>(layout_.questionWidthFactor *
                                                                      list_->viewport()->width()));
    // The columns between the question and the status only store text.
    for (int column = kQuestionColumn + 1; column < kColumnCount; ++column) list_->setColumnWidth(column, 0);
    // The questions keep their decimal points; the list shows them as the
    // language writes them.
    list_->setItemDelegateForColumn(kQuestionColumn, new DecimalMarkDelegate(list_));
}

void PracticeScreen::AfterSlideIn()
{
    // One-shot use of a repeating timer: OnTimer stops it and opens the settings dialog, after the
    // picture below has been redrawn.
    StartTimer(kSettingsTimer, 50);
    RedrawScreenPicture();
}

void PracticeScreen::OnTimer(int id)
{
    switch (id) {
        case kSettingsTimer:
            // WindowTimers repeat until stopped, so each one-shot timer is stopped before it acts.
            StopTimer(kSettingsTimer);
            OpenSettings();
            break;
        case kMoveOnTimer:
            // Stopped for the same reason before MoveOn, which selects a row or ends the run.
            StopTimer(kMoveOnTimer);
            MoveOn();
            break;
        case kClockTimer:
            // The clock keeps repeating; OnClock stops it at its last second.
            OnClock();
            break;
        default:
            break;
    }
}

void PracticeScreen::StartReviewRun(std::vector<GivenQuestion> questions, history::ReviewRun kind)
{
    // An empty list starts nothing, since IsReviewRun would be false and the run would use the
    // settings instead.
    if (questions.empty()) return;
    // A settings dialog still pending and any open session are dropped before the review replaces
    // the run.
    StopTimer(kSettingsTimer);
    EndHistorySession();
    givenQuestions_ = std::move(questions);
    // None is taken as Mistakes, so a review run always records a review kind.
    reviewKind_ = kind == history::ReviewRun::None ? history::ReviewRun::Mistakes : kind;
    // Start makes OnRunButton build a fresh set, written from givenQuestions_.
    SetRunState(RunState::Start);
    OnRunButton();
}

int PracticeScreen::QuestionCount()
{
    // A review run asks exactly the given questions; otherwise the settings decide the count.
    return IsReviewRun() ? static_cast<int>(givenQuestions_.size()) : SettingsStore().QuestionCount();
}

void PracticeScreen::OpenSettings()
{
    // When Edit returns false, the current run and questions stay as they are.
    if (!SettingsStore().Edit(this)) return;
    givenQuestions_.clear();  // new settings: new questions
    SetRunState(RunState::Start);
    OnRunButton();
}

void PracticeScreen::SetRunState(RunState state)
{
    runState_ = state;
    ApplyRunStateSkin(*runButton_, state);
}

void PracticeScreen::OnRunButton()
{
    // Finish means a run is going, so the button ends it; Start builds a new set and Again replays
    // the same rows.
    if (runState_ == RunState::Finish) {
        EndRun();
    } else {
        StartRun(runState_ == RunState::Start);
    }
    AnswerEntry()->setFocus();
}

void PracticeScreen::StartRun(bool newSet)
{
    // A move-on still pending from the last run would skip a question.
    StopTimer(kMoveOnTimer);
    if (newSet) {
        list_->RemoveAllRows();
        // Reseeded on every new set, so the set is not repeated from run to run.
        SeedRandomFromClock();
        for (int i = 0; i < QuestionCount(); ++i) {
            list_->AddRow(i);
            list_->SetCellNumber(i, kNumberColumn, i + 1);
            if (IsReviewRun()) {
                WriteGivenQuestion(i, givenQuestions_[static_cast<std::size_t>(i)]);
            } else {
                WriteNewQuestion(i);
            }
        }
    } else {
        // Playing again keeps the questions and resets only marks, answers and statuses.
        for (int row = 0; row < list_->RowCount(); ++row) {
            SetCell(row, kMarkColumn, kMarkNone);
            ClearAnswer(row);
            SetCell(row, kStatusColumn, kStatusUnanswered);
        }
    }
    elapsedSeconds_ = rightCount_ = wrongCount_ = 0;
    // -1 means no score yet; EndRun and MoveOn compute it.
    scorePercent_ = -1;
    // Opened before row 0 is selected: StartHistorySession resets trackedItem_ to -1, so
    // OnRowSelected(0) restarts the item clock even when row 0 was the tracked row of the last
    // run.
    StartHistorySession();
    SetRunState(RunState::Finish);
    OpenAnswerEntry();
    // The first question is shown afresh, once, whatever was selected before.
    {
        // Blocking signals keeps SelectRow from calling OnRowSelected; the explicit call below
        // then shows row 0 exactly once, even when it was already selected and no signal would
        // come.
        const QSignalBlocker quiet(list_);
        list_->SelectRow(0);
    }
    OnRowSelected(0);
    Redraw(PracticeRedraw::All);
    // Started last, so the run's first second begins once the board is drawn.
    StartTimer(kClockTimer, kClockPeriodMs);
}

void PracticeScreen::EndRun()
{
    // Both timers stop first, so neither a tick nor a pending move-on acts on a finished run.
    StopTimer(kClockTimer);
    StopTimer(kMoveOnTimer);
    CloseAnswerEntry();
    for (int row = 0; row < list_->RowCount(); ++row) {
        // Only rows still unresolved are given up; answered ones keep their status and count.
        if (!IsUnresolved(Cell(row, kStatusColumn))) continue;
        // Shown as given up; a question left open is not a mistake.
        MarkAnswerShown(row);
        // These rows are not the current one, so ReportQuestion records 0 seconds for them, except
        // for the current row.
        ReportQuestion(row, history::ItemResult::GivenUp);
    }
    // The session closes after the given-up reports, so they belong to it.
    EndHistorySession();
    list_->MarkFirstColumnRed();
    OnRunFinishedEarly();
    // The score is taken against the run's full question count, so given-up questions lower it.
    scorePercent_ = quizorb::ScorePercent(rightCount_, QuestionCount());
    Redraw(PracticeRedraw::All);
    // The button now offers Again, which replays the same questions.
    SetRunState(RunState::Again);
}

void PracticeScreen::OnRowSelected(int row)
{
    // Rejects rows outside the list, including -1 from an empty selection.
    if (row < 0 || row >= list_->RowCount()) return;
    currentItem_ = row;
    // The item clock restarts only when a different row becomes current; reselecting the same row
    // keeps its start time.
    if (row != trackedItem_) {
        trackedItem_ = row;
        itemStartMs_ = Pace::NowMs();
    }
    ShowQuestion(row);
}

void PracticeScreen::ScheduleMoveOn()
{
    // A one-second delay before moving on; OnTimer stops the timer before MoveOn runs.
    StartTimer(kMoveOnTimer, kMoveOnDelayMs);
}

bool PracticeScreen::ApplyCheck(CheckOutcome outcome, const QString& answerShownText,
                                std::u16string_view entry)
{
    switch (outcome) {
        // Neither case counts, marks or reports anything, and both return false.
        case CheckOutcome::Ignored:
            return false;
        case CheckOutcome::AnswerShown:
            ShowMessageBox(this, answerShownText, tr("Message"), MessageIcon::Information);
            return false;
        case CheckOutcome::Wrong:
        case CheckOutcome::Right:
            break;
    }
    const bool right = outcome == CheckOutcome::Right;
    list_->MarkFirstColumnRed();
    // Reported before the counters and status change, with the time spent on this question so far.
    ReportQuestion(currentItem_, right ? history::ItemResult::Right : history::ItemResult::Wrong, entry);
    if (right) {
        PlayPraise();
        ++rightCount_;
    } else {
        PlayEncouragement();
        ++wrongCount_;
    }
    SetCell(currentItem_, kStatusColumn, right ? kStatusRight : kStatusWrong);
    SetCell(currentItem_, kMarkColumn, right ? kMarkRight : kMarkWrong);
    Redraw(PracticeRedraw::All);
    // Only a right answer moves on; after a wrong one the question stays current for another try.
    if (right) ScheduleMoveOn();
    return true;
}

void PracticeScreen::MarkAnswerShown(int row)
{
    // A shown answer counts as a wrong one.
    ++wrongCount_;
    SetCell(row, kStatusColumn, kStatusShown);
    SetCell(row, kMarkColumn, kMarkWrong);
}

void PracticeScreen::MoveOn()
{
    std::vector<std::u16string> statuses;
    // NextUnresolvedRow looks at every row's status, starting from the current question.
    for (int row = 0; row < list_->RowCount(); ++row) statuses.push_back(Cell(row, kStatusColumn));
    const int next = NextUnresolvedRow(statuses, currentItem_);
    if (next >= 0) {
        // Not blocked here, so the selection signal calls OnRowSelected and shows the question.
        list_->SelectRow(next);
        return;
    }
    // Every question is resolved: the run is over.
    EndHistorySession();
    // No open question remains, so unlike EndRun nothing is reported as given up.
    StopTimer(kClockTimer);
    SetRunState(RunState::Again);
    CloseAnswerEntry();
    scorePercent_ = quizorb::ScorePercent(rightCount_, QuestionCount());
    Redraw(PracticeRedraw::All);
}

void PracticeScreen::OnClock()
{
    ++elapsedSeconds_;
    // 99 × 60 + 59 = 5999 seconds; the clock stops there, so the header stays at 99:59.
    if (elapsedSeconds_ >= kLastClockSecond) StopTimer(kClockTimer);
    // Only the header changes each second, so only it is redrawn.
    Redraw(PracticeRedraw::Header);
}

bool PracticeScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Anything but a key press goes to the base filter.
    if (event->type() != QEvent::KeyPress) return ModeScreen::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Page Up, Page Down and Enter act the same on every watched control and are consumed.
    if (HandleKey(key->key())) return true;
    if (watched == list_ && IsDigitKey(*key)) {
        // A digit typed on the list is the answer's, as on the answer entry.
        QWidget* entry = AnswerEntry();
        if (entry->isVisibleTo(this) && entry->isEnabled()) {
            entry->setFocus();
            // A new event with the original's key, text and repeat count is sent directly, so the
            // entry handles it as if typed there.
            QKeyEvent forwarded(QEvent::KeyPress, key->key(), key->modifiers(), key->text(),
                                key->isAutoRepeat(), static_cast<quint16>(key->count()));
            QCoreApplication::sendEvent(entry, &forwarded);
        }
        // The digit is consumed even when the entry cannot take it, so the list does not act on
        // it.
        return true;
    }
    return ModeScreen::eventFilter(watched, event);
}

void PracticeScreen::keyPressEvent(QKeyEvent* event)
{
    // The same keys pressed on the screen itself, outside the filtered controls.
    if (HandleKey(event->key())) {
        event->accept();
        return;
    }
    ModeScreen::keyPressEvent(event);
}

bool PracticeScreen::HandleKey(int key)
{
    const int rows = list_->RowCount();
    switch (key) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // With no rows there is nothing to move to, but the key is still consumed.
            if (rows == 0) return true;
            const int step = key == Qt::Key_PageUp ? -1 : 1;
            // Wraps at both ends: with 5 rows, Page Up on row 0 gives ((0 - 1) % 5 + 5) % 5 = 4,
            // and Page Down on row 4 gives 0.
            list_->SelectRow(((currentItem_ + step) % rows + rows) % rows);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The check button is the screen's default button.
            checkButton_->click();
            return true;
        default:
            return false;
    }
}

void PracticeScreen::OnCancel()
{
    // A run still going is closed for the history before the base leaves the screen.
    EndHistorySession();
    ModeScreen::OnCancel();
}

// Called as a run starts, before its first question is selected; a run
// still going ends first.
void PracticeScreen::StartHistorySession()
{
    EndHistorySession();
    // A times-facts run has no settings of its own; its settings text says
    // what it is, also where only "a review run" is kept.
    const history::ReviewRun review = IsReviewRun() ? reviewKind_ : history::ReviewRun::None;
    const std::u16string settings = review == history::ReviewRun::TimesFacts
                                        ? std::u16string(history::kTimesFactsRunSettings)
                                        : SettingsStore().HistoryText();
    history::ProgressLog::Start(historyMode_, settings, review);
    // sessionOpen_ lets EndHistorySession be called any number of times while logging one End per
    // session.
    sessionOpen_ = true;
    // -1 matches no row, so the next selected question starts its item clock.
    trackedItem_ = -1;
}

void PracticeScreen::EndHistorySession()
{
    // Without an open session, ending does nothing.
    if (!sessionOpen_) return;
    history::ProgressLog::End();
    sessionOpen_ = false;
}

void PracticeScreen::ReportQuestion(int row, history::ItemResult result, std::u16string_view entry)
{
    // Only the current question has a running item clock; the others report 0 seconds.
    const bool current = row == currentItem_;
    const std::int64_t now = Pace::NowMs();
    constexpr double kMsPerSecond = 1000;
    history::ProgressLog::Item(QuestionReport(
        row, entry, result, current ? static_cast<double>(now - itemStartMs_) / kMsPerSecond : 0));
    // Restarting here means a later check of the same question, after a wrong answer, counts only
    // the time since this one.
    if (current) itemStartMs_ = now;
}

}  // namespace quizorb
