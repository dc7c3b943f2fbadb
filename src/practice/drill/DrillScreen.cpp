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
#include "practice/drill/DrillGenerator.h"
#include "practice/drill/DrillHistory.h"
#include "practice/drill/DrillRules.h"
#include "practice/drill/DrillSettingsDialog.h"
#include "profiles/PracticeSettingsFile.h"
#include "screens/ScreenTransition.h"

namespace quizorb {

namespace {

// Redraw modes: what is repainted after the picture is drawn again.
constexpr int kRedrawAll = 0;
constexpr int kRedrawHeader = 1;
constexpr int kRedrawBoard = 2;

constexpr int kClockPeriodMs = 1000;
constexpr int kMoveOnDelayMs = 1000;
constexpr int kLastClockSecond = 5999;  // 99:59

// Fonts.
constexpr int kListPoints = 13;
constexpr int kBoxPoints = 20;

// Column widths of the question list.
constexpr int kMarkWidth = 25;
constexpr int kNumberWidth = 40;
constexpr int kQuestionWidthFactor = 3;  // times the list's client width
constexpr int kColumnCount = 6;

// The input box shrinks into the current cell by these margins.
constexpr int kBoxInsetLeft = 3;
constexpr int kBoxInsetTop = 2;
constexpr int kBoxInsetRight = 2;
constexpr int kBoxInsetBottom = 2;

const QColor kBoxTextColour(0, 0, 255);

const QRect kBoardRect(QPoint(kBoardLeft, kBoardTop), QPoint(kBoardRight - 1, kBoardBottom - 1));
const QRect kHeaderRect(QPoint(kHeaderLeft, kHeaderTop), QPoint(kHeaderRight - 1, kHeaderBottom - 1));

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

int DigitOfKey(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9 ? key - Qt::Key_0 : -1;
}

}  // namespace

DrillScreen::DrillScreen(ScreenHost* host) : ModeScreen(kDrillIndex, host) {}

DrillScreen::~DrillScreen()
{
    SaveDrillSettings(settings_, PracticeSettingsFile(kDrillSettingsFileName));
}

std::u16string DrillScreen::Cell(int row, int column) const
{
    return ToU16(list_->CellText(row, column));
}

void DrillScreen::SetCell(int row, int column, std::u16string_view text)
{
    list_->SetCellText(row, column, ToQString(text));
}

bool DrillScreen::HasCurrentQuestion() const
{
    return currentItem_ >= 0 && currentItem_ < list_->RowCount();
}

std::u16string DrillScreen::CurrentStatus() const
{
    return HasCurrentQuestion() ? Cell(currentItem_, kStatusColumn) : std::u16string();
}

void DrillScreen::InitScreen()
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetUpControls();
    SetRunState(RunState::Start);
    SetUpList();
    settings_ = LoadDrillSettings(PracticeSettingsFile(kDrillSettingsFileName));
    worksheet_ = Worksheet{};
    currentCell_ = 0;
    rightCount_ = wrongCount_ = 0;
    scorePercent_ = -1;
    // The first picture, so the screen slides in complete.
    Redraw(kRedrawAll);
}

void DrillScreen::SetUpControls()
{
    AddSkinButton(kBackButton, 537, 400, 71, 18)
        ->ApplySkin(kArtPracticeBackNormal, kArtPracticeBackPressed, kArtPracticeBackHover, 0,
                    kArtScreenButtonMask);
    SkinButton* settings = AddSkinButton(kSettingsButton, 537, 266, 71, 18);
    settings->ApplySkin(kArtPracticeSettingsNormal, kArtPracticeSettingsPressed, kArtPracticeSettingsHover, 0,
                        kArtScreenButtonMask);
    connect(settings, &QAbstractButton::clicked, this, [this] { OpenSettings(); });
    runButton_ = AddSkinButton(kRunButton, 537, 316, 71, 18);
    connect(runButton_, &QAbstractButton::clicked, this, [this] { OnRunButton(); });
    SkinButton* showAnswer = AddSkinButton(kShowAnswerButton, 537, 348, 71, 18);
    showAnswer->ApplySkin(kArtPracticeShowAnswerNormal, kArtPracticeShowAnswerPressed,
                          kArtPracticeShowAnswerHover, 0, kArtScreenButtonMask);
    connect(showAnswer, &QAbstractButton::clicked, this, [this] { OnShowAnswer(); });
    SkinButton* check = AddSkinButton(kCheckButton, 378, 398, 113, 24);
    check->ApplySkin(kArtSubmitNormal, kArtSubmitPressed, kArtSubmitHover, 0, kArtSubmitButtonMask);
    connect(check, &QAbstractButton::clicked, this, [this] { OnCheck(); });

    keypad_ = new Keypad(
        kKeypadLayout, [this](int id, int x, int y, int w, int h) { return AddSkinButton(id, x, y, w, h); },
        [this](KeypadKey key) { OnKeypad(key); }, this);

    inputBox_ = new QLineEdit(this);
    inputBox_->setGeometry(UnitsRect(271, 353, 20, 17));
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

    list_ = new QuestionList(this);
    list_->setGeometry(UnitsRect(372, 100, 273, 133));
    connect(list_, &QuestionList::RowSelected, this, [this](int row) { OnRowSelected(row); });

    // Keys pressed on any control reach the screen's key handling first.
    inputBox_->installEventFilter(this);
    list_->installEventFilter(this);
    for (SkinButton* button : findChildren<SkinButton*>()) button->installEventFilter(this);
}

void DrillScreen::SetUpList()
{
    list_->setShowGrid(true);
    list_->setFont(ProgramFont(QStringLiteral("Arial"), kListPoints));
    for (int column = 0; column < kColumnCount; ++column) list_->AddColumn(column, QString());
    list_->setColumnWidth(kMarkColumn, kMarkWidth);
    list_->setColumnWidth(kNumberColumn, kNumberWidth);
    list_->setColumnWidth(kQuestionColumn,
                          static_cast<std::uint16_t>(kQuestionWidthFactor * list_->viewport()->width()));
    for (int column : {kExpectedColumn, kEnteredColumn, kStatusColumn}) list_->setColumnWidth(column, 0);
}

void DrillScreen::OnTimer(int id)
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

void DrillScreen::RedrawScreenPicture()
{
    Redraw(kRedrawHeader);
}

void DrillScreen::OpenSettings()
{
    DrillSettingsDialog dialog(settings_, this);
    if (ShowModalDialog(dialog) != DialogResult::Ok) return;
    SetRunState(RunState::Start);
    OnRunButton();
}

void DrillScreen::SetRunState(RunState state)
{
    runState_ = state;
    ApplyRunStateSkin(*runButton_, state);
}

void DrillScreen::OnRunButton()
{
    if (runState_ == RunState::Finish) {
        EndRun();
    } else {
        StartRun(runState_ == RunState::Start);
    }
    inputBox_->setFocus();
}

void DrillScreen::StartRun(bool newSet)
{
    // A move-on still pending from the last run would skip a question.
    StopTimer(kMoveOnTimer);
    const std::u16string empty = EmptyCellString();
    if (newSet) {
        list_->RemoveAllRows();
        SeedRandomFromClock();
        for (int i = 0; i < settings_.questionCount; ++i) {
            const std::u16string text = GenerateQuestion(settings_);
            list_->AddRow(i);
            list_->SetCellNumber(i, kNumberColumn, i + 1);
            SetCell(i, kQuestionColumn, text);
            SetCell(i, kExpectedColumn, empty);
            SetCell(i, kEnteredColumn, empty);
        }
    } else {
        for (int row = 0; row < list_->RowCount(); ++row) {
            SetCell(row, kMarkColumn, kMarkNone);
            SetCell(row, kEnteredColumn, empty);
            SetCell(row, kStatusColumn, kStatusUnanswered);
        }
    }
    elapsedSeconds_ = rightCount_ = wrongCount_ = 0;
    scorePercent_ = -1;
    StartHistorySession();
    SetRunState(RunState::Finish);
    // The first question is shown afresh even when it was already selected.
    if (list_->SelectedRow() == 0) {
        OnRowSelected(0);
    } else {
        list_->SelectRow(0);
    }
    Redraw(kRedrawAll);
    StartTimer(kClockTimer, kClockPeriodMs);
}

void DrillScreen::EndRun()
{
    StopTimer(kClockTimer);
    StopTimer(kMoveOnTimer);
    HideInputBox();
    for (int row = 0; row < list_->RowCount(); ++row) {
        if (!IsUnresolved(Cell(row, kStatusColumn))) continue;
        ++wrongCount_;
        SetCell(row, kStatusColumn, kStatusShown);
        SetCell(row, kMarkColumn, kMarkWrong);
        ReportQuestion(row, history::ItemResult::AnswerShown);
    }
    EndHistorySession();
    list_->MarkFirstColumnRed();
    scorePercent_ = quizorb::ScorePercent(rightCount_, settings_.questionCount);
    Redraw(kRedrawAll);
    SetRunState(RunState::Again);
}

void DrillScreen::OnRowSelected(int row)
{
    if (row < 0 || row >= list_->RowCount()) return;
    currentItem_ = row;
    if (row != trackedItem_) {
        trackedItem_ = row;
        itemStartSeconds_ = elapsedSeconds_;
    }
    std::u16string expected = Cell(row, kExpectedColumn);
    const std::u16string entered = Cell(row, kEnteredColumn);
    worksheet_ = BuildWorksheet(Cell(row, kQuestionColumn), expected, entered, currentCell_, settings_);
    SetCell(row, kExpectedColumn, expected);
    Redraw(kRedrawAll);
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
    const std::u16string entered = Cell(currentItem_, kEnteredColumn);
    const char16_t ch = static_cast<std::size_t>(cell) < entered.size()
                            ? entered[static_cast<std::size_t>(cell)]
                            : kEmptyPlace;
    inputBox_->setText(ch == kEmptyPlace ? QString() : QString(QChar(ch)));
    PlaceInputBox();
}

void DrillScreen::PlaceInputBox()
{
    if (currentCell_ < 0 || currentCell_ >= static_cast<int>(worksheet_.cells.size())) return;
    const WorksheetCell& cell = worksheet_.cells[static_cast<std::size_t>(currentCell_)];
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
    if (!HasCurrentQuestion() || currentCell_ < 0 || currentCell_ >= kWorksheetCapacity) return;
    std::u16string entered = Cell(currentItem_, kEnteredColumn);
    entered.resize(kWorksheetCapacity, kEmptyPlace);
    const char16_t typed = text.isEmpty() ? kEmptyPlace : text.at(0).unicode();
    auto& place = entered[static_cast<std::size_t>(currentCell_)];
    const bool reopens = CurrentStatus() == kStatusWrong && !text.isEmpty() && typed != place;
    place = typed;
    SetCell(currentItem_, kEnteredColumn, entered);
    if (reopens) {
        // A different digit: the question is unanswered again.
        SetCell(currentItem_, kStatusColumn, kStatusUnanswered);
        SetCell(currentItem_, kMarkColumn, kMarkNone);
        Redraw(kRedrawAll);
    }
}

bool DrillScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool onBox = watched == inputBox_;
        const int digit = DigitOfKey(key->key());
        if (digit >= 0) {
            const QString typed = QString::number(digit);
            // The digit already in the box: the entry stays as it is.
            if (onBox && inputBox_->text() == typed) return true;
            if (inputBox_->isVisible() && !inputBox_->isReadOnly()) inputBox_->clear();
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
            if (arrow) {
                const int next = MoveCurrentCell(worksheet_, currentCell_, move);
                if (next != currentCell_) {
                    MoveToCell(next);
                    inputBox_->setFocus();
                    Redraw(kRedrawBoard);
                }
                return true;
            }
        }
        if (HandleKey(key->key())) return true;
    }
    return ModeScreen::eventFilter(watched, event);
}

void DrillScreen::keyPressEvent(QKeyEvent* event)
{
    const int digit = DigitOfKey(event->key());
    if (digit >= 0 && inputBox_->isVisible() && !inputBox_->isReadOnly()) inputBox_->clear();
    if (HandleKey(event->key())) {
        event->accept();
        return;
    }
    ModeScreen::keyPressEvent(event);
}

bool DrillScreen::HandleKey(int key)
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

void DrillScreen::OnKeypad(KeypadKey key)
{
    if (!inputBox_->isVisible()) return;
    if (const char16_t digit = KeypadDigit(key)) {
        TypeDigit(QChar(digit));
        inputBox_->setFocus();
        return;
    }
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
    QKeyEvent press(QEvent::KeyPress, arrow, Qt::NoModifier);
    QApplication::sendEvent(inputBox_, &press);
    inputBox_->setFocus();
}

void DrillScreen::TypeDigit(QChar digit)
{
    if (inputBox_->isReadOnly() || inputBox_->text() == QString(digit)) return;
    inputBox_->clear();
    inputBox_->setText(QString(digit));
}

void DrillScreen::mousePressEvent(QMouseEvent* event)
{
    ModeScreen::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !HasCurrentQuestion() || IsFinal(CurrentStatus())) return;
    const QPoint at = event->position().toPoint();
    if (!kBoardRect.contains(at)) return;
    const int cell = AnswerCellAt(worksheet_, at.x(), at.y());
    if (cell < 0) return;
    MoveToCell(cell);
    inputBox_->setFocus();
    Redraw(kRedrawAll);
}

void DrillScreen::OnCheck()
{
    inputBox_->setFocus();
    if (runState_ != RunState::Finish || !HasCurrentQuestion()) return;
    const std::u16string entered = Cell(currentItem_, kEnteredColumn);
    const CheckOutcome outcome =
        DecideCheck(CurrentStatus(), entered, Cell(currentItem_, kExpectedColumn), lastChecked_);
    switch (outcome) {
        case CheckOutcome::Ignored:
            return;
        case CheckOutcome::AnswerShown:
            ShowMessageBox(this, QStringLiteral("Can't see answer."), QStringLiteral("Message"),
                           MessageIcon::Information);
            return;
        case CheckOutcome::Wrong:
        case CheckOutcome::Right:
            break;
    }
    lastChecked_ = entered;
    list_->MarkFirstColumnRed();
    ReportQuestion(currentItem_,
                   outcome == CheckOutcome::Wrong ? history::ItemResult::Wrong : history::ItemResult::Right);
    if (outcome == CheckOutcome::Wrong) {
        PlayEncouragement();
        ++wrongCount_;
        SetCell(currentItem_, kStatusColumn, kStatusWrong);
        SetCell(currentItem_, kMarkColumn, kMarkWrong);
        Redraw(kRedrawAll);
    } else {
        PlayPraise();
        HideInputBox();
        ++rightCount_;
        SetCell(currentItem_, kStatusColumn, kStatusRight);
        SetCell(currentItem_, kMarkColumn, kMarkRight);
        Redraw(kRedrawAll);
        StartTimer(kMoveOnTimer, kMoveOnDelayMs);
    }
    inputBox_->setFocus();
}

void DrillScreen::OnShowAnswer()
{
    if (runState_ != RunState::Finish || !HasCurrentQuestion()) return;
    const ShowAnswerOutcome outcome = DecideShowAnswer(CurrentStatus(), Cell(currentItem_, kEnteredColumn),
                                                       Cell(currentItem_, kExpectedColumn));
    if (outcome == ShowAnswerOutcome::Ignored) return;
    ReportQuestion(currentItem_, outcome == ShowAnswerOutcome::Wrong ? history::ItemResult::AnswerShown
                                                                     : history::ItemResult::Right);
    list_->MarkFirstColumnRed();
    if (outcome == ShowAnswerOutcome::Wrong) {
        ++wrongCount_;
        SetCell(currentItem_, kStatusColumn, kStatusShown);
        SetCell(currentItem_, kMarkColumn, kMarkWrong);
        HideInputBox();
        Redraw(kRedrawAll);
    } else {
        ++rightCount_;
        SetCell(currentItem_, kStatusColumn, kStatusRight);
        SetCell(currentItem_, kMarkColumn, kMarkRight);
        // The box stays in place until the screen moves on, but takes no
        // more digits for a question already right.
        inputBox_->setReadOnly(true);
        Redraw(kRedrawAll);
        StartTimer(kMoveOnTimer, kMoveOnDelayMs);
    }
}

void DrillScreen::MoveOn()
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
    HideInputBox();
    scorePercent_ = quizorb::ScorePercent(rightCount_, settings_.questionCount);
    Redraw(kRedrawAll);
}

void DrillScreen::OnCancel()
{
    EndHistorySession();
    ModeScreen::OnCancel();
}

// --- Progress history -----------------------------------------------------------

// Called as a run starts, before its first question is selected; a run
// still going ends first.
void DrillScreen::StartHistorySession()
{
    EndHistorySession();
    history::ProgressLog::Start(history::kModeDrill, DrillRunSettings(settings_));
    sessionOpen_ = true;
    trackedItem_ = -1;
}

void DrillScreen::EndHistorySession()
{
    if (!sessionOpen_) return;
    history::ProgressLog::End();
    sessionOpen_ = false;
}

// The question in `row` with what the child entered there. Only the current
// question has a clock running; the others given up at the end of the run
// report no time.
void DrillScreen::ReportQuestion(int row, history::ItemResult result)
{
    const bool current = row == currentItem_;
    history::ProgressLog::Item(DrillItemReport(Cell(row, kQuestionColumn), Cell(row, kEnteredColumn), result,
                                               current ? elapsedSeconds_ - itemStartSeconds_ : 0));
    if (current) itemStartSeconds_ = elapsedSeconds_;
}

void DrillScreen::OnClock()
{
    ++elapsedSeconds_;
    if (elapsedSeconds_ >= kLastClockSecond) StopTimer(kClockTimer);
    Redraw(kRedrawHeader);
}

void DrillScreen::Redraw(int mode)
{
    const std::u16string status = CurrentStatus();
    const std::u16string entered =
        HasCurrentQuestion() ? Cell(currentItem_, kEnteredColumn) : std::u16string();
    const std::u16string expected =
        HasCurrentQuestion() ? Cell(currentItem_, kExpectedColumn) : std::u16string();
    DrillBoardView view;
    view.worksheet = &worksheet_;
    view.status = status;
    view.entered = entered;
    view.expected = expected;
    view.elapsedSeconds = elapsedSeconds_;
    view.rightCount = rightCount_;
    view.questionCount = settings_.questionCount;
    view.wrongCount = wrongCount_;
    view.scorePercent = scorePercent_;
    painter_.Paint(surface_, size(), view);
    if (mode == kRedrawAll || mode == kRedrawBoard) update(kBoardRect);
    if (mode == kRedrawAll || mode == kRedrawHeader) update(kHeaderRect);
}

void DrillScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

}  // namespace quizorb
