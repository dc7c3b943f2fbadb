/*
 * Tests the 24-game screen's Print... button through the CardScreenTest fixture, which opens the
 * screen on a known deck. A RecordingPrintService takes the press, and the printed deals must be
 * the table's dealt cards with the key solutions for those hands; a Failed outcome must end in one
 * message box.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "RecordingPrintService.h"
#include "games/cards24/CardScreenTestSupport.h"
#include "print/CardSheetPainter.h"
#include "support/ScriptedMessageBoxes.h"

namespace quizorb::testing {
namespace {

class CardPrintTest : public CardScreenTest {};

TEST_F(CardPrintTest, PrintButtonPrintsTheDecksThirteenDeals)
{
    // Four ones and 3 3 8 8 give a hand without a solution and a hand with exactly one, which the
    // last two checks use.
    Open({Hand(1, 1, 1, 1), Hand(3, 3, 8, 8)});
    auto* button = screen->findChild<QPushButton*>(QStringLiteral("printButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Print..."));
    // It covers none of the screen's controls and stays inside the screen.
    EXPECT_TRUE(screen->rect().contains(button->geometry()));
    for (int id : {CardGameScreen::kBackButton, CardGameScreen::kRestartButton,
                   CardGameScreen::kNoSolutionButton, CardGameScreen::kAnswerButton}) {
        EXPECT_FALSE(button->geometry().intersects(screen->Control(id)->geometry())) << id;
    }

    RecordingPrintService printer;
    std::vector<PrintedDeal> printed;
    printer.inspect = [&](const SheetContent& content) {
        const auto* cards = dynamic_cast<const CardSheetContent*>(&content);
        ASSERT_NE(cards, nullptr);
        printed = cards->Deals();
    };
    button->click();
    ASSERT_EQ(printer.titles.size(), 1u);
    // Every deal of the deck is printed, thirteen in all, not only the two opened hands.
    ASSERT_EQ(printed.size(), 13u);
    for (int q = 0; q < kQuestionCount; ++q) {
        for (int h = 0; h < kHomeCount; ++h) {
            EXPECT_EQ(printed[static_cast<std::size_t>(q)].cards[static_cast<std::size_t>(h)],
                      screen->Table().DealtCard(q, h));
        }
    }
    EXPECT_TRUE(printed[0].solutions.empty());
    EXPECT_EQ(printed[1].solutions.size(), 1u);
}

TEST_F(CardPrintTest, FailedPrintIsReported)
{
    Open({Hand(1, 2, 3, 4)});
    RecordingPrintService printer;
    // Failed makes Print report failure, which the screen must show as a message titled with the
    // print dialog's caption.
    printer.outcome = PrintOutcome::Failed;
    ScriptedMessageBoxes boxes;
    screen->findChild<QPushButton*>(QStringLiteral("printButton"))->click();
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0].caption, PrintDialogCaption());
}

}  // namespace
}  // namespace quizorb::testing
