#pragma once

#include <QEvent>
#include <QImage>
#include <QRegion>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "games/cards24/CardTable.h"
#include "games/cards24/CardTableLayout.h"
#include "screens/ModeScreen.h"

class QKeyEvent;
class QLabel;
class QPushButton;

namespace quizorb {

class BoardFocus;
class TableRenderer;

// The game's menu index: its launch timer and `currentScreen` while it is
// open (its record: CardGameMode.h).
inline constexpr int kCards24Index = 1;

// The 24-point card game screen. It owns the card table and turns mouse
// input into table steps: cards and operator tiles are dragged (or moved by
// right click) between the home positions, the expression row and the
// palette. The keyboard does the same: the table is one Tab stop, where the
// arrow keys move a cursor over the cards, tiles and deck and Space picks an
// item up, puts it down or deals. The four buttons leave, restart, claim "no solution" and play an
// answer back. Every change is drawn whole into one off-screen image, and
// only the regions a redraw request names are repainted. A right answer
// starts a celebration of bouncing cards; a wrong claim starts a blinking
// prompt to deal the next cards.
class CardGameScreen : public ModeScreen {
    Q_OBJECT
public:
    // Control ids of the screen's buttons and drag window.
    static constexpr int kBackButton = 1060;
    static constexpr int kNoSolutionButton = 1061;
    static constexpr int kAnswerButton = 1062;
    static constexpr int kRestartButton = 1063;
    static constexpr int kDragWindowId = 1064;
    // Timers of the screen.
    static constexpr int kClockTimer = 1;        // 1000 ms
    static constexpr int kCelebrationTimer = 2;  // 10 ms
    static constexpr int kDealPromptTimer = 3;   // 500 ms

    explicit CardGameScreen(ScreenHost* host);
    ~CardGameScreen() override;

    // Leaving stops the game clock first; ignored while an answer is being
    // played back.
    void OnCancel() override;

    // The button commands.
    void OnRestart();     // asks first while fewer than 13 questions are answered
    void OnNoSolution();  // the claim that the current question has no solution
    void OnShowAnswer();  // plays the first solution back as drags
    void OnPrint();       // prints the thirteen deals of the deck with their solutions

    // Draws the whole scene into the off-screen image and repaints what the
    // six-character request names.
    void Render(QStringView request);

    // Starts a new game with a known deck order instead of a shuffle, as a
    // restart without the question does (replays, tests, screenshots).
    void RestartWithDeck(const std::array<int, kDeckSize>& order);

    // --- Looking at the screen (tests and tools) ----------------------------
    CardTable& Table() { return table_; }
    const CardTableLayout& Layout() const { return layout_; }
    const QImage& OffscreenImage() const { return image_; }
    // The region the last render repainted.
    const QRegion& LastRepaint() const { return lastRepaint_; }
    int HelpChoice() const { return helpChoice_; }
    const QString& HelpTextShown() const { return helpText_; }
    // The cursor resource shown over the table (0 for the arrow).
    int CursorId() const { return cursorId_; }
    int DropTarget() const { return dropTarget_; }
    int BounceCount() const { return bounces_; }
    bool IsCelebrating() { return Timers().IsRunning(kCelebrationTimer); }
    QLabel* DragWindow() const { return dragWindow_; }
    // The table's Tab stop, which takes the arrow keys and Space.
    BoardFocus* Board() const { return board_; }
    // Where the keyboard cursor is: a slot or kDeckPlace; and whether it is
    // on show (the table has the focus and the keys moved it).
    int KeyCursor() const { return keyCursor_; }
    bool ShowsKeyCursor() const;

protected:
    void InitScreen() override;
    void AfterSlideIn() override;
    void OnTimer(int id) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void LeftDown(QPoint point);
    void LeftUp(QPoint point);
    void RightDown(QPoint point);
    void RightDoubleClick(QPoint point);
    void MoveTo(QPoint point);
    void UpdateCursorAndHelp(QPoint point);
    bool OverButton(QPoint point) const;
    void DropCarriedOutside();
    void SetCursorId(int id);
    void ResetHelp();
    void ShowHelpAt(QPoint point);

    // The steps that the mouse and the keys share.
    bool PickUpFrom(int slot);
    void PutDown(int slot);
    void DealFromDeck();
    void ShowDropTarget(int slot);

    // The keyboard cursor.
    bool OnBoardKey(const QKeyEvent& key);
    void StepKeyCursor(CursorStep step);
    void UseKeyCursor();
    void KeyCursorShownChanged();
    QRect KeyCursorRect() const;
    void PlaceCarriedAtKeyCursor();
    void RepaintKeyCursor(const QRect& previousPlace);

    // Plays the report's sounds and starts what its outcome asks for.
    void Apply(const TableReport& report);
    void SyncClock();
    void StartCelebration();
    void EndCelebration();
    void CelebrationTick();
    void DealPromptTick();
    void PlayBack(const std::vector<AnswerMove>& moves);
    void SendMouse(QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons buttons);
    void ShowButtons(bool visible);

    // The progress history: a game is one session, each answered question
    // or claim one item.
    void StartHistorySession();
    void EndHistorySession();
    void ReportAnswered();
    void TrackCurrentQuestion();

    CardTableLayout layout_;
    CardTable table_;
    std::unique_ptr<TableRenderer> renderer_;
    QImage image_;
    QRegion lastRepaint_;
    QLabel* dragWindow_ = nullptr;
    QPushButton* printButton_ = nullptr;  // "Print...", between Restart and No Solution
    BoardFocus* board_ = nullptr;
    int keyCursor_ = kFirstHomeSlot;
    bool carriedByKeys_ = false;  // the item in the air was picked up with Space
    std::array<QImage, 2> dragSurfaces_;
    int nextSurface_ = 0;
    QPoint lastPointer_;
    int dropTarget_ = kNoSlot;
    int helpChoice_ = -1;
    QString helpText_;
    int cursorId_ = 0;
    int bounces_ = 0;
    bool playingBack_ = false;
    // What the step being applied is, for the history.
    enum class Step { Build, Claim, ShowAnswer };
    Step step_ = Step::Build;
    bool sessionOpen_ = false;
    int trackedQuestion_ = -1;      // the question the two values below belong to
    int questionStartSeconds_ = 0;  // the game clock when it became current
    int questionStartScore_ = 0;    // the score then
};

}  // namespace quizorb
