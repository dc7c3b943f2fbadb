#pragma once

#include <QImage>
#include <QRegion>
#include <QString>
#include <string_view>

#include "games/elimination/BoardRenderer.h"
#include "games/elimination/EqualBoard.h"
#include "screens/ModeScreen.h"

namespace quizorb {

class BoardFocus;

// The game's menu index: its launch timer and `currentScreen` while it
// is open (its record: EliminationMode.h).
inline constexpr int kEliminationIndex = 2;

// The equal-expressions elimination game screen. It owns the board and turns
// mouse input into board steps: releasing the left or right button on a
// square selects it into the left or right expression, a double click
// beside the squares deselects one expression; the four buttons leave,
// restart, add squares and play a hint. For the keyboard the board is one
// Tab stop: the arrow keys move a highlighted square, Space clicks it with
// the left button and Shift+Space with the right. Every change is drawn
// whole into one off-screen image, and only the regions a redraw request
// names are repainted.
class EliminationScreen : public ModeScreen {
    Q_OBJECT
public:
    // Control ids of the screen's buttons.
    static constexpr int kBackButton = 1068;
    static constexpr int kRestartButton = 1067;
    static constexpr int kAddButton = 1065;
    static constexpr int kHintButton = 1066;
    // Timers of the screen.
    static constexpr int kClockTimer = 1;  // 1000 ms
    static constexpr int kWinTimer = 2;    // once, kWinDelayMs after the last digit square went

    explicit EliminationScreen(ScreenHost* host);
    ~EliminationScreen() override;

    // Leaving stops the game clock first; ignored while a hint is played.
    void OnCancel() override;

    // The button commands.
    void OnRestart();  // asks first once a click was made
    void OnAddSquares();
    void OnHint();

    // Draws the whole scene into the off-screen image and repaints what the
    // request names.
    void Render(RedrawRequest request);

    // Starts a new game on known squares (index order, "." for empty), as a
    // restart without the question does (tests, screenshots).
    void RestartWith(std::u16string_view squares, int picture = 0);

    // --- Looking at the screen (tests and tools) ----------------------------
    EqualBoard& Board() { return board_; }
    const QImage& OffscreenImage() const { return image_; }
    // The region the last render repainted.
    const QRegion& LastRepaint() const { return lastRepaint_; }
    int HelpChoice() const { return helpChoice_; }
    const QString& HelpTextShown() const { return helpText_; }
    // The cursor resource shown over the board (0 for the arrow).
    int CursorId() const { return cursorId_; }
    bool PlayingHint() const { return playingHint_; }
    // The board's place in the Tab order, which takes its keys.
    BoardFocus* BoardTabStop() const { return boardFocus_; }
    // The square the keys act on; it keeps its place while the board is
    // without the focus.
    int KeyboardSquare() const { return keyboardSquare_; }
    // The square drawn highlighted: the keys' square while the board shows
    // its highlight, kNoHighlightedSquare otherwise.
    int ShownHighlight() const;

protected:
    void InitScreen() override;
    void OnTimer(int id) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Renders with the report's request, plays its sounds and does what its
    // outcome asks: the pause and the elimination, the win timer, the win
    // message.
    void Apply(const BoardReport& report);
    void SyncClock();
    void PlayHintClicks(const std::u16string& characters, Qt::MouseButton button);
    // A release of `button` at the centre of `square`, handled as the
    // player's own click there.
    void ClickSquare(int square, Qt::MouseButton button);
    // Draws the whole scene and repaints `region`.
    void RenderAndRepaint(const QRegion& region);
    // The keys the board takes while it holds the focus.
    bool OnBoardKey(const QKeyEvent& key);
    void MoveKeyboardSquare(int square);
    void OnHighlightChanged();
    void UpdateCursorAndHelp(QPoint point);
    // The help of the area under `point`; true when its text changed.
    bool ShowHelpAt(QPoint point);
    // The progress history: a game is one session, each elimination one item.
    void StartHistorySession();
    void EndHistorySession();
    void ReportElimination();
    void SetCursorId(int id);
    void ResetHelp();

    EqualBoard board_;
    BoardRenderer renderer_;
    QImage image_;
    QRegion lastRepaint_;
    int helpChoice_ = -1;
    QString helpText_;
    int cursorId_ = 0;
    bool playingHint_ = false;
    BoardFocus* boardFocus_ = nullptr;
    int keyboardSquare_ = SquareIndex(0, 0);  // the top-left square to begin with
    bool sessionOpen_ = false;
    // The clock and the score when the last elimination (or the game) began,
    // so that an item reports its own time and score change.
    int itemStartSeconds_ = 0;
    int itemStartScore_ = 0;
};

}  // namespace quizorb
