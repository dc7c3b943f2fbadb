#include "games/cards24/CardGameScreen.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>

#include "assets/Art.h"
#include "assets/ArtIds.h"
#include "assets/CardLibrary.h"
#include "assets/ProgramResources.h"
#include "assets/Sound.h"
#include "controls/BoardFocus.h"
#include "controls/KeyboardFocus.h"
#include "controls/SkinButton.h"
#include "games/cards24/BouncingCard.h"
#include "games/cards24/CardHistory.h"
#include "games/cards24/HelpAreas.h"
#include "games/cards24/RedrawRequests.h"
#include "games/cards24/TableRenderer.h"
#include "platform/DialogUnits.h"
#include "platform/FittedText.h"
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "platform/Pace.h"
#include "platform/Random.h"
#include "print/CardSheetPainter.h"
#include "print/PrintService.h"

namespace quizorb {

namespace {

// The card size the card library reports; the layout follows from it.
CardTableLayout LayoutFromCardLibrary()
{
    int width = kCardWidth;
    int height = kCardHeight;
    cdtInit(&width, &height);
    return CardTableLayout(width, height);
}

// The deal prompt blinks in step with the last time it was shown, for the
// whole run of the program.
bool& DealPromptBlink()
{
    static bool blink = true;
    return blink;
}

// Where an item carried with the keys hovers: lifted up and to the right of
// the place under the cursor, which stays in sight with its drop highlight.
constexpr QPoint kKeyLift(10, -16);

constexpr int kPlaybackSteps = 30;
constexpr int kPlaybackPauseMs = 400;

QString Request(const char16_t* prefix, int slot)
{
    return QString::fromUtf16(prefix) + QChar(SlotRequestChar(slot));
}

}  // namespace

CardGameScreen::CardGameScreen(ScreenHost* host)
    : ModeScreen(kCards24Index, host), layout_(LayoutFromCardLibrary())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

CardGameScreen::~CardGameScreen() = default;

void CardGameScreen::InitScreen()
{
    SeedRandomFromClock();

    struct ButtonPlace {
        int id, x, y, normal, pressed, hover;
    };
    constexpr ButtonPlace kButtons[] = {
        {kBackButton, 41, 406, kArtCardsBackNormal, kArtCardsBackPressed, kArtCardsBackHover},
        {kRestartButton, 290, 406, kArtCardsRestartNormal, kArtCardsRestartPressed, kArtCardsRestartHover},
        {kNoSolutionButton, 519, 406, kArtCardsNoSolutionNormal, kArtCardsNoSolutionPressed,
         kArtCardsNoSolutionHover},
        {kAnswerButton, 519, 361, kArtHintNormal, kArtHintPressed, kArtHintHover},
    };
    for (const ButtonPlace& b : kButtons) {
        SkinButton* button = AddSkinButton(b.id, b.x, b.y, 77, 21);
        button->ApplySkin(b.normal, b.pressed, b.hover, 0, kArtScreenButtonMask);
    }
    connect(Control(kRestartButton), &QAbstractButton::clicked, this, [this] { OnRestart(); });
    connect(Control(kNoSolutionButton), &QAbstractButton::clicked, this, [this] { OnNoSolution(); });
    connect(Control(kAnswerButton), &QAbstractButton::clicked, this, [this] { OnShowAnswer(); });

    // Printing the deck's deals: a plain button in the free stretch of the
    // bottom row, between Restart and No Solution.
    printButton_ = new QPushButton(tr("Print..."), this);
    printButton_->setObjectName(QStringLiteral("printButton"));
    printButton_->setGeometry(DialogUnitsToPixelsX(418), DialogUnitsToPixelsY(406), DialogUnitsToPixelsX(72),
                              DialogUnitsToPixelsY(21));
    if (CurrentLanguage() != QLatin1String("en")) FitControlText(printButton_, printButton_->x());
    // Reached by Tab like the skinned buttons; a click leaves the focus where it was.
    printButton_->setFocusPolicy(Qt::TabFocus);
    QPainterPath printShape;
    printShape.addRoundedRect(QRectF(printButton_->rect()), 16, 16);
    ShowFocusRingAround(printButton_, printShape);
    printButton_->setCursor(ProgramCursor(kCursorPoint));
    printButton_->setStyleSheet(
        QStringLiteral("QPushButton { background: #fffbea; color: #1d3a4a; border: 3px solid #1d4e2e;"
                       " border-radius: 16px; font: bold 16px; }"
                       "QPushButton:hover { background: #fff3b8; }"
                       "QPushButton:pressed { background: #f0e0a0; }"));
    connect(printButton_, &QAbstractButton::clicked, this, [this] { OnPrint(); });

    renderer_ = std::make_unique<TableRenderer>(layout_);
    image_ = renderer_->NewImage();
    for (QImage& surface : dragSurfaces_) surface = renderer_->NewDragSurface();

    // The borderless drag window: shows the carried item and follows the pointer.
    dragWindow_ = new QLabel(this);
    dragWindow_->setObjectName(QStringLiteral("dragWindow"));
    dragWindow_->setAttribute(Qt::WA_TransparentForMouseEvents);
    dragWindow_->setGeometry(
        QRect(layout_.Slot(kFirstHomeSlot).topLeft(), QSize(layout_.CardWidth(), layout_.CardHeight())));
    dragWindow_->hide();

    // The table's Tab stop: over every place the keyboard cursor visits.
    QRect places = layout_.DeckTopCard(kDeckSize);
    for (int slot = 0; slot < kSlotCount; ++slot) places |= layout_.Slot(slot);
    board_ = new BoardFocus(this, TableRenderer::KeyCursorArea(places));
    board_->setObjectName(QStringLiteral("cardTable"));
    board_->onKey = [this](const QKeyEvent& key) { return OnBoardKey(key); };
    board_->onHighlightChanged = [this] { KeyCursorShownChanged(); };
    SetReadingTabOrder(this);

    StartHistorySession();
    Apply(table_.Restart());
    ResetHelp();
    SyncClock();
    Render(kRedrawEverything);
}

// --- Drawing ------------------------------------------------------------------

void CardGameScreen::Render(QStringView request)
{
    renderer_->Render(image_, table_,
                      TableFrame{dropTarget_, helpText_, ShowsKeyCursor() ? KeyCursorRect() : QRect()});
    lastRepaint_ = layout_.RedrawRegion(request);
    if (!lastRepaint_.isEmpty() && isVisible()) repaint(lastRepaint_);
}

void CardGameScreen::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // The frame is opaque everywhere: copying it is the same as drawing it
    // over what was there, and much cheaper.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    DrawFrameRegion(p, image_, event->region());
}

// --- Game steps ---------------------------------------------------------------

void CardGameScreen::RestartWithDeck(const std::array<int, kDeckSize>& order)
{
    if (table_.IsCarrying()) DropCarriedOutside();
    StopTimer(kDealPromptTimer);
    StartHistorySession();
    Apply(table_.RestartWithDeck(order));
    ResetHelp();
    SyncClock();
    Render(kRedrawEverything);
}

void CardGameScreen::OnPrint()
{
    if (table_.LastDealtQuestion() < 0) return;
    PrintWorksheets(this, CardSheetContent(DealsOfDeck(table_)));
}

void CardGameScreen::OnRestart()
{
    if (table_.RestartNeedsConfirmation()) {
        const MessageResult answer =
            ShowMessageBox(this, tr("Do you want to restart?"), tr("Question"), MessageIcon::Question,
                           MessageButtons::YesNo, MessageResult::No);
        if (answer != MessageResult::Yes) {
            Render(kRedrawPanel);
            return;
        }
    }
    // The first deal of a new game stops the deal prompt like any deal.
    StopTimer(kDealPromptTimer);
    StartHistorySession();
    Apply(table_.Restart());
    ResetHelp();
    SyncClock();
    // Everything but the buttons changes: the whole table is repainted.
    Render(kRedrawEverything);
}

void CardGameScreen::OnNoSolution()
{
    step_ = Step::Claim;
    Apply(table_.ClaimNoSolution());
    step_ = Step::Build;
    // A right claim also gathers the cards home, so the expression row is
    // repainted with the list.
    Render(kRedrawTable);
}

void CardGameScreen::OnShowAnswer()
{
    const QPointer<CardGameScreen> self(this);
    step_ = Step::ShowAnswer;
    const AnswerPlan plan = table_.PlanAnswer();
    Apply(plan.report);
    Render(kRedrawTable);
    // The playback's drags are made of mouse events, which would hide the
    // keyboard focus of a player who pressed the button with the keys.
    const bool keysShown = KeyboardFocus::Instance().IsShown();
    if (plan.report.done && !plan.moves.empty()) PlayBack(plan.moves);
    if (!self) return;
    step_ = Step::Build;
    if (keysShown) KeyboardFocus::Instance().Show();
}

void CardGameScreen::PlayBack(const std::vector<AnswerMove>& moves)
{
    playingBack_ = true;
    const QPointer<CardGameScreen> self(this);
    const int w = layout_.CardWidth();
    const int h = layout_.CardHeight();
    for (const AnswerMove& move : moves) {
        const QRect from = layout_.Slot(move.source);
        const QRect to = layout_.Slot(move.target);
        SendMouse(QEvent::MouseButtonPress, QPoint(from.left() + w / 2, from.top() + h / 2), Qt::LeftButton,
                  Qt::LeftButton);
        const double dx = (to.left() - from.left()) / double(kPlaybackSteps - 1);
        const double dy = (to.top() - from.top()) / double(kPlaybackSteps - 1);
        for (int i = 0; i < kPlaybackSteps; ++i) {
            const int x = static_cast<int>(i * dx + from.left() + w / 2.0);
            const int y = static_cast<int>(i * dy + from.top() + h / 2.0);
            SendMouse(QEvent::MouseMove, QPoint(x, y), Qt::NoButton, Qt::LeftButton);
            Render(kRedrawPanelHomeList);
        }
        SendMouse(QEvent::MouseButtonRelease, QPoint(to.left() + w / 2, to.top() + h / 2), Qt::LeftButton,
                  Qt::NoButton);
        Pace::Wait(kPlaybackPauseMs);
        if (!self) return;
    }
    playingBack_ = false;
}

void CardGameScreen::SendMouse(QEvent::Type type, QPoint point, Qt::MouseButton button,
                               Qt::MouseButtons buttons)
{
    const QPointF local(point);
    QMouseEvent event(type, local, mapToGlobal(local), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &event);
}

void CardGameScreen::Apply(const TableReport& report)
{
    if (report.outcome != TableOutcome::Nothing) ReportAnswered();
    TrackCurrentQuestion();
    for (TableSound sound : report.sounds) PlayWav(QString::fromUtf16(TableSoundPath(sound)));
    switch (report.outcome) {
        case TableOutcome::RightAnswer:
            StartCelebration();
            break;
        case TableOutcome::WrongAnswer:
            if (table_.CardsLeft() > 0) StartTimer(kDealPromptTimer, 500);
            break;
        case TableOutcome::Nothing:
            break;
    }
    SyncClock();
}

void CardGameScreen::SyncClock()
{
    const bool running = Timers().IsRunning(kClockTimer);
    if (table_.ClockRunning() && !running) {
        StartTimer(kClockTimer, 1000);
    } else if (!table_.ClockRunning() && running) {
        StopTimer(kClockTimer);
    }
}

void CardGameScreen::OnCancel()
{
    if (playingBack_) return;
    table_.StopClock();
    EndHistorySession();
    ModeScreen::OnCancel();
}

// --- Progress history -----------------------------------------------------------

void CardGameScreen::StartHistorySession()
{
    EndHistorySession();
    history::ProgressLog::Start(history::kModeCards24, CardGameSettings(table_));
    sessionOpen_ = true;
    trackedQuestion_ = -1;
}

void CardGameScreen::EndHistorySession()
{
    if (!sessionOpen_) return;
    history::ProgressLog::End(table_.Score());
    sessionOpen_ = false;
}

void CardGameScreen::ReportAnswered()
{
    TrackCurrentQuestion();
    const history::ItemKind kind =
        step_ == Step::Claim ? history::ItemKind::Claim : history::ItemKind::Answer;
    history::ProgressLog::Item(CardItemReport(table_, kind, step_ == Step::ShowAnswer,
                                              table_.Seconds() - questionStartSeconds_,
                                              table_.Score() - questionStartScore_));
}

// Notes the clock and the score when a question becomes current, so that an
// item reports the time and the score change of its own question.
void CardGameScreen::TrackCurrentQuestion()
{
    if (table_.CurrentQuestion() == trackedQuestion_) return;
    trackedQuestion_ = table_.CurrentQuestion();
    questionStartSeconds_ = table_.Seconds();
    questionStartScore_ = table_.Score();
}

// --- Timers -------------------------------------------------------------------

void CardGameScreen::OnTimer(int id)
{
    switch (id) {
        case kClockTimer:
            table_.Tick();
            Render(kRedrawPanel);
            SyncClock();
            break;
        case kCelebrationTimer:
            CelebrationTick();
            break;
        case kDealPromptTimer:
            DealPromptTick();
            break;
        default:
            break;
    }
}

void CardGameScreen::ShowButtons(bool visible)
{
    for (int id : {kBackButton, kNoSolutionButton, kAnswerButton, kRestartButton}) {
        if (SkinButton* button = Control(id)) button->setVisible(visible);
    }
    if (printButton_) printButton_->setVisible(visible);
}

void CardGameScreen::StartCelebration()
{
    bounces_ = 0;
    StopTimer(kClockTimer);
    // The prompt would wipe the trail of cards; the end of the celebration
    // starts it again while cards are left.
    StopTimer(kDealPromptTimer);
    ShowButtons(false);
    StartTimer(kCelebrationTimer, 10);
}

void CardGameScreen::CelebrationTick()
{
    BouncingCard& card = SharedBouncingCard();
    const BounceTick tick = AdvanceBounce(card, layout_.CardWidth(), layout_.CardHeight());
    if (tick.bouncedX) {
        ++bounces_;
        PlayWav(QStringLiteral(".\\wav\\rebound1.wav"));
    }
    if (tick.bouncedY) {
        ++bounces_;
        PlayWav(QStringLiteral(".\\wav\\rebound2.wav"));
    }
    if (bounces_ >= kDeckSize) bounces_ = 1;
    // Straight into the off-screen image: the cards leave a trail.
    renderer_->DrawBouncingCard(image_, table_.DeckCard(bounces_), QPoint(card.x, card.y));
    const QRect drawn(card.x, card.y, layout_.CardWidth(), layout_.CardHeight());
    lastRepaint_ = drawn;
    if (isVisible()) repaint(drawn);
}

void CardGameScreen::EndCelebration()
{
    bounces_ = 0;
    const bool wasRunning = StopTimer(kCelebrationTimer);
    if (wasRunning && table_.CardsLeft() > 0) StartTimer(kDealPromptTimer, 500);
    Render(kRedrawNothing);
    ShowButtons(true);
    repaint();
    table_.EndCelebration();
    SyncClock();
}

void CardGameScreen::DealPromptTick()
{
    bool& blink = DealPromptBlink();
    if (blink) {
        renderer_->DrawDealPrompt(image_);
        lastRepaint_ = layout_.DealPrompt();
        if (isVisible()) repaint(layout_.DealPrompt());
        blink = false;
    } else {
        blink = true;
        Render(kRedrawHome);
    }
}

// --- Mouse --------------------------------------------------------------------

// The table opens as a mouse player sees it: a focus ring that keys showed
// on the menu waits for the next key here.
void CardGameScreen::AfterSlideIn()
{
    KeyboardFocus::Instance().Hide();
}

void CardGameScreen::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        LeftDown(point);
    } else if (event->button() == Qt::RightButton) {
        RightDown(point);
    }
}

void CardGameScreen::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) LeftUp(event->position().toPoint());
}

void CardGameScreen::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        RightDoubleClick(point);
    } else if (event->button() == Qt::LeftButton) {
        // A quick second click counts as a click of its own.
        LeftDown(point);
    }
}

void CardGameScreen::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint point = event->position().toPoint();
    // The played-back answer moves the item, not the player's pointer.
    if (!playingBack_) UpdateCursorAndHelp(point);
    MoveTo(point);
}

void CardGameScreen::LeftDown(QPoint point)
{
    if (bounces_ != 0) EndCelebration();

    if (!table_.IsCarrying()) {
        const int question = layout_.QuestionRowAt(point, table_.LastDealtQuestion());
        if (question >= 0 && question != table_.CurrentQuestion()) {
            Apply(table_.SelectQuestion(question));
            Render(kRedrawCards);
        }
    }

    if (table_.CurrentAnswered() || table_.IsCarrying()) return;
    if (!PickUpFrom(layout_.SlotAt(point))) return;
    lastPointer_ = point;
    if (!playingBack_) SetCursorId(kCursorGrab);
}

// Picks up the item of `slot` into the drag window, which shows it just off
// its place; false when the table refuses.
bool CardGameScreen::PickUpFrom(int slot)
{
    const TableReport report = table_.PickUp(slot);
    if (!report.done) return false;
    Apply(report);
    carriedByKeys_ = false;

    QImage& surface = dragSurfaces_[nextSurface_];
    nextSurface_ = 1 - nextSurface_;
    surface = renderer_->NewDragSurface();
    renderer_->DrawCarriedItem(surface, table_.CarriedItem());
    dragWindow_->setPixmap(QPixmap::fromImage(surface));
    dragWindow_->move(layout_.Slot(slot).topLeft() + QPoint(2, 2));
    dragWindow_->show();
    dragWindow_->raise();
    // The image now shows the source without its item, so the table that
    // the drag window uncovers is the table as it is.
    Render(kRedrawNothing);
    return true;
}

void CardGameScreen::MoveTo(QPoint point)
{
    if (!table_.IsCarrying()) {
        if (bounces_ > 2) EndCelebration();
        return;
    }
    dragWindow_->move(dragWindow_->pos() + (point - lastPointer_));
    lastPointer_ = point;
    ShowDropTarget(layout_.SlotAt(point));
}

// Highlights `slot` as where the carried item would go, when it is an empty
// home or expression position; removes the highlight elsewhere.
void CardGameScreen::ShowDropTarget(int slot)
{
    int target = kNoSlot;
    if ((IsHomeSlot(slot) || IsExpressionSlot(slot)) && table_.ItemAt(slot) == kEmptyItem) target = slot;
    if (target != kNoSlot && target != dropTarget_) {
        const int previous = dropTarget_;
        dropTarget_ = target;
        Render(Request(kRedrawNoArea, target));
        // A jump past the neighbours would leave the old highlight on the window.
        if (previous != kNoSlot && !lastRepaint_.contains(layout_.Slot(previous).center()) && isVisible()) {
            const QRegion old = layout_.SlotRegion(previous);
            lastRepaint_ += old;
            repaint(old);
        }
    } else if (target == kNoSlot && dropTarget_ != kNoSlot) {
        const int previous = dropTarget_;
        dropTarget_ = kNoSlot;
        Render(Request(kRedrawNoArea, previous));
    }
}

void CardGameScreen::LeftUp(QPoint point)
{
    if (table_.IsCarrying()) PutDown(layout_.SlotAt(point));
    if (layout_.DeckTopCard(table_.CardsLeft()).contains(point)) DealFromDeck();
}

// Ends carrying over `slot` (kNoSlot for none): the table places the item
// or sends it back.
void CardGameScreen::PutDown(int slot)
{
    const TableReport report = table_.Drop(slot);
    dragWindow_->hide();
    dropTarget_ = kNoSlot;
    carriedByKeys_ = false;
    Apply(report);
    Render(kRedrawTable);
}

void CardGameScreen::DealFromDeck()
{
    const TableReport report = table_.DealNext();
    if (!report.done) return;
    StopTimer(kDealPromptTimer);
    Apply(report);
    Render(kRedrawCards);
}

void CardGameScreen::RightDown(QPoint point)
{
    if (bounces_ != 0) EndCelebration();
    const TableReport report = table_.QuickMove(layout_.SlotAt(point));
    if (!report.done) return;
    Apply(report);
    Render(kRedrawTable);
}

void CardGameScreen::RightDoubleClick(QPoint point)
{
    if (table_.CurrentAnswered()) return;
    const int slot = layout_.SlotAt(point);
    if (IsHomeSlot(slot) || IsPaletteSlot(slot)) return;
    const TableReport report = table_.ReturnAll();
    if (!report.done) return;
    Apply(report);
    Render(kRedrawTable);
}

void CardGameScreen::DropCarriedOutside()
{
    PutDown(kNoSlot);
}

// --- Help texts and cursor ----------------------------------------------------

bool CardGameScreen::OverButton(QPoint point) const
{
    for (int id : {kBackButton, kNoSolutionButton, kAnswerButton, kRestartButton}) {
        const SkinButton* button = Control(id);
        if (button == nullptr || !button->isVisible() || !button->geometry().contains(point)) continue;
        const QRegion shape = button->mask();
        if (shape.isEmpty() || shape.contains(point - button->pos())) return true;
    }
    return false;
}

void CardGameScreen::UpdateCursorAndHelp(QPoint point)
{
    if (bounces_ > 0) {
        SetCursorId(0);
        return;
    }
    if (OverButton(point)) {
        if (table_.IsCarrying()) DropCarriedOutside();
        SetCursorId(kCursorPoint);
        return;
    }
    if (table_.IsCarrying()) {
        SetCursorId(kCursorGrab);
        return;
    }
    ShowHelpAt(point);
    if (helpChoice_ == kHelpQuestionRow || helpChoice_ == kHelpDeck) {
        SetCursorId(kCursorPoint);
    } else if ((helpChoice_ == kHelpHomeCard || helpChoice_ == kHelpExpressionItem ||
                helpChoice_ == kHelpPalette) &&
               !table_.CurrentAnswered()) {
        SetCursorId(kCursorOpenHand);
    } else {
        SetCursorId(0);
    }
}

// The help text of the area at `point`, as the pointer or the keyboard
// cursor brings it up.
void CardGameScreen::ShowHelpAt(QPoint point)
{
    const std::vector<int> areas = HelpAreasAt(point, layout_, table_);
    for (int area : areas) {
        if (area == helpChoice_) continue;
        helpChoice_ = area;
        helpText_ = HelpText(area);
        Render(kRedrawHelp);
    }
    if (areas.empty() && helpChoice_ != kHelpNone) {
        helpChoice_ = kHelpNone;
        helpText_ = HelpText(kHelpNone);
        Render(kRedrawHelp);
    }
}

void CardGameScreen::SetCursorId(int id)
{
    if (id == cursorId_) return;
    cursorId_ = id;
    if (id == 0) {
        setCursor(Qt::ArrowCursor);
    } else {
        setCursor(ProgramCursor(id));
    }
}

void CardGameScreen::ResetHelp()
{
    helpChoice_ = kHelpNone;
    helpText_ = HelpText(kHelpNone);
}

// --- Keyboard -----------------------------------------------------------------

bool CardGameScreen::ShowsKeyCursor() const
{
    return board_ != nullptr && board_->ShowsHighlight();
}

QRect CardGameScreen::KeyCursorRect() const
{
    return layout_.PlaceRect(keyCursor_, table_.CardsLeft());
}

bool CardGameScreen::OnBoardKey(const QKeyEvent& key)
{
    switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Space:
            break;
        default:
            return false;  // Enter, Escape and the rest go on to the screen
    }
    // The played-back answer moves the items; the keys wait for it.
    if (playingBack_) return true;
    switch (key.key()) {
        case Qt::Key_Left:
            StepKeyCursor(CursorStep::Left);
            break;
        case Qt::Key_Right:
            StepKeyCursor(CursorStep::Right);
            break;
        case Qt::Key_Up:
            StepKeyCursor(CursorStep::Up);
            break;
        case Qt::Key_Down:
            StepKeyCursor(CursorStep::Down);
            break;
        default:
            UseKeyCursor();
            break;
    }
    return true;
}

void CardGameScreen::StepKeyCursor(CursorStep step)
{
    if (IsCelebrating()) {
        // As a click does, a key ends the celebration once a card has bounced.
        if (bounces_ == 0) return;
        EndCelebration();
    }
    const QRect previous = KeyCursorRect();
    keyCursor_ = layout_.PlaceToward(keyCursor_, step, table_.CardsLeft());
    const int slot = keyCursor_ == kDeckPlace ? kNoSlot : keyCursor_;
    if (table_.IsCarrying()) {
        if (carriedByKeys_) {
            PlaceCarriedAtKeyCursor();
            ShowDropTarget(slot);
        }
    } else {
        ShowHelpAt(KeyCursorRect().center());
    }
    RepaintKeyCursor(previous);
}

// Space: one half of a drag where the cursor is. Without an item in the air
// it picks up the item under the cursor (or deals, on the deck); with one it
// puts it down there, where the table places it or sends it back, as on
// letting go of a drag. Putting down never deals as well.
void CardGameScreen::UseKeyCursor()
{
    if (bounces_ != 0) EndCelebration();
    const QRect previous = KeyCursorRect();
    const int slot = keyCursor_ == kDeckPlace ? kNoSlot : keyCursor_;
    if (table_.IsCarrying()) {
        PutDown(slot);
    } else if (slot != kNoSlot) {
        if (!table_.CurrentAnswered() && PickUpFrom(slot)) {
            carriedByKeys_ = true;
            // A move of the pointer carries the item on from here.
            lastPointer_ = mapFromGlobal(QCursor::pos());
            PlaceCarriedAtKeyCursor();
            ShowDropTarget(slot);
        }
    } else {
        DealFromDeck();
        // The last deal takes the deck away: the cursor goes to the cards.
        if (table_.CardsLeft() == 0) keyCursor_ = HomeSlot(kHomeCount - 1);
    }
    if (!table_.IsCarrying() && !IsCelebrating()) ShowHelpAt(KeyCursorRect().center());
    RepaintKeyCursor(previous);
}

void CardGameScreen::PlaceCarriedAtKeyCursor()
{
    dragWindow_->move(KeyCursorRect().topLeft() + kKeyLift);
}

// The table got or lost the focus, or the keys or the mouse took over.
void CardGameScreen::KeyCursorShownChanged()
{
    if (!board_->hasFocus() && carriedByKeys_ && table_.IsCarrying()) {
        // Tab away with an item in the air: it goes back, as when the
        // pointer carries it onto a button.
        DropCarriedOutside();
    }
    if (ShowsKeyCursor() && !table_.IsCarrying() && !IsCelebrating()) ShowHelpAt(KeyCursorRect().center());
    RepaintKeyCursor(KeyCursorRect());
}

// Draws the frame with the cursor where it is now and repaints where its
// glow was and is.
void CardGameScreen::RepaintKeyCursor(const QRect& previousPlace)
{
    // The bouncing cards leave a trail in the image that a new frame would
    // wipe; the celebration's end draws the cursor.
    if (IsCelebrating()) return;
    Render(kRedrawNothing);
    const QRegion glow =
        QRegion(TableRenderer::KeyCursorArea(previousPlace)) + TableRenderer::KeyCursorArea(KeyCursorRect());
    lastRepaint_ = glow;
    if (isVisible()) repaint(glow);
}

}  // namespace quizorb
