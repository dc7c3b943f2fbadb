#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QStringView>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "games/mission/MissionGame.h"
#include "screens/ModeScreen.h"

namespace quizorb {

class BoardFocus;
class MissionRenderer;

// The game's menu index: its launch timer and `currentScreen` while it
// is open (its record: MissionMode.h).
inline constexpr int kMissionIndex = 6;

// The mission game screen. It owns the mission game, turns clicks on the
// board and its buttons into game steps, and plays the animations and
// sounds that go with them: the fade of an eliminated equation, the fall of
// the new squares, the scrolling equation list, the shake of a completed
// mission, the dropping "GAME OVER", the rising health-point change and the
// hint's squares lighting up. Every change is drawn whole into one
// off-screen image; a four-character redraw request names the areas that
// are repainted (board, status panel, equation panel, message area).
// Animations run as loops with paced waits; input waits until they end.
// For the keyboard the board is one Tab stop: the arrow keys move a
// highlighted cell, Space clicks it with the left button and Shift+Space
// with the right (which submits, as a right click does).
class MissionScreen : public ModeScreen {
    Q_OBJECT
public:
    // Control ids of the screen's buttons.
    static constexpr int kBackButton = 1140;
    static constexpr int kRestartButton = 1141;
    static constexpr int kHintButton = 1142;
    static constexpr int kSubmitButton = 1143;
    // Timer 0 lets a failure's health-point change rise (5 ms).
    static constexpr int kRiseTimer = 0;

    explicit MissionScreen(ScreenHost* host);
    ~MissionScreen() override;

    // Leaving ends the game for the progress history.
    void OnCancel() override;

    // The button commands.
    void OnRestart();  // asks first while a game is being played
    void OnHint();
    void OnSubmit();  // also a right click

    // Draws the whole scene and repaints the areas that `request` names:
    // four characters "0" or "1" for the board, the status panel, the
    // equation panel and the message area.
    void Redraw(QStringView request);

    // --- Looking at the screen (tests and tools) ----------------------------
    MissionGame& Game() { return game_; }
    const QImage& OffscreenImage() const { return image_; }
    // The region the last redraw repainted.
    const QRegion& LastRepaint() const { return lastRepaint_; }
    // The clock, in seconds, that the times of the history's items are read
    // from (a steady clock unless a test sets its own).
    using HistoryClock = std::function<double()>;
    void SetHistoryClock(HistoryClock clock) { historyClock_ = std::move(clock); }
    // The board's place in the Tab order, which takes its keys.
    BoardFocus* BoardTabStop() const { return boardFocus_; }
    // The cell the keys act on (column, row 10..19); it keeps its place
    // while the board is without the focus.
    QPoint KeyboardCell() const { return keyboardCell_; }
    // The cell drawn highlighted: the keys' cell while the board shows its
    // highlight, kNoHighlightedCell otherwise.
    QPoint ShownHighlight() const;

protected:
    void InitScreen() override;
    void OnTimer(int id) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Select(QPoint point);
    // Draws the whole scene and repaints `region`.
    void RedrawAndRepaint(const QRegion& region);
    // The keys the board takes while it holds the focus.
    bool OnBoardKey(const QKeyEvent& key);
    void MoveKeyboardCell(QPoint cell);
    // A release of `button` at the centre of the keys' cell, handled as the
    // player's own click there.
    void ClickKeyboardCell(Qt::MouseButton button);
    // The animations; each returns false when the screen went away meanwhile.
    bool Eliminate();
    bool CompleteMission();
    bool DropGameOver();
    bool ShowHint();
    bool Wait(int ms);
    // The progress history: a game is one session; each submission and each
    // completed mission is an item; the missions completed are its score.
    void StartHistorySession();
    void EndHistorySession();
    void ReportSubmission(std::u16string_view equation, std::u16string_view digits, bool selectedByHint);
    void ReportMissionComplete();
    double HistoryNow() const;

    MissionGame game_;
    std::unique_ptr<MissionRenderer> renderer_;
    QImage image_;
    QRegion lastRepaint_;
    bool animating_ = false;
    BoardFocus* boardFocus_ = nullptr;
    QPoint keyboardCell_{0, kTopRow};  // the top-left cell to begin with
    bool sessionOpen_ = false;
    HistoryClock historyClock_;
    double itemStartTime_ = 0;     // when the last submission (or the game) was made
    double missionStartTime_ = 0;  // when the mission being played began
    int itemStartHealth_ = 0;      // the health points then, with any still to be credited
    int missionsCompleted_ = 0;
    // The selection the last hint made, while it is still the selection.
    std::vector<int> hintSelection_;
};

}  // namespace quizorb
