#include "practice/exercise/ExerciseScreen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <array>

#include "assets/ArtIds.h"
#include "controls/QuestionList.h"
#include "controls/SkinButton.h"
#include "platform/DialogUnits.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/ModalDialogs.h"
#include "platform/Random.h"
#include "practice/board/Keypad.h"
#include "practice/board/Praise.h"
#include "practice/board/RunStateButton.h"
#include "practice/board/RunTexts.h"
#include "practice/exercise/ExerciseHistory.h"
#include "practice/exercise/ExerciseRules.h"
#include "practice/exercise/ExerciseSettingsDialog.h"
#include "practice/exercise/ExpressionGenerator.h"
#include "profiles/PracticeSettingsFile.h"
#include "screens/ScreenTransition.h"

namespace quizorb {

namespace {

// Redraw modes: what is repainted after the picture is drawn again.
constexpr int kRedrawAll = 0;
constexpr int kRedrawHeader = 1;

constexpr int kClockPeriodMs = 1000;
constexpr int kMoveOnDelayMs = 1000;
constexpr int kLastClockSecond = 5999;  // 99:59

// Fonts.
constexpr int kListPoints = 13;
constexpr int kAnswerPoints = 16;
constexpr int kAnswerMaxLength = 15;

// Column widths of the question list.
constexpr int kMarkWidth = 50;
constexpr int kNumberWidth = 50;
constexpr int kQuestionWidthFactor = 2;  // times the list's client width
constexpr int kColumnCount = 6;

const QColor kAnswerBoxText(0, 0, 255);
const QColor kAnswerLabelText(255, 0, 0);

constexpr std::array<KeypadButton, 13> kKeypadLayout{{
    {1078, KeypadKey::Digit7, 541, 261, 25, 25, kArtExerciseKey7Normal, kArtExerciseKey7Pressed,
     kArtExerciseKey7Hover, kArtExerciseKeyMask},
    {1079, KeypadKey::Digit8, 567, 261, 25, 25, kArtExerciseKey8Normal, kArtExerciseKey8Pressed,
     kArtExerciseKey8Hover, kArtExerciseKeyMask},
    {1080, KeypadKey::Digit9, 593, 261, 25, 25, kArtExerciseKey9Normal, kArtExerciseKey9Pressed,
     kArtExerciseKey9Hover, kArtExerciseKeyMask},
    {1075, KeypadKey::Digit4, 541, 285, 25, 25, kArtExerciseKey4Normal, kArtExerciseKey4Pressed,
     kArtExerciseKey4Hover, kArtExerciseKeyMask},
    {1076, KeypadKey::Digit5, 567, 285, 25, 25, kArtExerciseKey5Normal, kArtExerciseKey5Pressed,
     kArtExerciseKey5Hover, kArtExerciseKeyMask},
    {1077, KeypadKey::Digit6, 593, 285, 25, 25, kArtExerciseKey6Normal, kArtExerciseKey6Pressed,
     kArtExerciseKey6Hover, kArtExerciseKeyMask},
    {1072, KeypadKey::Digit1, 541, 309, 25, 25, kArtExerciseKey1Normal, kArtExerciseKey1Pressed,
     kArtExerciseKey1Hover, kArtExerciseKeyMask},
    {1073, KeypadKey::Digit2, 567, 309, 25, 25, kArtExerciseKey2Normal, kArtExerciseKey2Pressed,
     kArtExerciseKey2Hover, kArtExerciseKeyMask},
    {1074, KeypadKey::Digit3, 593, 309, 25, 25, kArtExerciseKey3Normal, kArtExerciseKey3Pressed,
     kArtExerciseKey3Hover, kArtExerciseKeyMask},
    {1082, KeypadKey::Digit0, 541, 333, 51, 25, kArtExerciseKey0Normal, kArtExerciseKey0Pressed,
     kArtExerciseKey0Hover, kArtExerciseZeroKeyMask},
    {1081, KeypadKey::Point, 593, 333, 25, 25, kArtExerciseKeyPointNormal, kArtExerciseKeyPointPressed,
     kArtExerciseKeyPointHover, kArtExerciseKeyMask},
    {1083, KeypadKey::Backspace, 541, 225, 38, 25, kArtExerciseKeyBackspaceNormal,
     kArtExerciseKeyBackspacePressed, kArtExerciseKeyBackspaceHover, kArtExerciseWideKeyMask},
    {1084, KeypadKey::Clear, 580, 225, 38, 25, kArtExerciseKeyClearNormal, kArtExerciseKeyClearPressed,
     kArtExerciseKeyClearHover, kArtExerciseWideKeyMask},
}};

QRect UnitsRect(int x, int y, int w, int h)
{
    const int left = DialogUnitsToPixelsX(x);
    const int top = DialogUnitsToPixelsY(y);
    return QRect(left, top, DialogUnitsToPixelsX(x + w) - left, DialogUnitsToPixelsY(y + h) - top);
}

QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string ToU16(const QString& text)
{
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}

}  // namespace

ExerciseScreen::ExerciseScreen(ScreenHost* host) : ModeScreen(kExerciseIndex, host) {}

ExerciseScreen::~ExerciseScreen()
{
    SaveExerciseSettings(settings_, PracticeSettingsFile(kExerciseSettingsFileName));
}

std::u16string ExerciseScreen::Cell(int row, int column) const
{
    return ToU16(list_->CellText(row, column));
}

void ExerciseScreen::SetCell(int row, int column, std::u16string_view text)
{
    list_->SetCellText(row, column, ToQString(text));
}

bool ExerciseScreen::HasCurrentQuestion() const
{
    return currentItem_ >= 0 && currentItem_ < list_->RowCount();
}

std::u16string ExerciseScreen::CurrentStatus() const
{
    return HasCurrentQuestion() ? Cell(currentItem_, kStatusColumn) : std::u16string();
}

void ExerciseScreen::InitScreen()
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetUpControls();
    SetRunState(RunState::Start);
    SetUpList();
    settings_ = LoadExerciseSettings(PracticeSettingsFile(kExerciseSettingsFileName));
    rightCount_ = wrongCount_ = 0;
    scorePercent_ = -1;
    // The first picture, so the screen slides in complete.
    Redraw(kRedrawAll);
}

void ExerciseScreen::SetUpControls()
{
    AddSkinButton(kBackButton, 18, 407, 71, 18)
        ->ApplySkin(kArtPracticeBackNormal, kArtPracticeBackPressed, kArtPracticeBackHover, 0,
                    kArtScreenButtonMask);
    SkinButton* showAnswer = AddSkinButton(kShowAnswerButton, 164, 407, 71, 18);
    showAnswer->ApplySkin(kArtPracticeShowAnswerNormal, kArtPracticeShowAnswerPressed,
                          kArtPracticeShowAnswerHover, 0, kArtScreenButtonMask);
    connect(showAnswer, &QAbstractButton::clicked, this, [this] { OnShowAnswer(); });
    runButton_ = AddSkinButton(kRunButton, 246, 407, 71, 18);
    connect(runButton_, &QAbstractButton::clicked, this, [this] { OnRunButton(); });
    SkinButton* settings = AddSkinButton(kSettingsButton, 395, 407, 71, 18);
    settings->ApplySkin(kArtPracticeSettingsNormal, kArtPracticeSettingsPressed, kArtPracticeSettingsHover, 0,
                        kArtScreenButtonMask);
    connect(settings, &QAbstractButton::clicked, this, [this] { OpenSettings(); });
    SkinButton* check = AddSkinButton(kCheckButton, 524, 376, 113, 24);
    check->ApplySkin(kArtSubmitNormal, kArtSubmitPressed, kArtSubmitHover, 0, kArtSubmitButtonMask);
    connect(check, &QAbstractButton::clicked, this, [this] { OnCheck(); });

    keypad_ = new Keypad(
        kKeypadLayout, [this](int id, int x, int y, int w, int h) { return AddSkinButton(id, x, y, w, h); },
        [this](KeypadKey key) { OnKeypad(key); }, this);

    const QFont answerFont = ProgramFont(QStringLiteral("Arial"), kAnswerPoints);
    answerBox_ = new QLineEdit(this);
    answerBox_->setGeometry(UnitsRect(363, 380, 145, 17));
    answerBox_->setFont(answerFont);
    answerBox_->setMaxLength(kAnswerMaxLength);
    QPalette boxColours = answerBox_->palette();
    boxColours.setColor(QPalette::Text, kAnswerBoxText);
    answerBox_->setPalette(boxColours);
    connect(answerBox_, &QLineEdit::textChanged, this, [this] { OnAnswerChanged(); });

    answerLabel_ = new QLabel(this);
    answerLabel_->setGeometry(UnitsRect(138, 382, 127, 14));
    answerLabel_->setFont(answerFont);
    answerLabel_->setAttribute(Qt::WA_TranslucentBackground);
    QPalette labelColours = answerLabel_->palette();
    labelColours.setColor(QPalette::WindowText, kAnswerLabelText);
    answerLabel_->setPalette(labelColours);

    list_ = new QuestionList(this);
    list_->setGeometry(UnitsRect(187, 11, 443, 139));
    connect(list_, &QuestionList::RowSelected, this, [this](int row) { OnRowSelected(row); });

    // Page Up and Page Down work whichever control has the focus.
    answerBox_->installEventFilter(this);
    list_->installEventFilter(this);
    for (SkinButton* button : findChildren<SkinButton*>()) button->installEventFilter(this);
}

void ExerciseScreen::SetUpList()
{
    list_->setShowGrid(true);
    list_->setFont(ProgramFont(QStringLiteral("Arial"), kListPoints));
    for (int column = 0; column < kColumnCount; ++column) list_->AddColumn(column, QString());
    list_->setColumnWidth(kMarkColumn, kMarkWidth);
    list_->setColumnWidth(kNumberColumn, kNumberWidth);
    list_->setColumnWidth(kQuestionColumn,
                          static_cast<std::uint16_t>(kQuestionWidthFactor * list_->viewport()->width()));
    for (int column : {kAnswerColumn, kCheckedColumn, kStatusColumn}) list_->setColumnWidth(column, 0);
}

void ExerciseScreen::OnTimer(int id)
{
    switch (id) {
        case kSettingsTimer:
            StopTimer(kSettingsTimer);
            OpenSettings();
            break;
        case kMoveOnTimer:
            StopTimer(kMoveOnTimer);
            MoveOn();
            break;
        case kClockTimer:
            OnClock();
            break;
        default:
            break;
    }
}

void ExerciseScreen::RedrawScreenPicture()
{
    Redraw(kRedrawAll);
}

void ExerciseScreen::OpenSettings()
{
    ExerciseSettingsDialog dialog(settings_, this);
    if (ShowModalDialog(dialog) != DialogResult::Ok) return;
    SetRunState(RunState::Start);
    OnRunButton();
}

void ExerciseScreen::SetRunState(RunState state)
{
    runState_ = state;
    ApplyRunStateSkin(*runButton_, state);
}

void ExerciseScreen::OnRunButton()
{
    if (runState_ == RunState::Finish) {
        EndRun();
    } else {
        StartRun(runState_ == RunState::Start);
    }
    answerBox_->setFocus();
}

void ExerciseScreen::StartRun(bool newSet)
{
    // A move-on still pending from the last run would skip a question.
    StopTimer(kMoveOnTimer);
    if (newSet) {
        list_->RemoveAllRows();
        SeedRandomFromClock();
        for (int i = 0; i < settings_.questionCount; ++i) {
            const ExpressionQuestion question = GenerateExpressionQuestion(settings_);
            list_->AddRow(i);
            list_->SetCellNumber(i, kNumberColumn, i + 1);
            SetCell(i, kQuestionColumn, question.question);
            SetCell(i, kAnswerColumn, question.answer);
        }
    } else {
        for (int row = 0; row < list_->RowCount(); ++row) {
            SetCell(row, kMarkColumn, kMarkNone);
            SetCell(row, kCheckedColumn, u"");
            SetCell(row, kStatusColumn, kStatusUnanswered);
        }
    }
    elapsedSeconds_ = rightCount_ = wrongCount_ = 0;
    scorePercent_ = -1;
    StartHistorySession();
    SetRunState(RunState::Finish);
    answerBox_->setReadOnly(false);
    // The first question is shown afresh even when it was already selected.
    if (list_->SelectedRow() == 0) {
        OnRowSelected(0);
    } else {
        list_->SelectRow(0);
    }
    Redraw(kRedrawAll);
    StartTimer(kClockTimer, kClockPeriodMs);
}

void ExerciseScreen::EndRun()
{
    StopTimer(kClockTimer);
    StopTimer(kMoveOnTimer);
    answerBox_->setReadOnly(true);
    for (int row = 0; row < list_->RowCount(); ++row) {
        if (!IsUnresolved(Cell(row, kStatusColumn))) continue;
        ++wrongCount_;
        SetCell(row, kStatusColumn, kStatusShown);
        SetCell(row, kMarkColumn, kMarkWrong);
        ReportQuestion(row, {}, history::ItemResult::AnswerShown);
    }
    EndHistorySession();
    list_->MarkFirstColumnRed();
    ShowAnswerText(true);
    scorePercent_ = quizorb::ScorePercent(rightCount_, settings_.questionCount);
    Redraw(kRedrawAll);
    SetRunState(RunState::Again);
}

void ExerciseScreen::ShowAnswerText(bool shown)
{
    answerLabel_->setText(shown && HasCurrentQuestion() ? ToQString(Cell(currentItem_, kAnswerColumn))
                                                        : QString());
}

void ExerciseScreen::OnRowSelected(int row)
{
    if (row < 0 || row >= list_->RowCount()) return;
    currentItem_ = row;
    if (row != trackedItem_) {
        trackedItem_ = row;
        itemStartSeconds_ = elapsedSeconds_;
    }
    layout_ = LayOutExerciseBoard(Cell(row, kQuestionColumn), settings_.integerDigits);
    // Showing the entry last checked changes the box, which redraws.
    answerBox_->setText(ToQString(Cell(row, kCheckedColumn)));
    ShowAnswerText(IsFinal(CurrentStatus()));
    Redraw(kRedrawAll);
}

void ExerciseScreen::OnAnswerChanged()
{
    // Every keystroke shows in the blank at once.
    Redraw(kRedrawAll);
    if (answerBox_->text().isEmpty() && CurrentStatus() == kStatusWrong) {
        // Emptied after a wrong check: the question is unanswered again.
        SetCell(currentItem_, kCheckedColumn, u"");
        SetCell(currentItem_, kStatusColumn, kStatusUnanswered);
        SetCell(currentItem_, kMarkColumn, kMarkNone);
        Redraw(kRedrawAll);
    }
}

bool ExerciseScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event)->key())) return true;
    return ModeScreen::eventFilter(watched, event);
}

void ExerciseScreen::keyPressEvent(QKeyEvent* event)
{
    if (HandleKey(event->key())) {
        event->accept();
        return;
    }
    ModeScreen::keyPressEvent(event);
}

bool ExerciseScreen::HandleKey(int key)
{
    const int rows = list_->RowCount();
    switch (key) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            if (rows == 0) return true;
            const int step = key == Qt::Key_PageUp ? -1 : 1;
            list_->SelectRow(((currentItem_ + step) % rows + rows) % rows);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The check button is the screen's default button.
            Control(kCheckButton)->click();
            return true;
        default:
            return false;
    }
}

void ExerciseScreen::OnKeypad(KeypadKey key)
{
    switch (key) {
        case KeypadKey::Clear:
            // Clear works in every state, also on a read-only box.
            answerBox_->clear();
            break;
        case KeypadKey::Backspace:
            if (!answerBox_->isReadOnly()) answerBox_->backspace();
            break;
        case KeypadKey::Point:
            if (!answerBox_->isReadOnly()) answerBox_->insert(QStringLiteral("."));
            break;
        default:
            if (const char16_t digit = KeypadDigit(key); digit != 0 && !answerBox_->isReadOnly()) {
                answerBox_->insert(QString(QChar(digit)));
            }
            break;
    }
    answerBox_->setFocus();
}

void ExerciseScreen::OnCheck()
{
    if (runState_ != RunState::Finish || !HasCurrentQuestion()) return;
    const std::u16string entry = ToU16(answerBox_->text());
    const ExerciseCheckOutcome outcome = DecideExerciseCheck(
        CurrentStatus(), entry, Cell(currentItem_, kAnswerColumn), Cell(currentItem_, kCheckedColumn));
    switch (outcome) {
        case ExerciseCheckOutcome::Ignored:
            return;
        case ExerciseCheckOutcome::AnswerShown:
            ShowMessageBox(this, QStringLiteral("Can't see answer!"), QStringLiteral("Message"),
                           MessageIcon::Information);
            return;
        case ExerciseCheckOutcome::Wrong:
        case ExerciseCheckOutcome::Right:
            break;
    }
    ReportQuestion(
        currentItem_, entry,
        outcome == ExerciseCheckOutcome::Wrong ? history::ItemResult::Wrong : history::ItemResult::Right);
    SetCell(currentItem_, kCheckedColumn, entry);
    list_->MarkFirstColumnRed();
    if (outcome == ExerciseCheckOutcome::Wrong) {
        PlayEncouragement();
        ++wrongCount_;
        SetCell(currentItem_, kStatusColumn, kStatusWrong);
        SetCell(currentItem_, kMarkColumn, kMarkWrong);
        Redraw(kRedrawAll);
    } else {
        PlayPraise();
        ++rightCount_;
        ShowAnswerText(true);
        SetCell(currentItem_, kStatusColumn, kStatusRight);
        SetCell(currentItem_, kMarkColumn, kMarkRight);
        Redraw(kRedrawAll);
        StartTimer(kMoveOnTimer, kMoveOnDelayMs);
    }
    answerBox_->setFocus();
    answerBox_->end(false);
}

void ExerciseScreen::OnShowAnswer()
{
    if (runState_ != RunState::Finish || !HasCurrentQuestion() || !CanShowExerciseAnswer(CurrentStatus()))
        return;
    // The history has the question once, as the answer is first shown.
    if (CurrentStatus() != kStatusShown) ReportQuestion(currentItem_, {}, history::ItemResult::AnswerShown);
    // Counted every time, also when the answer is already shown.
    ++wrongCount_;
    SetCell(currentItem_, kStatusColumn, kStatusShown);
    SetCell(currentItem_, kMarkColumn, kMarkWrong);
    list_->MarkFirstColumnRed();
    ShowAnswerText(true);
    StartTimer(kMoveOnTimer, kMoveOnDelayMs);
    Redraw(kRedrawAll);
    answerBox_->setFocus();
}

void ExerciseScreen::MoveOn()
{
    std::vector<std::u16string> statuses;
    for (int row = 0; row < list_->RowCount(); ++row) statuses.push_back(Cell(row, kStatusColumn));
    const int next = NextUnresolvedRow(statuses, currentItem_);
    if (next >= 0) {
        list_->SelectRow(next);
        return;
    }
    // Every question is resolved: the run is over.
    EndHistorySession();
    StopTimer(kClockTimer);
    SetRunState(RunState::Again);
    answerBox_->setReadOnly(true);
    scorePercent_ = quizorb::ScorePercent(rightCount_, settings_.questionCount);
    Redraw(kRedrawAll);
}

void ExerciseScreen::OnCancel()
{
    EndHistorySession();
    ModeScreen::OnCancel();
}

// --- Progress history -----------------------------------------------------------

// Called as a run starts, before its first question is selected; a run
// still going ends first.
void ExerciseScreen::StartHistorySession()
{
    EndHistorySession();
    history::ProgressLog::Start(history::kModeExercise, ExerciseRunSettings(settings_));
    sessionOpen_ = true;
    trackedItem_ = -1;
}

void ExerciseScreen::EndHistorySession()
{
    if (!sessionOpen_) return;
    history::ProgressLog::End();
    sessionOpen_ = false;
}

// The question in `row`. Only the current question has a clock running; the
// others given up at the end of the run report no time.
void ExerciseScreen::ReportQuestion(int row, std::u16string_view entry, history::ItemResult result)
{
    const bool current = row == currentItem_;
    history::ProgressLog::Item(ExerciseItemReport(Cell(row, kQuestionColumn), entry, Cell(row, kAnswerColumn),
                                                  result, current ? elapsedSeconds_ - itemStartSeconds_ : 0));
    if (current) itemStartSeconds_ = elapsedSeconds_;
}

void ExerciseScreen::OnClock()
{
    ++elapsedSeconds_;
    if (elapsedSeconds_ >= kLastClockSecond) StopTimer(kClockTimer);
    Redraw(kRedrawHeader);
}

void ExerciseScreen::Redraw(int mode)
{
    const bool hasQuestion = HasCurrentQuestion();
    const std::u16string status = CurrentStatus();
    // A resolved question shows the entry that was checked, an open one what
    // is being typed.
    const std::u16string blankText = !hasQuestion      ? std::u16string()
                                     : IsFinal(status) ? Cell(currentItem_, kCheckedColumn)
                                                       : ToU16(answerBox_->text());
    ExerciseBoardView view;
    view.layout = hasQuestion ? &layout_ : nullptr;
    view.status = status;
    view.blankText = blankText;
    view.elapsedSeconds = elapsedSeconds_;
    view.rightCount = rightCount_;
    view.questionCount = settings_.questionCount;
    view.wrongCount = wrongCount_;
    view.scorePercent = scorePercent_;
    painter_.Paint(surface_, size(), view);
    if (mode == kRedrawAll) {
        // A very long question may start above the board.
        QRect board = kExerciseBoardArea;
        if (hasQuestion && !layout_.characters.empty())
            board.setTop(std::min(board.top(), layout_.characters.front().cell.top));
        update(board);
        update(answerLabel_->geometry());
    }
    update(kExerciseHeaderArea);
}

void ExerciseScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

}  // namespace quizorb
