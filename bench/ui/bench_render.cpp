// Drawing speed of every screen at 1024 x 768, from a typical mid-game
// state: the whole off-screen frame with the repaint of the whole screen,
// each partial repaint that the screen's redraw requests name, and one step
// of the slide that brings the screen in or out (the window, the menu and
// the screen repainted at their new places). Targets: a whole frame under
// 4 ms, a partial repaint under 1 ms, a slide step under 3 ms (medians).
//
//   bench_render --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// With --scaled-window=WxH the main window's design is shown in a scaled
// window of W x H device pixels (2048x1536: twice the design's size) and
// every whole frame and slide step also paints that window's whole view, as
// the screen shows it; partial repaints are left out there. Targets at 2 x:
// a whole frame under 8 ms, a slide step under 6 ms (medians).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "games/cards24/CardGameScreen.h"
#include "games/cards24/RedrawRequests.h"
#include "games/elimination/EliminationScreen.h"
#include "games/mission/MissionRedraw.h"
#include "games/mission/MissionScreen.h"
#include "practice/drill/DrillBoardPainter.h"
#include "practice/drill/DrillScreen.h"
#include "practice/exercise/ExerciseBoardPainter.h"
#include "practice/exercise/ExerciseScreen.h"
#include "progress/ProgressScreen.h"
#include "progress/ProgressView.h"
#include "support/ShellTestHarness.h"

namespace quizorb {
namespace {

using testing::ShellTestHarness;

ShellTestHarness* g_shell = nullptr;

// In a scaled window, what the screen shows is the view drawn again.
void PaintScaledView()
{
    if (g_shell->scaledWindow) g_shell->scaledWindow->viewport()->repaint();
}
bool Scaled()
{
    return g_shell->scaledWindow != nullptr;
}

template <typename Screen>
Screen* Open(int index)
{
    g_shell->Back();
    return g_shell->Launch<Screen>(index);
}

// --- Mid-game states -------------------------------------------------------

// Two cards and a sign in the expression, the clock running.
CardGameScreen* CardsMidGame()
{
    auto* screen = Open<CardGameScreen>(kCards24Index);
    CardTable& table = screen->Table();
    table.QuickMove(HomeSlot(0));
    table.QuickMove(PaletteSlotOf('+'));
    table.QuickMove(HomeSlot(1));
    screen->Render(kRedrawEverything);
    return screen;
}

// Two squares in the left expression and one in the right.
EliminationScreen* EliminationMidGame()
{
    auto* screen = Open<EliminationScreen>(kEliminationIndex);
    EqualBoard& board = screen->Board();
    board.Select(Side::Left, 0, 0);
    board.Select(Side::Left, 1, 0);
    board.Select(Side::Right, 2, 1);
    screen->Render(kRedrawGame);
    return screen;
}

// Three squares selected.
MissionScreen* MissionMidGame()
{
    auto* screen = Open<MissionScreen>(kMissionIndex);
    MissionGame& game = screen->Game();
    const int row = kTopRow + 3;
    for (int col = 0; col < 3; ++col) game.SelectSquare(col, row);
    screen->Redraw(kMissionRedrawAll);
    return screen;
}

// A run started from the settings dialog, the first question on the board
// and one digit typed.
template <typename Screen>
Screen* PracticeMidGame(int index, int settingsTimer)
{
    auto* screen = Open<Screen>(index);
    g_shell->dialogs.Answer(DialogResult::Ok);
    screen->Timers().Fire(settingsTimer);
    return screen;
}

// --- Measurements ------------------------------------------------------------

void Frame(benchmark::State& state, const std::function<void()>& draw)
{
    for (auto _ : state) {
        draw();
        PaintScaledView();
    }
}

// The slide out of the open screen and back in, timed per step.
void SlideStep(benchmark::State& state, int index)
{
    for (auto _ : state) {
        g_shell->pacer.waits.clear();
        const auto start = std::chrono::steady_clock::now();
        g_shell->Back();
        const auto end = std::chrono::steady_clock::now();
        const auto steps = static_cast<double>(std::max<std::size_t>(1, g_shell->pacer.waits.size()));
        state.SetIterationTime(std::chrono::duration<double>(end - start).count() / steps);
        state.PauseTiming();
        g_shell->Launch(index);
        state.ResumeTiming();
    }
}

void RegisterCards()
{
    benchmark::RegisterBenchmark("Cards24/Frame", [](benchmark::State& state) {
        CardGameScreen* screen = CardsMidGame();
        Frame(state, [screen] { screen->Render(kRedrawEverything); });
    });
    for (const char16_t* request : {kRedrawPanel, kRedrawHome, kRedrawHelp, kRedrawCards, kRedrawTable}) {
        if (Scaled()) break;
        const std::string name = "Cards24/Partial/" + QString::fromUtf16(request).toStdString();
        benchmark::RegisterBenchmark(name.c_str(), [request](benchmark::State& state) {
            CardGameScreen* screen = CardsMidGame();
            Frame(state, [screen, request] { screen->Render(request); });
        });
    }
    benchmark::RegisterBenchmark("Cards24/SlideStep",
                                 [](benchmark::State& state) {
                                     CardsMidGame();
                                     SlideStep(state, kCards24Index);
                                 })
        ->UseManualTime()
        ->Iterations(20);
}

void RegisterElimination()
{
    benchmark::RegisterBenchmark("Elimination/Frame", [](benchmark::State& state) {
        EliminationScreen* screen = EliminationMidGame();
        Frame(state, [screen] { screen->Render(kRedrawGame); });
    });
    for (RedrawRequest request :
         {kRedrawAdded, kRedrawLeftSide, kRedrawRightSide, kRedrawClock, kRedrawBoardHelp}) {
        if (Scaled()) break;
        const std::string name = "Elimination/Partial/" + std::string(request.begin(), request.end());
        benchmark::RegisterBenchmark(name.c_str(), [request](benchmark::State& state) {
            EliminationScreen* screen = EliminationMidGame();
            Frame(state, [screen, request] { screen->Render(request); });
        });
    }
    benchmark::RegisterBenchmark("Elimination/SlideStep",
                                 [](benchmark::State& state) {
                                     EliminationMidGame();
                                     SlideStep(state, kEliminationIndex);
                                 })
        ->UseManualTime()
        ->Iterations(20);
}

void RegisterMission()
{
    benchmark::RegisterBenchmark("Mission/Frame", [](benchmark::State& state) {
        MissionScreen* screen = MissionMidGame();
        Frame(state, [screen] { screen->Redraw(kMissionRedrawAll); });
    });
    for (const char16_t* request : {kMissionRedrawBoard, kMissionRedrawStatus, kMissionRedrawRise,
                                    kMissionRedrawMessage, kMissionRedrawScroll}) {
        if (Scaled()) break;
        const std::string name = "Mission/Partial/" + QString::fromUtf16(request).toStdString();
        benchmark::RegisterBenchmark(name.c_str(), [request](benchmark::State& state) {
            MissionScreen* screen = MissionMidGame();
            Frame(state, [screen, request] { screen->Redraw(request); });
        });
    }
    benchmark::RegisterBenchmark("Mission/SlideStep",
                                 [](benchmark::State& state) {
                                     MissionMidGame();
                                     SlideStep(state, kMissionIndex);
                                 })
        ->UseManualTime()
        ->Iterations(20);
}

// The practice screens draw their whole picture with their board painter on
// every change and repaint the areas that changed.
void RegisterDrill()
{
    auto draw = [](DrillScreen* screen, QImage& surface) {
        static const DrillBoardPainter painter;
        const std::u16string status = screen->Cell(screen->CurrentItem(), DrillScreen::kStatusColumn);
        const std::u16string entered = screen->Cell(screen->CurrentItem(), DrillScreen::kEnteredColumn);
        const std::u16string expected = screen->Cell(screen->CurrentItem(), DrillScreen::kExpectedColumn);
        DrillBoardView view;
        view.worksheet = &screen->CurrentWorksheet();
        view.status = status;
        view.entered = entered;
        view.expected = expected;
        view.counts = screen->Counts();
        painter.Paint(surface, screen->size(), view);
    };
    benchmark::RegisterBenchmark("Drill/Frame", [draw](benchmark::State& state) {
        DrillScreen* screen = PracticeMidGame<DrillScreen>(kDrillIndex, DrillScreen::kSettingsTimer);
        QImage surface = screen->Surface();
        Frame(state, [&] {
            draw(screen, surface);
            screen->repaint();
        });
    });
    if (!Scaled())
        benchmark::RegisterBenchmark("Drill/Partial/Header", [draw](benchmark::State& state) {
            DrillScreen* screen = PracticeMidGame<DrillScreen>(kDrillIndex, DrillScreen::kSettingsTimer);
            QImage surface = screen->Surface();
            const QRect header(QPoint(kHeaderLeft, kHeaderTop), QPoint(kHeaderRight - 1, kHeaderBottom - 1));
            Frame(state, [&] {
                draw(screen, surface);
                screen->repaint(header);
            });
        });
    benchmark::RegisterBenchmark("Drill/SlideStep",
                                 [](benchmark::State& state) {
                                     PracticeMidGame<DrillScreen>(kDrillIndex, DrillScreen::kSettingsTimer);
                                     SlideStep(state, kDrillIndex);
                                 })
        ->UseManualTime()
        ->Iterations(20);
}

void RegisterExercise()
{
    auto draw = [](ExerciseScreen* screen, QImage& surface) {
        static const ExerciseBoardPainter painter;
        const std::u16string status = screen->Cell(screen->CurrentItem(), ExerciseScreen::kStatusColumn);
        const std::u16string blank = screen->AnswerBox()->text().toStdU16String();
        ExerciseBoardView view;
        view.layout = &screen->BoardLayout();
        view.status = status;
        view.blankText = blank;
        view.counts = screen->Counts();
        painter.Paint(surface, screen->size(), view);
    };
    benchmark::RegisterBenchmark("Exercise/Frame", [draw](benchmark::State& state) {
        ExerciseScreen* screen =
            PracticeMidGame<ExerciseScreen>(kExerciseIndex, ExerciseScreen::kSettingsTimer);
        QImage surface = screen->Surface();
        Frame(state, [&] {
            draw(screen, surface);
            screen->repaint();
        });
    });
    for (const QRect& area : {kExerciseHeaderArea, kExerciseBoardArea}) {
        if (Scaled()) break;
        const std::string name =
            area == kExerciseHeaderArea ? "Exercise/Partial/Header" : "Exercise/Partial/Board";
        benchmark::RegisterBenchmark(name.c_str(), [draw, area](benchmark::State& state) {
            ExerciseScreen* screen =
                PracticeMidGame<ExerciseScreen>(kExerciseIndex, ExerciseScreen::kSettingsTimer);
            QImage surface = screen->Surface();
            Frame(state, [&] {
                draw(screen, surface);
                screen->repaint(area);
            });
        });
    }
    benchmark::RegisterBenchmark("Exercise/SlideStep",
                                 [](benchmark::State& state) {
                                     PracticeMidGame<ExerciseScreen>(kExerciseIndex,
                                                                     ExerciseScreen::kSettingsTimer);
                                     SlideStep(state, kExerciseIndex);
                                 })
        ->UseManualTime()
        ->Iterations(20);
}

// The progress screen paints its view (charts, grid, mistakes) on every
// repaint.
void RegisterProgress()
{
    benchmark::RegisterBenchmark("Progress/Frame", [](benchmark::State& state) {
        ProgressScreen* screen = Open<ProgressScreen>(kProgressIndex);
        if (!screen || !screen->View()->isVisible()) {
            state.SkipWithError("the progress screen did not open");
            return;
        }
        Frame(state, [screen] { screen->View()->repaint(); });
    });
    benchmark::RegisterBenchmark("Progress/SlideStep",
                                 [](benchmark::State& state) {
                                     Open<ProgressScreen>(kProgressIndex);
                                     SlideStep(state, kProgressIndex);
                                 })
        ->UseManualTime()
        ->Iterations(20);
}

}  // namespace
}  // namespace quizorb

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // The picture library, sounds and settings files of the runtime folder.
    QDir::setCurrent(QStringLiteral(QUIZORB_RUNTIME_DIR));
    // --scaled-window=WxH: the design in a scaled window of that size.
    QSize scaledWindow;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (!arg.startsWith(QLatin1String("--scaled-window="))) continue;
        const QStringList size = arg.mid(16).split(QLatin1Char('x'));
        if (size.size() == 2) scaledWindow = QSize(size[0].toInt(), size[1].toInt());
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        break;
    }
    auto shell = scaledWindow.isValid() ? std::make_unique<quizorb::testing::ShellTestHarness>(
                                              quizorb::testing::ShellTestHarness::Scaled{scaledWindow})
                                        : std::make_unique<quizorb::testing::ShellTestHarness>();
    if (shell->scaledWindow) {
        std::fprintf(stderr, "scaled window %dx%d, factor %g\n", shell->scaledWindow->width(),
                     shell->scaledWindow->height(), shell->scaledWindow->Factor());
    }
    // Slides paint the scaled view at every step, as the real waits do.
    shell->pacer.onWait = [](int) { quizorb::PaintScaledView(); };
    // The practice screens keep their settings in the working folder.
    QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    quizorb::g_shell = shell.get();
    // The window is on the screen (exposed) once the platform's news is in;
    // only then do repaints paint.
    QCoreApplication::processEvents();
    quizorb::RegisterCards();
    quizorb::RegisterElimination();
    quizorb::RegisterMission();
    quizorb::RegisterDrill();
    quizorb::RegisterExercise();
    quizorb::RegisterProgress();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shell->Back();
    shell.reset();
    return 0;
}
