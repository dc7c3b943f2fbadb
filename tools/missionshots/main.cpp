// missionshots: opens the mission game screen in the main window on an
// offscreen 1024 x 768 screen, plays it into known states and saves a
// picture of the whole window for each:
//
//   cd build/runtime && ../tools/missionshots/missionshots OUTDIR
//
// writes OUTDIR/mission-ready.png (a recognised equation, ready to submit),
// mission-falling.png (new squares falling in after an elimination),
// mission-complete.png (the shake of "MISSION 2 COMPLETE") and
// mission-gameover.png. It needs the picture library of the runtime folder.
// Sounds are not played; waits return at once.
#include <QApplication>
#include <QMouseEvent>
#include <cstdio>
#include <vector>

#include "controls/SkinButton.h"
#include "games/mission/KnownBoards.h"
#include "games/mission/MissionBoardText.h"
#include "games/mission/MissionScreen.h"
#include "platform/Random.h"
#include "shots/ShotSession.h"

namespace {

using namespace quizorb;

void Click(MissionScreen* screen, int col, int row, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF at(8 + col * 60 + 30, 8 + (row - 10) * 60 + 30);
    QMouseEvent press(QEvent::MouseButtonPress, at, screen->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(screen, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, screen->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(screen, &release);
}

// A lively board: the digits of a seeded game with a few equations put in.
HintBoard ShowBoard()
{
    HintBoard board = SeededBoard(20261213);
    for (int p = 0; p < kBoardSquares; ++p) board.green[static_cast<std::size_t>(p)] = false;
    // 12 × 3 = 36 in an L at the lower left, its 3 green.
    PutSquare(board, 1, 15, 1);
    PutSquare(board, 2, 15, 2);
    PutSquare(board, 3, 16, 3, true);
    PutSquare(board, 3, 17, 3);
    PutSquare(board, 2, 17, 6);
    // 4 × 7 = 28 and 2 × 3 = 6 elsewhere, with green squares around.
    PutSquare(board, 6, 11, 4);
    PutSquare(board, 7, 11, 7);
    PutSquare(board, 8, 12, 2, true);
    PutSquare(board, 8, 13, 8);
    PutSquare(board, 5, 18, 2);
    PutSquare(board, 6, 18, 3, true);
    PutSquare(board, 7, 19, 6);
    PutSquare(board, 0, 11, 9, true);
    PutSquare(board, 9, 17, 5, true);
    return board;
}

// Puts the screen into each state and saves its picture.
bool TakeShots(shots::ShotSession& session, MissionScreen* screen)
{
    bool ok = true;
    SeedRandom(7);
    MissionGame& game = screen->Game();

    // Mission 2 with one green square gone and an earlier equation in the
    // list; 12 × 3 = 36 selected.
    game.NewGame();
    game.JumpToMission(1);
    game.LoadBoard(ShowBoard());
    for (const auto& [col, row] : {std::pair{6, 11}, std::pair{7, 11}, std::pair{8, 12}, std::pair{8, 13}}) {
        Click(screen, col, row);  // 4 × 7 = 28, one green
    }
    screen->OnSubmit();
    for (const auto& [col, row] :
         {std::pair{1, 15}, std::pair{2, 15}, std::pair{3, 16}, std::pair{3, 17}, std::pair{2, 17}}) {
        Click(screen, col, row);
    }
    ok &= session.Save(QStringLiteral("mission-ready.png"));

    // Its squares gone, the new ones falling in.
    int fallFrames = 0;
    session.Pacer().onWait = [&](int ms) {
        if (ms == 1 && ++fallFrames == 7) ok &= session.Save(QStringLiteral("mission-falling.png"));
    };
    screen->OnSubmit();

    // 2 × 3 = 6 with the third green square: the mission is complete.
    int shakeFrames = 0;
    bool shaking = false;
    session.Pacer().onWait = [&](int ms) {
        shaking = shaking || game.Animation().completeFrames > 0;
        if (shaking && ms == 10 && ++shakeFrames == 60)
            ok &= session.Save(QStringLiteral("mission-complete.png"));
    };
    for (const auto& [col, row] : {std::pair{5, 18}, std::pair{6, 18}, std::pair{7, 19}})
        Click(screen, col, row);
    screen->OnSubmit();
    session.Pacer().onWait = nullptr;

    // Five squares that spell nothing with too few health points left.
    game.SetHealthPoints(20);
    for (int col = 4; col <= 8; ++col) Click(screen, col, 14);
    Click(screen, 4, 14, Qt::RightButton);
    ok &= session.Save(QStringLiteral("mission-gameover.png"));

    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    return shots::RunShots<MissionScreen>(argc, argv, "missionshots", kMissionIndex,
                                          "the mission game screen", TakeShots);
}
