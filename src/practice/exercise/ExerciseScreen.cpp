/*
 * The mixed-expression exercise on top of PracticeScreen. It writes generated or given questions
 * and their answers into list rows, lays out the current row's question on the board, and keeps
 * the answer box, the keypad and the blank in step. Checks are decided by DecideExerciseCheck and
 * passed to ApplyCheck. Each row uses question, answer, checked-entry, status and mark cells.
 * layout_ is rebuilt only in ShowQuestion, and Redraw paints it into surface_, which paintEvent
 * copies to the screen.
 */
#include "practice/exercise/ExerciseScreen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <array>

#include "assets/ArtIds.h"
#include "controls/QuestionList.h"
#include "platform/Fonts.h"
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "platform/ModalDialogs.h"
#include "practice/board/Keypad.h"
#include "practice/board/Praise.h"
#include "practice/exercise/ExerciseHistory.h"
#include "practice/exercise/ExerciseRules.h"
#include "practice/exercise/ExerciseSettingsDialog.h"
#include "practice/exercise/ExpressionGenerator.h"
#include "profiles/PracticeSettingsFile.h"
#include "screens/ScreenTransition.h"

namespace quizorb {

namespace {

constexpr int kAnswerPoints = 16;
// The box accepts at most 15 characters, decimal mark included.
constexpr int kAnswerMaxLength = 15;

const QColor kAnswerBoxText(0, 0, 255);
const QColor kAnswerLabelText(255, 0, 0);

constexpr std::array<PracticeButtonPlace, 5> kButtons{{{PracticeButton::Back, 18, 407},
                                                       {PracticeButton::ShowAnswer, 164, 407},
                                                       {PracticeButton::Run, 246, 407},
                                                       {PracticeButton::Settings, 395, 407},
                                                       {PracticeButton::Check, 524, 376}}};

// Digit keys sit in rows of 7-8-9, 4-5-6 and 1-2-3, 24 pixels apart. The 0 key is 51 pixels wide,
// spans two columns and has its own mask. Backspace and Clear sit in a wide row above. Presses
// arrive in OnKeypad as KeypadKey values.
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

const PracticeScreenLayout kLayout{
    ExerciseScreen::kButtonIds, kButtons, kKeypadLayout, QRect(187, 11, 443, 139), 50, 50, 2};

}  // namespace

// The settings store gets the file name, the load and save functions, and ExerciseRunSettings,
// which gives the run's settings text for the history.
ExerciseScreen::ExerciseScreen(ScreenHost* host)
    : PracticeScreen(kExerciseIndex, host, kLayout, history::kModeExercise),
      settings_(
          {kExerciseSettingsFileName, &LoadExerciseSettings, &SaveExerciseSettings, &ExerciseRunSettings})
{
}

PracticeSettingsStore& ExerciseScreen::SettingsStore()
{
    return settings_;
}

ExerciseScreen::~ExerciseScreen() = default;

// The box and label are children of the screen, so Qt deletes them with it. textChanged fires for
// setText as well as for typing, so changes made by the program also reach OnAnswerChanged.
void ExerciseScreen::CreateAnswerControls()
{
    const QFont answerFont = ProgramFont(QStringLiteral("Arial"), kAnswerPoints);
    answerBox_ = new QLineEdit(this);
    answerBox_->setGeometry(DialogUnitsRect(363, 380, 145, 17));
    answerBox_->setFont(answerFont);
    answerBox_->setMaxLength(kAnswerMaxLength);
    QPalette boxColours = answerBox_->palette();
    boxColours.setColor(QPalette::Text, kAnswerBoxText);
    answerBox_->setPalette(boxColours);
    connect(answerBox_, &QLineEdit::textChanged, this, [this] { OnAnswerChanged(); });

    answerLabel_ = new QLabel(this);
    answerLabel_->setGeometry(DialogUnitsRect(138, 382, 127, 14));
    answerLabel_->setFont(answerFont);
    // The label is translucent so that the board picture shows around its text.
    answerLabel_->setAttribute(Qt::WA_TranslucentBackground);
    QPalette labelColours = answerLabel_->palette();
    labelColours.setColor(QPalette::WindowText, kAnswerLabelText);
    answerLabel_->setPalette(labelColours);
}

QWidget* ExerciseScreen::AnswerEntry() const
{
    return answerBox_;
}

void ExerciseScreen::RedrawScreenPicture()
{
    Redraw(PracticeRedraw::All);
}

void ExerciseScreen::WriteNewQuestion(int row)
{
    // The question and its answer come from one generation with the current settings. The answer
    // cell text is what a check compares exactly.
    const ExpressionQuestion question = GenerateExpressionQuestion(settings_.Value());
    SetCell(row, kQuestionColumn, question.question);
    SetCell(row, kAnswerColumn, question.answer);
}

void ExerciseScreen::WriteGivenQuestion(int row, const GivenQuestion& question)
{
    SetCell(row, kQuestionColumn, question.question);
    SetCell(row, kAnswerColumn, question.rightAnswer);
}

void ExerciseScreen::ClearAnswer(int row)
{
    // Only the checked entry is emptied; the question and its answer stay in the row.
    SetCell(row, kCheckedColumn, u"");
}

void ExerciseScreen::OpenAnswerEntry()
{
    // A read-only box still shows its text and keeps focus, and OnKeypad still lets Clear empty
    // it.
    answerBox_->setReadOnly(false);
}

void ExerciseScreen::CloseAnswerEntry()
{
    answerBox_->setReadOnly(true);
}

void ExerciseScreen::OnRunFinishedEarly()
{
    // When a run ends early, the right answer of the current question is revealed in the label.
    ShowAnswerText(true);
}

void ExerciseScreen::ShowAnswerText(bool shown)
{
    // The stored answer is shown through ShownDecimals. With no current question, the label is
    // emptied whatever `shown` is.
    answerLabel_->setText(shown && HasCurrentQuestion() ? ShownDecimals(Cell(CurrentItem(), kAnswerColumn))
                                                        : QString());
}

void ExerciseScreen::ShowQuestion(int row)
{
    // The blank is integerDigits + 2 cells wide from the current settings. This method must run
    // for a row before Redraw can show that row's question.
    layout_ = LayOutExerciseBoard(Cell(row, kQuestionColumn), settings_.Value().integerDigits);
    // Showing the entry last checked changes the box, which redraws.
    answerBox_->setText(ShownDecimals(Cell(row, kCheckedColumn)));
    // The right answer shows only for a question whose status is final.
    ShowAnswerText(IsFinal(CurrentStatus()));
    Redraw(PracticeRedraw::All);
}

void ExerciseScreen::OnAnswerChanged()
{
    // Every keystroke shows in the blank at once.
    Redraw(PracticeRedraw::All);
    // When the box is emptied after a wrong check, the checked entry, status and mark are reset,
    // so the question is open again. Resetting the checked entry also means the next entry will
    // not be ignored as already checked. The second Redraw removes the old mark from the board.
    if (answerBox_->text().isEmpty() && CurrentStatus() == kStatusWrong) {
        // Emptied after a wrong check: the question is unanswered again.
        SetCell(CurrentItem(), kCheckedColumn, u"");
        SetCell(CurrentItem(), kStatusColumn, kStatusUnanswered);
        SetCell(CurrentItem(), kMarkColumn, kMarkNone);
        Redraw(PracticeRedraw::All);
    }
}

// Only Clear works on a read-only box; the other keys change nothing then. Focus always goes back
// to the box, so keyboard typing continues there.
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
            if (!answerBox_->isReadOnly()) answerBox_->insert(QString(DecimalMark()));
            break;
        default:
            // KeypadDigit gives 0 for keys that are not digits, so those keys insert nothing.
            if (const char16_t digit = KeypadDigit(key); digit != 0 && !answerBox_->isReadOnly()) {
                answerBox_->insert(QString(QChar(digit)));
            }
            break;
    }
    answerBox_->setFocus();
}

void ExerciseScreen::OnCheck()
{
    // A check is taken only while State() is RunState::Finish and a question is current.
    if (State() != RunState::Finish || !HasCurrentQuestion()) return;
    // A comma typed as the decimal mark reads as the point the checking
    // knows.
    const std::u16string entry = TypedDecimals(answerBox_->text());
    const CheckOutcome outcome = DecideExerciseCheck(
        CurrentStatus(), entry, Cell(CurrentItem(), kAnswerColumn), Cell(CurrentItem(), kCheckedColumn));
    // The entry is stored before ApplyCheck, so any redraw it causes shows the checked entry in
    // the blank. Checking the same entry again is then Ignored.
    if (outcome == CheckOutcome::Wrong || outcome == CheckOutcome::Right) {
        SetCell(CurrentItem(), kCheckedColumn, entry);
    }
    // When ApplyCheck returns false, the method ends there: the label and focus stay unchanged.
    if (!ApplyCheck(outcome, tr("Can't see answer!"), entry)) return;
    if (outcome == CheckOutcome::Right) ShowAnswerText(true);
    answerBox_->setFocus();
    // end(false) moves the cursor to the end of the text without selecting it.
    answerBox_->end(false);
}

void ExerciseScreen::OnShowAnswer()
{
    if (State() != RunState::Finish || !HasCurrentQuestion() || !CanShowExerciseAnswer(CurrentStatus()))
        return;
    // The history has the question once, as the answer is first shown.
    if (CurrentStatus() != kStatusShown) ReportQuestion(CurrentItem(), history::ItemResult::AnswerShown);
    // Counted every time, also when the answer is already shown.
    MarkAnswerShown(CurrentItem());
    List()->MarkFirstColumnRed();
    ShowAnswerText(true);
    // The board is redrawn after the status changes, so the cross appears.
    ScheduleMoveOn();
    Redraw(PracticeRedraw::All);
    answerBox_->setFocus();
}

history::ItemReport ExerciseScreen::QuestionReport(int row, std::u16string_view entry,
                                                   history::ItemResult result, double seconds) const
{
    // ExerciseItemReport trims trailing spaces from the question and leaves the entry out of a
    // shown-answer item.
    return ExerciseItemReport(Cell(row, kQuestionColumn), entry, Cell(row, kAnswerColumn), result, seconds);
}

void ExerciseScreen::Redraw(PracticeRedraw area)
{
    const bool hasQuestion = HasCurrentQuestion();
    const std::u16string status = CurrentStatus();
    // A resolved question shows the entry that was checked, an open one what
    // is being typed.
    const std::u16string blankText = !hasQuestion ? std::u16string()
                                     : IsFinal(status)
                                         ? ToU16(ShownDecimals(Cell(CurrentItem(), kCheckedColumn)))
                                         : ToU16(answerBox_->text());
    ExerciseBoardView view;
    view.layout = hasQuestion ? &layout_ : nullptr;
    view.status = status;
    view.decimalMark = DecimalMark();
    view.blankText = blankText;
    view.counts = Counts();
    // The widget's size is used only when there is no background image.
    painter_.Paint(surface_, size(), view);
    if (area == PracticeRedraw::All) {
        // A very long question may start above the board.
        QRect board = kExerciseBoardArea;
        // A negative firstLine puts characters at 300 + lineHeight × firstLine. For example,
        // firstLine -2 with line height 32 gives top 236, so the repaint area starts at 236
        // instead of 275.
        if (hasQuestion && !layout_.characters.empty())
            board.setTop(std::min(board.top(), layout_.characters.front().cell.top));
        update(board);
        update(answerLabel_->geometry());
    }
    // The header is repainted on every redraw, because the run counts can change with any check.
    update(kExerciseHeaderArea);
}

void ExerciseScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The whole surface is drawn each time; update() regions limit which pixels actually change.
    painter.drawImage(0, 0, surface_);
}

}  // namespace quizorb
