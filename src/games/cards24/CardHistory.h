// What the card game tells the progress history: each answered question or
// claim as an item, described from the card table.
#pragma once

#include <string>
#include <string_view>

#include "games/cards24/CardTable.h"
#include "history/ProgressLog.h"

namespace quizorb {

// The settings in force in a card game.
std::u16string CardGameSettings(const CardTable& table);  // "target=24"

// The card values of a dealt question, in hand order: "3 3 8 8".
std::u16string CardQuestionText(const CardTable& table, int question);

// The item for the current question just answered: built by the child
// (Answer), claimed to have no solution (Claim) or shown by the game
// (AnswerShown, reported as such even though the table counts it solved).
// The answer is the expression built, "no solution" for a claim, and empty
// for a shown answer; the right answer is the first solution or "no solution".
history::ItemReport CardItemReport(const CardTable& table, history::ItemKind kind, bool shown, double seconds,
                                   int scoreChange);

}  // namespace quizorb
