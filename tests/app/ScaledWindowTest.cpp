#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cmath>

#include "app/MainMenu.h"
#include "app/ScaledWindow.h"
#include "assets/Art.h"
#include "assets/ArtIds.h"
#include "controls/KeyboardFocus.h"
#include "controls/SkinButton.h"
#include "games/cards24/CardGameScreen.h"
#include "games/cards24/CardScreenTestSupport.h"
#include "games/cards24/CardTableLayout.h"
#include "games/elimination/BoardLayout.h"
#include "games/elimination/EliminationScreen.h"
#include "games/mission/MissionScreen.h"
#include "platform/ContentScale.h"
#include "practice/drill/DrillScreen.h"
#include "practice/exercise/ExerciseScreen.h"
#include "progress/ProgressScreen.h"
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

// Whether `expected` is among the pixels of `shown` within one device pixel
// of `at` (a rounded edge may move a picture by one).
bool ShowsNear(const QImage& shown, QPoint at, QRgb expected)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (shown.valid(p) && shown.pixel(p) == expected) return true;
        }
    }
    return false;
}

int Remainder(int value, int modulus)
{
    return ((value % modulus) + modulus) % modulus;
}

// What the scaled window shows: the menu's background and preview, the main
// window's pattern and the margins' pattern, each at its place, pixel for
// pixel as made for the factor.
TEST(ScaledWindow, ShowsEachPictureAtItsPlace)
{
    for (const QSize window : {QSize(1920, 1080), QSize(2048, 1536), QSize(3840, 2160)}) {
        ShellTestHarness shell(ShellTestHarness::Scaled{window});
        const double factor = shell.scaledWindow->Factor();
        SCOPED_TRACE(factor);
        const QImage shown =
            shell.scaledWindow->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage background = ScaledArtBitmap(kArtMenuBackground).toImage();
        const QImage preview =
            ScaledArtBitmap(MainMenu::PreviewPicture(shell.Menu()->HoverIndex())).toImage();
        const QImage tile = ScaledArtBitmap(kArtFullScreenTile).toImage();
        ASSERT_FALSE(background.isNull() || preview.isNull() || tile.isNull());
        const auto device = [factor](QPoint design) {
            return QPoint(static_cast<int>(std::lround(design.x() * factor)),
                          static_cast<int>(std::lround(design.y() * factor)));
        };
        const QPoint onBackground(900, 100);
        EXPECT_TRUE(ShowsNear(shown, shell.OnViewport(shell.Menu(), onBackground),
                              background.pixel(device(onBackground))))
            << "the menu's background";
        const QPoint inPreview(300, 200);
        EXPECT_TRUE(ShowsNear(shown,
                              shell.OnViewport(shell.Menu(), shell.app.previewRect.topLeft() + inPreview),
                              preview.pixel(device(inPreview))))
            << "the menu's preview";
        const QPoint onPattern(5, 300);
        EXPECT_TRUE(ShowsNear(shown, shell.OnViewport(shell.window.get(), onPattern),
                              tile.pixel(Remainder(device(onPattern).x(), tile.width()),
                                         Remainder(device(onPattern).y(), tile.height()))))
            << "the main window's pattern";
        const QRect design = shell.scaledWindow->DesignRect();
        if (design.left() > 100) {
            const QPoint inMargin(50, 300);
            EXPECT_TRUE(ShowsNear(shown, inMargin,
                                  tile.pixel(Remainder(inMargin.x() - design.left(), tile.width()),
                                             Remainder(inMargin.y() - design.top(), tile.height()))))
                << "the margin's pattern";
        }
    }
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
namespace quizorb::testing {
namespace {

// In an enlarged window the application's focus is the view's; the ring
// still follows the focus inside the window the view shows.
TEST(ScaledWindow, TheFocusRingFollowsTheKeysInAnEnlargedWindow)
{
    ShellTestHarness shell(ShellTestHarness::Scaled{QSize(2048, 1536)});
    shell.scaledWindow->activateWindow();
    QApplication::setActiveWindow(shell.scaledWindow.get());
    // Tab through the reading order (the chip first) to the mission game's button.
    SkinButton* mission = shell.Menu()->Button(kMissionIndex);
    for (int tabs = 0; tabs < 8 && !mission->hasFocus(); ++tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(mission->hasFocus());
    ASSERT_NE(KeyboardFocus::Instance().Ring(), nullptr);
    EXPECT_EQ(KeyboardFocus::Instance().Ring()->Target(), mission);
    // The golden edge just above the button, on the screen.
    const QImage screen = shell.scaledWindow->grab().toImage();
    const QPoint above = shell.OnViewport(mission, QPoint(mission->width() / 2, -3));
    const QColor edge = screen.pixelColor(above);
    EXPECT_GT(edge.red(), 200) << edge.name().toStdString();
    EXPECT_LT(edge.blue(), 120) << edge.name().toStdString();
}

}  // namespace
}  // namespace quizorb::testing
