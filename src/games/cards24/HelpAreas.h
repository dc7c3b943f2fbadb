#pragma once

#include <QPoint>
#include <QString>
#include <vector>

namespace quizorb {

class CardTable;
class CardTableLayout;

// The areas of the card table that have their own help text, by id. The
// help text follows the pointer: the screen shows the text of the last area
// the pointer entered.
enum HelpArea {
    kHelpNone = -1,           // none of the areas below
    kHelpPanel = 0,           // the score panel
    kHelpHomeCard = 1,        // a home position holding a card
    kHelpSolutions = 2,       // the solution list
    kHelpExpressionItem = 3,  // an expression position holding an item
    kHelpQuestionRow = 4,     // the row of a dealt question
    kHelpPalette = 5,         // an operator tile
    kHelpDeck = 6,            // the deck's top card while cards are left
    kHelpResult = 7,          // the result slot
};

// The help text of an area id ("\n" separates lines): what the pointer does
// there and, where they act, what the keys do.
QString HelpText(int area);

// The help areas that hold the point, in the order they are tested: panel,
// home card, solutions, expression item, palette, question row, result slot,
// deck. Empty when the pointer is in none of them (kHelpNone applies).
std::vector<int> HelpAreasAt(QPoint point, const CardTableLayout& layout, const CardTable& table);

}  // namespace quizorb
