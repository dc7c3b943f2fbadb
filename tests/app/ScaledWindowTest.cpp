#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "app/ScaledWindow.h"
#include "assets/Art.h"
#include "controls/SkinButton.h"
#include "games/cards24/CardGameScreen.h"
#include "games/cards24/CardScreenTestSupport.h"
#include "games/cards24/CardTableLayout.h"
#include "games/elimination/BoardLayout.h"
#include "games/elimination/EliminationScreen.h"
#include "games/mission/MissionScreen.h"
#include "platform/ContentScale.h"
#include "support/ShellTestHarness.h"

namespace quizorb {
namespace {

using testing::ShellTestHarness;

// The design fitted into scaled windows of several sizes: the factor, where
// the design lies, and the factor published for pictures and dialogs.
TEST(ScaledWindow, FitsTheDesignCentredAndFollowsAResize)
{
    struct Case {
        QSize window;
        double factor;
        QRect design;
    };
    const Case cases[] = {
        {{1920, 1080}, 1.40625, {240, 0, 1440, 1080}},
        {{2048, 1536}, 2.0, {0, 0, 2048, 1536}},
        {{3840, 2160}, 2.8125, {480, 0, 2880, 2160}},
    };
    ShellTestHarness shell(ShellTestHarness::Scaled{cases[0].window});
    for (const Case& c : cases) {
        // Each size after the one before: a resize re-lays the design.
        shell.ResizeScaledWindow(c.window);
        EXPECT_DOUBLE_EQ(shell.scaledWindow->Factor(), c.factor) << c.window.width();
        EXPECT_DOUBLE_EQ(ContentScale(), c.factor) << c.window.width();
        EXPECT_EQ(shell.scaledWindow->DesignRect(), c.design) << c.window.width();
    }
    // The main window itself keeps its design size and layout.
    EXPECT_EQ(shell.window->size(), QSize(1024, 768));
    EXPECT_EQ(shell.window->ContentRect(), QRect(21, 49, 981, 699));
    for (int id : {MainWindow::kMinimiseButton, MainWindow::kToggleButton, MainWindow::kCloseButton})
        EXPECT_TRUE(shell.window->CaptionButton(id)->isVisible()) << id;
}

TEST(ScaledWindow, TheContentScaleIsOneAgainWhenTheScaledWindowGoes)
{
    {
        ShellTestHarness shell(ShellTestHarness::Scaled{QSize(2048, 1536)});
        EXPECT_DOUBLE_EQ(ContentScale(), 2.0);
    }
    EXPECT_DOUBLE_EQ(ContentScale(), 1.0);
}

// Real mouse clicks on the scaled window's viewport reach the square under
// them, at several factors, on both boards.
TEST(ScaledWindow, AClickAtASquaresCentreSelectsThatSquare)
{
    for (const QSize window : {QSize(1024, 768), QSize(1434, 1075), QSize(2048, 1536)}) {
        ShellTestHarness shell(ShellTestHarness::Scaled{window});
        const double factor = shell.scaledWindow->Factor();
        QWidget* viewport = shell.scaledWindow->viewport();

        auto* elimination = shell.Launch<EliminationScreen>(kEliminationIndex);
        ASSERT_NE(elimination, nullptr);
        elimination->RestartWith(u"2*36+7");
        for (int square : {0, 1, 2}) {
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier,
                              shell.OnViewport(elimination, board_layout::SquareCentre(square)));
        }
        EXPECT_EQ(QString::fromStdU16String(elimination->Board().Expression(Side::Left).text), u"2*3"_qs)
            << "factor " << factor;
        shell.Back();

        auto* mission = shell.Launch<MissionScreen>(kMissionIndex);
        ASSERT_NE(mission, nullptr);
        const int before = mission->Game().SelectionCount();
        // The bottom row's first square (col 0, row 19).
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier,
                          shell.OnViewport(mission, QPoint(38, 578)));
        EXPECT_EQ(mission->Game().SelectionCount(), before + 1) << "factor " << factor;
        shell.Back();
    }
}

TEST(ScaledWindow, ACardDraggedAtFactorTwoLandsInItsPlace)
{
    ShellTestHarness shell(ShellTestHarness::Scaled{QSize(2048, 1536)});
    ASSERT_DOUBLE_EQ(shell.scaledWindow->Factor(), 2.0);
    auto* screen = shell.Launch<CardGameScreen>(kCards24Index);
    ASSERT_NE(screen, nullptr);
    screen->RestartWithDeck(DeckWithHands({testing::Hand(3, 3, 8, 8)}));
    const CardTableLayout& layout = screen->Layout();
    QWidget* viewport = shell.scaledWindow->viewport();
    const int from = HomeSlot(0);
    const int to = ExpressionSlot(0);
    const int card = screen->Table().ItemAt(from);

    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier,
                      shell.OnViewport(screen, layout.Slot(from).center()));
    ASSERT_TRUE(screen->Table().IsCarrying());
    QTest::mouseMove(viewport, shell.OnViewport(screen, layout.Slot(from).center() + QPoint(0, 60)));
    QTest::mouseMove(viewport, shell.OnViewport(screen, layout.Slot(to).center()));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier,
                        shell.OnViewport(screen, layout.Slot(to).center()));

    EXPECT_FALSE(screen->Table().IsCarrying());
    EXPECT_EQ(screen->Table().ItemAt(to), card);
    EXPECT_EQ(screen->Table().ItemAt(from), kEmptyItem);
}

// Every screen drawn in windows scaled by 1.5, 2 and 3 takes its pictures
// from a library drawn at least that large: none is enlarged.
TEST(ScaledWindow, NoPictureIsEnlargedAtFactorsUpToThree)
{
    for (const QSize window : {QSize(1536, 1152), QSize(2048, 1536), QSize(3072, 2304)}) {
        ShellTestHarness shell(ShellTestHarness::Scaled{window});
        ASSERT_EQ(ScaledArtLibraryCount(), 2) << "artpack@2x.dll and artpack@3x.dll beside artpack.dll";
        const int before = ArtEnlargementCount();
        shell.scaledWindow->grab();
        for (int index :
             {kExerciseIndex, kCards24Index, kEliminationIndex, kDrillIndex, kMissionIndex, kProgressIndex}) {
            ModeScreen* screen = shell.Launch(index);
            ASSERT_NE(screen, nullptr) << index;
            shell.scaledWindow->grab();
            shell.Back();
        }
        EXPECT_EQ(ArtEnlargementCount(), before) << "factor " << shell.scaledWindow->Factor();
    }
}

}  // namespace
}  // namespace quizorb
