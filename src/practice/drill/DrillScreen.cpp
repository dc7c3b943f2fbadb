/*
 * The column drill screen, built on PracticeScreen's hooks. Each list row keeps the question with
 * hidden expected and entered columns. ShowQuestion lays out the worksheet, fills the expected
 * places and sets the one-digit box over the current cell. Every change in the box is written into
 * the entered column by OnInputChanged. Keyboard, keypad and mouse move the box between cells, and
 * Check and Show answer go through DrillRules. Redraw paints the whole board into `surface_`,
 * which paintEvent copies to the screen.
 */
#include "practice/drill/DrillScreen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <array>

#include "assets/ArtIds.h"
#include "controls/QuestionList.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/ModalDialogs.h"
#include "practice/board/Keypad.h"
#include "practice/board/Praise.h"
#include "practice/drill/DrillGenerator.h"
#include "practice/drill/DrillHistory.h"
#include "practice/drill/DrillRules.h"
#include "practice/drill/DrillSettingsDialog.h"
#include "profiles/PracticeSettingsFile.h"
#include "screens/ScreenTransition.h"

namespace quizorb {

namespace {

// Point size of the input box's font.
constexpr int kBoxPoints = 20;

// The input box shrinks into the current cell by these margins.
constexpr int kBoxInsetLeft = 3;
constexpr int kBoxInsetTop = 2;
constexpr int kBoxInsetRight = 2;
constexpr int kBoxInsetBottom = 2;

// The box's digits are drawn in blue.
const QColor kBoxTextColour(0, 0, 255);

// QRect built from two corner points includes both of them, so the -1 turns the exclusive
// Right/Bottom bounds into inclusive corners.
const QRect kBoardRect(QPoint(kBoardLeft, kBoardTop), QPoint(kBoardRight - 1, kBoardBottom - 1));
const QRect kHeaderRect(QPoint(kHeaderLeft, kHeaderTop), QPoint(kHeaderRight - 1, kHeaderBottom - 1));

constexpr std::array<PracticeButtonPlace, 5> kButtons{{{PracticeButton::Back, 537, 400},
                                                       {PracticeButton::Settings, 537, 266},
                                                       {PracticeButton::Run, 537, 316},
                                                       {PracticeButton::ShowAnswer, 537, 348},
                                                       {PracticeButton::Check, 378, 398}}};

// The keypad grid: columns at x 395, 421 and 447, and rows every 24 px down from y 255. Digit 0
// shares a row with Up, and Left, Down and Right form the last row.
constexpr std::array<KeypadButton, 14> kKeypadLayout{{
    {1104, KeypadKey::Digit7, 395, 255, 25, 25, kArtDrillKey7Normal, kArtDrillKey7Pressed, kArtDrillKey7Hover,
     kArtDrillKeyMask},
    {1105, KeypadKey::Digit8, 421, 255, 25, 25, kArtDrillKey8Normal, kArtDrillKey8Pressed, kArtDrillKey8Hover,
     kArtDrillKeyMask},
    {1106, KeypadKey::Digit9, 447, 255, 25, 25, kArtDrillKey9Normal, kArtDrillKey9Pressed, kArtDrillKey9Hover,
     kArtDrillKeyMask},
    {1107, KeypadKey::Digit4, 395, 279, 25, 25, kArtDrillKey4Normal, kArtDrillKey4Pressed, kArtDrillKey4Hover,
     kArtDrillKeyMask},
    {1108, KeypadKey::Digit5, 421, 279, 25, 25, kArtDrillKey5Normal, kArtDrillKey5Pressed, kArtDrillKey5Hover,
     kArtDrillKeyMask},
    {1109, KeypadKey::Digit6, 447, 279, 25, 25, kArtDrillKey6Normal, kArtDrillKey6Pressed, kArtDrillKey6Hover,
     kArtDrillKeyMask},
    {1110, KeypadKey::Digit1, 395, 303, 25, 25, kArtDrillKey1Normal, kArtDrillKey1Pressed, kArtDrillKey1Hover,
     kArtDrillKeyMask},
    {1111, KeypadKey::Digit2, 421, 303, 25, 25, kArtDrillKey2Normal, kArtDrillKey2Pressed, kArtDrillKey2Hover,
     kArtDrillKeyMask},
    {1112, KeypadKey::Digit3, 447, 303, 25, 25, kArtDrillKey3Normal, kArtDrillKey3Pressed, kArtDrillKey3Hover,
     kArtDrillKeyMask},
    {1101, KeypadKey::Digit0, 395, 327, 25, 25, kArtDrillKey0Normal, kArtDrillKey0Pressed, kArtDrillKey0Hover,
     kArtDrillKeyMask},
    {1113, KeypadKey::Up, 421, 327, 25, 25, kArtDrillKeyUpNormal, kArtDrillKeyUpPressed, kArtDrillKeyUpHover,
     kArtDrillKeyMask},
    {1102, KeypadKey::Left, 395, 351, 25, 25, kArtDrillKeyLeftNormal, kArtDrillKeyLeftPressed,
     kArtDrillKeyLeftHover, kArtDrillKeyMask},
    {1114, KeypadKey::Down, 421, 351, 25, 25, kArtDrillKeyDownNormal, kArtDrillKeyDownPressed,
     kArtDrillKeyDownHover, kArtDrillKeyMask},
    {1103, KeypadKey::Right, 447, 351, 25, 25, kArtDrillKeyRightNormal, kArtDrillKeyRightPressed,
     kArtDrillKeyRightHover, kArtDrillKeyMask},
}};

const PracticeScreenLayout kLayout{
    DrillScreen::kButtonIds, kButtons, kKeypadLayout, QRect(372, 100, 273, 133), 25, 40, 3};

// Qt::Key_0..Qt::Key_9 are consecutive codes, so Key_7 gives 7. Any other key gives -1.
int DigitOfKey(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9 ? key - Qt::Key_0 : -1;
}

}  // namespace

DrillScreen::DrillScreen(ScreenHost* host)
    : PracticeScreen(kDrillIndex, host, kLayout, history::kModeDrill),
      settings_({kDrillSettingsFileName, &LoadDrillSettings, &SaveDrillSettings, &DrillRunSettings})
{
}

PracticeSettingsStore& DrillScreen::SettingsStore()
{
    return settings_;
}

DrillScreen::~DrillScreen() = default;

void DrillScreen::CreateAnswerControls()
{
    // The box starts hidden and read-only, and only ShowQuestion makes it editable. It holds at
    // most one character, and the validator allows a single digit or nothing. Every text change,
    // including setText and clear, goes to OnInputChanged.
    inputBox_ = new QLineEdit(this);
    inputBox_->setGeometry(DialogUnitsRect(271, 353, 20, 17));
    inputBox_->setFont(ProgramFont(QStringLiteral("Arial"), kBoxPoints));
    inputBox_->setMaxLength(1);
    inputBox_->setAlignment(Qt::AlignCenter);
    inputBox_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), inputBox_));
    QPalette colours = inputBox_->palette();
    colours.setColor(QPalette::Text, kBoxTextColour);
    inputBox_->setPalette(colours);
    inputBox_->setReadOnly(true);
    inputBox_->hide();
    connect(inputBox_, &QLineEdit::textChanged, this, [this](const QString& text) { OnInputChanged(text); });
}

QWidget* DrillScreen::AnswerEntry() const
{
    return inputBox_;
}

void DrillScreen::RedrawScreenPicture()
{
    // Only the header area is invalidated.
    Redraw(PracticeRedraw::Header);
}

void DrillScreen::WriteNewQuestion(int row)
{
    const std::u16string empty = EmptyCellString();
    // settings_.Value() is passed mutable so random-digit mode can write its drawn digit counts
    // back. The expected cells stay empty until ShowQuestion lays the worksheet out.
    SetCell(row, kQuestionColumn, GenerateQuestion(settings_.Value()));
    SetCell(row, kExpectedColumn, empty);
    SetCell(row, kEnteredColumn, empty);
}

void DrillScreen::WriteGivenQuestion(int row, const GivenQuestion& question)
{
    // The worksheet is laid out from the question alone, as the first time.
    const std::u16string empty = EmptyCellString();
    SetCell(row, kQuestionColumn, question.question);
    SetCell(row, kExpectedColumn, empty);
    SetCell(row, kEnteredColumn, empty);
}

void DrillScreen::ClearAnswer(int row)
{
    // Only the entered places are reset; expected places and status stay.
    SetCell(row, kEnteredColumn, EmptyCellString());
}

void DrillScreen::CloseAnswerEntry()
{
    HideInputBox();
}

// BuildWorksheet fills `expected` and sets `currentCell_`, both through references. The filled
// expected string is stored back into the row.
void DrillScreen::ShowQuestion(int row)
{
    std::u16string expected = Cell(row, kExpectedColumn);
    const std::u16string entered = Cell(row, kEnteredColumn);
    worksheet_ =
        BuildWorksheet(Cell(row, kQuestionColumn), expected, entered, currentCell_, settings_.Value());
    SetCell(row, kExpectedColumn, expected);
    Redraw(PracticeRedraw::All);
    // A finished question, or one without answer cells, takes no more digits.
    if (IsFinal(Cell(row, kStatusColumn)) || worksheet_.cells.empty()) {
        HideInputBox();
        return;
    }
    MoveToCell(currentCell_);
    inputBox_->setReadOnly(false);
    inputBox_->show();
}

void DrillScreen::MoveToCell(int cell)
{
    // The current cell changes first, so that showing its digit in the box
    // stores nothing into the cell that was current before.
    currentCell_ = cell;
    const std::u16string entered = Cell(CurrentItem(), kEnteredColumn);
    const char16_t ch = static_cast<std::size_t>(cell) < entered.size()
                            ? entered[static_cast<std::size_t>(cell)]
                            : kEmptyPlace;
    // A cell past the end of the entered string shows an empty box. setText fires OnInputChanged,
    // which writes the same digit back into the now-current cell.
    inputBox_->setText(ch == kEmptyPlace ? QString() : QString(QChar(ch)));
    PlaceInputBox();
}

void DrillScreen::PlaceInputBox()
{
    // An index outside the worksheet leaves the box where it was.
    if (currentCell_ < 0 || currentCell_ >= static_cast<int>(worksheet_.cells.size())) return;
    const WorksheetCell& cell = worksheet_.cells[static_cast<std::size_t>(currentCell_)];
    // Example: a cell spanning x 100 to 125 (right exclusive) gives a box from x 103 to 122
    // inclusive.
    inputBox_->setGeometry(QRect(QPoint(cell.left + kBoxInsetLeft, cell.top + kBoxInsetTop),
                                 QPoint(cell.right - kBoxInsetRight - 1, cell.bottom - kBoxInsetBottom - 1)));
}

void DrillScreen::HideInputBox()
{
    inputBox_->hide();
    inputBox_->setReadOnly(true);
}

void DrillScreen::OnInputChanged(const QString& text)
{
    // The box must sit on a valid cell of a current question before anything is stored.
    if (!HasCurrentQuestion() || currentCell_ < 0 || currentCell_ >= kWorksheetCapacity) return;
    std::u16string entered = Cell(CurrentItem(), kEnteredColumn);
    // Padding to kWorksheetCapacity with empty places makes every index below it writable, even in
    // a short or empty entered string.
    entered.resize(kWorksheetCapacity, kEmptyPlace);
    const char16_t typed = text.isEmpty() ? kEmptyPlace : text.at(0).unicode();
    auto& place = entered[static_cast<std::size_t>(currentCell_)];
    // A wrong question reopens only when a digit is typed that differs from the one already there.
    // Clearing a place, or rewriting the same digit, leaves the status alone.
    const bool reopens = CurrentStatus() == kStatusWrong && !text.isEmpty() && typed != place;
    place = typed;
    SetCell(CurrentItem(), kEnteredColumn, entered);
    if (reopens) {
        // A different digit: the question is unanswered again.
        SetCell(CurrentItem(), kStatusColumn, kStatusUnanswered);
        SetCell(CurrentItem(), kMarkColumn, kMarkNone);
        Redraw(PracticeRedraw::All);
    }
}

bool DrillScreen::eventFilter(QObject* watched, QEvent* event)
{
    // A digit typed anywhere but on the list clears the box first, so the new key replaces the old
    // digit within the one-character limit.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool onBox = watched == inputBox_;
        const int digit = DigitOfKey(key->key());
        // A digit on the list goes on to the box, which takes it below.
        if (digit >= 0 && watched != List()) {
            const QString typed = QString::number(digit);
            // The digit already in the box: the entry stays as it is.
            if (onBox && inputBox_->text() == typed) return true;
            if (inputBox_->isVisible() && !inputBox_->isReadOnly()) inputBox_->clear();
            // false lets the box itself receive the digit.
            return false;
        }
        if (onBox) {
            CellMove move = CellMove::Left;
            bool arrow = true;
            switch (key->key()) {
                case Qt::Key_Left:
                    move = CellMove::Left;
                    break;
                case Qt::Key_Right:
                    move = CellMove::Right;
                    break;
                case Qt::Key_Up:
                    move = CellMove::Up;
                    break;
                case Qt::Key_Down:
                    move = CellMove::Down;
                    break;
                default:
                    arrow = false;
                    break;
            }
            // Arrows on the box move between cells through MoveCurrentCell. They are consumed even
            // when the cell does not change, so the line edit's cursor never sees them.
            if (arrow) {
                const int next = MoveCurrentCell(worksheet_, currentCell_, move);
                if (next != currentCell_) {
                    MoveToCell(next);
                    inputBox_->setFocus();
                    Redraw(PracticeRedraw::Board);
                }
                return true;
            }
        }
    }
    return PracticeScreen::eventFilter(watched, event);
}

void DrillScreen::keyPressEvent(QKeyEvent* event)
{
    const int digit = DigitOfKey(event->key());
    // A digit reaching the screen itself also clears an editable box before the base class handles
    // the key.
    if (digit >= 0 && inputBox_->isVisible() && !inputBox_->isReadOnly()) inputBox_->clear();
    PracticeScreen::keyPressEvent(event);
}

void DrillScreen::OnKeypad(KeypadKey key)
{
    // The keypad does nothing while no question is open for entry.
    if (!inputBox_->isVisible()) return;
    if (const char16_t digit = KeypadDigit(key)) {
        TypeDigit(QChar(digit));
        inputBox_->setFocus();
        return;
    }
    // Left is the default, so any non-digit key not listed below is sent as Left.
    int arrow = Qt::Key_Left;
    switch (key) {
        case KeypadKey::Right:
            arrow = Qt::Key_Right;
            break;
        case KeypadKey::Up:
            arrow = Qt::Key_Up;
            break;
        case KeypadKey::Down:
            arrow = Qt::Key_Down;
            break;
        default:
            break;
    }
    // The arrow is sent to the box as a key press, the same way a typed arrow arrives.
    QKeyEvent press(QEvent::KeyPress, arrow, Qt::NoModifier);
    QApplication::sendEvent(inputBox_, &press);
    inputBox_->setFocus();
}

void DrillScreen::TypeDigit(QChar digit)
{
    // A read-only box, or the digit already shown, changes nothing. Otherwise clear and setText
    // fire two changes: the place is emptied, then written.
    if (inputBox_->isReadOnly() || inputBox_->text() == QString(digit)) return;
    inputBox_->clear();
    inputBox_->setText(QString(digit));
}

void DrillScreen::mousePressEvent(QMouseEvent* event)
{
    // The base class sees every press first. Only a left click on an open question's board can
    // then move the box.
    PracticeScreen::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !HasCurrentQuestion() || IsFinal(CurrentStatus())) return;
    const QPoint at = event->position().toPoint();
    if (!kBoardRect.contains(at)) return;
    // A click that misses every answer cell is ignored.
    const int cell = AnswerCellAt(worksheet_, at.x(), at.y());
    if (cell < 0) return;
    MoveToCell(cell);
    inputBox_->setFocus();
    Redraw(PracticeRedraw::All);
}

void DrillScreen::OnCheck()
{
    inputBox_->setFocus();
    // Checking needs State() to be RunState::Finish and a current question.
    if (State() != RunState::Finish || !HasCurrentQuestion()) return;
    const std::u16string entered = Cell(CurrentItem(), kEnteredColumn);
    const CheckOutcome outcome =
        DecideCheck(CurrentStatus(), entered, Cell(CurrentItem(), kExpectedColumn), lastChecked_);
    // Only compared outcomes update lastChecked_, so DecideCheck's repeat test looks at the last
    // entry actually compared.
    if (outcome == CheckOutcome::Wrong || outcome == CheckOutcome::Right) lastChecked_ = entered;
    // The box is hidden only when ApplyCheck reports it acted and the entry was right.
    if (ApplyCheck(outcome, tr("Can't see answer."), entered) && outcome == CheckOutcome::Right) {
        HideInputBox();
    }
    inputBox_->setFocus();
}

void DrillScreen::OnShowAnswer()
{
    if (State() != RunState::Finish || !HasCurrentQuestion()) return;
    const ShowAnswerOutcome outcome = DecideShowAnswer(CurrentStatus(), Cell(CurrentItem(), kEnteredColumn),
                                                       Cell(CurrentItem(), kExpectedColumn));
    if (outcome == ShowAnswerOutcome::Ignored) return;
    // The question goes into the history before its status changes. A wrong entry is recorded as
    // AnswerShown, and a right one as Right.
    ReportQuestion(CurrentItem(), outcome == ShowAnswerOutcome::Wrong ? history::ItemResult::AnswerShown
                                                                      : history::ItemResult::Right);
    // The first column is marked red in both outcomes.
    List()->MarkFirstColumnRed();
    if (outcome == ShowAnswerOutcome::Wrong) {
        MarkAnswerShown(CurrentItem());
        HideInputBox();
        Redraw(PracticeRedraw::All);
    } else {
        CountRight();
        SetCell(CurrentItem(), kStatusColumn, kStatusRight);
        SetCell(CurrentItem(), kMarkColumn, kMarkRight);
        // The box stays in place until the screen moves on, but takes no
        // more digits for a question already right.
        inputBox_->setReadOnly(true);
        Redraw(PracticeRedraw::All);
        ScheduleMoveOn();
    }
}

// The question in `row` with what the child entered in its cells.
history::ItemReport DrillScreen::QuestionReport(int row, std::u16string_view, history::ItemResult result,
                                                double seconds) const
{
    // The list's entry argument goes unused; the entered column carries the per-cell digits that
    // DrillItemReport needs.
    return DrillItemReport(Cell(row, kQuestionColumn), Cell(row, kEnteredColumn), result, seconds);
}

void DrillScreen::Redraw(PracticeRedraw area)
{
    // With no current question, the view gets empty entered and expected strings.
    const std::u16string status = CurrentStatus();
    const std::u16string entered =
        HasCurrentQuestion() ? Cell(CurrentItem(), kEnteredColumn) : std::u16string();
    const std::u16string expected =
        HasCurrentQuestion() ? Cell(CurrentItem(), kExpectedColumn) : std::u16string();
    DrillBoardView view;
    view.worksheet = &worksheet_;
    view.status = status;
    view.entered = entered;
    view.expected = expected;
    view.counts = Counts();
    // The whole picture is painted every time; `area` only chooses which screen rectangles are
    // invalidated afterwards.
    painter_.Paint(surface_, size(), view);
    if (area == PracticeRedraw::All || area == PracticeRedraw::Board) update(kBoardRect);
    if (area == PracticeRedraw::All || area == PracticeRedraw::Header) update(kHeaderRect);
}

void DrillScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The whole surface is drawn at the origin; Qt clips it to the area being repainted.
    painter.drawImage(0, 0, surface_);
}

}  // namespace quizorb
