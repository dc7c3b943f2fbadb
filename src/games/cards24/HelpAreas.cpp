/*
 * Builds the help text of each help area and finds which help areas hold a screen point. HelpText
 * joins the pointer text of an area with an optional line about the keys. HelpAreasAt asks the
 * layout once for the slot under the point and reuses it for the home, expression and palette
 * tests; it then tests the table's state alongside the layout's rectangles. A point can fall in
 * more than one area, so every match is returned.
 */
#include "games/cards24/HelpAreas.h"

#include <QCoreApplication>

#include "games/cards24/CardTable.h"
#include "games/cards24/CardTableLayout.h"

namespace quizorb {

namespace {

// What the pointer does in the area.
QString PointerHelpText(int area)
{
    switch (area) {
        case kHelpPanel:
            return QCoreApplication::translate(
                "Cards24",
                "\nScore Rules\n\n100 points for the right answer.\n-100 points for the wrong answer.\n-1 "
                "point for a "
                "move.");
        case kHelpHomeCard:
            return QCoreApplication::translate(
                "Cards24",
                "\n\nDrag and drop the cards to the below\narea to form an expression or\nright-click to "
                "move "
                "quickly.");
        case kHelpSolutions:
            return QCoreApplication::translate(
                "Cards24", "\n\nShow all right answers of current\n question when you submit your\n answer.");
        case kHelpExpressionItem:
            return QCoreApplication::translate(
                "Cards24",
                "\n\nThe expression must evaluate to 24.\nRight-click on a card to move it to\n home.");
        case kHelpPalette:
            return QCoreApplication::translate(
                "Cards24",
                "\n\nDrag and drop the cards to the above\n area to form an expression or\nright-click to "
                "move "
                "quickly.");
        case kHelpQuestionRow:
            return QCoreApplication::translate("Cards24", "\n\n\nClick here to switch questions.");
        case kHelpResult:
            return QCoreApplication::translate("Cards24",
                                               "\n\nThe left side of the expression\n must evaluate to 24.");
        case kHelpDeck:
            return QCoreApplication::translate(
                "Cards24", "\n\nClick on the deck to deal 4 cards,\ngenerating a question.");
        // The default covers kHelpNone and any id outside the enum: the text about gathering all
        // cards home.
        default:
            return QCoreApplication::translate(
                "Cards24",
                "\n\nDouble-click the right mouse button\non the blank area, you can move all\nthe cards to "
                "home.");
    }
}

// What the keys do there, on a line of its own after the pointer's text.
QString KeysHelpText(int area)
{
    switch (area) {
        case kHelpHomeCard:
        case kHelpExpressionItem:
        case kHelpPalette:
            return QCoreApplication::translate("Cards24", "Arrow keys move, Space picks up\nand puts down.");
        case kHelpDeck:
            return QCoreApplication::translate("Cards24", "Or press Space on the deck.");
        case kHelpNone:
            return QCoreApplication::translate("Cards24",
                                               "Press Tab to play with the\narrow keys and Space.");
        // The panel, solution list, question row and result slot have no key text; an empty string
        // here makes HelpText add no extra line.
        default:
            return {};
    }
}

}  // namespace

QString HelpText(int area)
{
    const QString keys = KeysHelpText(area);
    // For example, kHelpDeck gives the deck text, then "\n", then "Or press Space on the deck.";
    // kHelpPanel gives the score rules alone.
    return keys.isEmpty() ? PointerHelpText(area) : PointerHelpText(area) + QLatin1Char('\n') + keys;
}

std::vector<int> HelpAreasAt(QPoint point, const CardTableLayout& layout, const CardTable& table)
{
    std::vector<int> areas;
    if (CardTableLayout::Panel().contains(point)) areas.push_back(kHelpPanel);
    const int slot = layout.SlotAt(point);
    // An empty home position gives no area; only one holding a card does.
    if (IsHomeSlot(slot) && IsCard(table.ItemAt(slot))) areas.push_back(kHelpHomeCard);
    if (layout.SolutionArea().contains(point)) areas.push_back(kHelpSolutions);
    // Any item other than kEmptyItem counts here, whether a card or an operator token.
    if (IsExpressionSlot(slot) && table.ItemAt(slot) != kEmptyItem) areas.push_back(kHelpExpressionItem);
    // Palette tiles count whatever item they hold.
    if (IsPaletteSlot(slot)) areas.push_back(kHelpPalette);
    // Passing LastDealtQuestion keeps rows that have not been dealt from matching.
    if (layout.QuestionRowAt(point, table.LastDealtQuestion()) >= 0) areas.push_back(kHelpQuestionRow);
    if (layout.ResultSlot().contains(point)) areas.push_back(kHelpResult);
    // CardsLeft is tested first, so an empty deck adds no area even though DeckTopCard would still
    // return a rectangle.
    if (table.CardsLeft() > 0 && layout.DeckTopCard(table.CardsLeft()).contains(point))
        areas.push_back(kHelpDeck);
    return areas;
}

}  // namespace quizorb
