#pragma once

#include <array>
#include <string>
#include <vector>

#include "expr/ExprEvaluator.h"
#include "games/cards24/CardItems.h"
#include "games/cards24/TableSound.h"

namespace quizorb {

// Slot numbers name drag sources and drop targets of the table.
inline constexpr int kNoSlot = -1;
inline constexpr int kHomeCount = 4;         // home positions: the four dealt cards
inline constexpr int kExpressionCount = 11;  // expression positions, left to right
inline constexpr int kPaletteCount = 6;      // operator tiles "+", "-", "*", "/", "(", ")"
inline constexpr int kFirstHomeSlot = 0;     // slots 0..3
inline constexpr int kFirstExpressionSlot = kFirstHomeSlot + kHomeCount;           // slots 4..14
inline constexpr int kFirstPaletteSlot = kFirstExpressionSlot + kExpressionCount;  // slots 15..20
inline constexpr int kSlotCount = kFirstPaletteSlot + kPaletteCount;               // 21

inline constexpr bool IsHomeSlot(int slot)
{
    return slot >= kFirstHomeSlot && slot < kFirstExpressionSlot;
}
inline constexpr bool IsExpressionSlot(int slot)
{
    return slot >= kFirstExpressionSlot && slot < kFirstPaletteSlot;
}
inline constexpr bool IsPaletteSlot(int slot)
{
    return slot >= kFirstPaletteSlot && slot < kSlotCount;
}

// Slot numbers of home position i (0..3) and expression position j (0..10).
inline constexpr int HomeSlot(int i)
{
    return kFirstHomeSlot + i;
}
inline constexpr int ExpressionSlot(int j)
{
    return kFirstExpressionSlot + j;
}
// The palette tile that holds the operator or bracket `op`, one of the
// characters "+-*/()"; the tiles stand in that order.
inline constexpr int PaletteSlotOf(char op)
{
    constexpr char kPalette[] = "+-*/()";
    for (int k = 0; k < kPaletteCount; ++k) {
        if (kPalette[k] == op) return kFirstPaletteSlot + k;
    }
    return kNoSlot;
}

inline constexpr int kQuestionCount = 13;  // deals of four cards in one deck
inline constexpr int kClockLimit = 5999;   // seconds; the clock shows at most 99:59

enum class QuestionStatus { Unanswered = 0, Right = 1, Wrong = -1 };

// One deal of four cards and the player's work on it.
struct CardQuestion {
    std::array<int, kHomeCount> home{};              // item codes of the home positions
    std::array<int, kHomeCount> values{};            // card values dealt, in hand order (1..13)
    std::array<int, kExpressionCount> expression{};  // item codes of the expression positions
    // Display texts of the solutions, such as "8 ÷ ( 3 - 8 ÷ 3 ) = 24".
    std::vector<std::u16string> solutions;
    // -1 while the solutions have not been computed, else solutions.size().
    int solutionCount = -1;
    QuestionStatus status = QuestionStatus::Unanswered;
};

// What a step asks of its screen.
enum class TableOutcome {
    Nothing,
    RightAnswer,  // the question was solved: start the celebration (the clock has stopped)
    WrongAnswer,  // a wrong "no solution" claim: start the deal prompt when cards are left
};

struct TableReport {
    bool done = false;                             // the step was carried out (not refused)
    TableOutcome outcome = TableOutcome::Nothing;  // see TableOutcome
    std::vector<TableSound> sounds;                // to play in this order; each cuts off the one before
};

// One drag of the answer playback: from a home position or palette tile to
// an expression position.
struct AnswerMove {
    int source = kNoSlot;
    int target = kNoSlot;
};

struct AnswerPlan {
    TableReport report;             // what preparing the playback did
    std::vector<AnswerMove> moves;  // the drags to play back with PickUp / Drop, in order
};

// The 24-point card game's table: a shuffled deck dealt four cards at a time
// into up to thirteen questions, the positions the player moves cards and
// operator tokens between, the judgement of answers and claims, the score,
// the counters and the game clock.
//
// The table never draws and never plays anything: each step returns a
// TableReport with the outcome the screen reacts to and the sounds it names.
// Every operation acts on the current question; refused operations change
// nothing and return a report with done == false.
class CardTable {
public:
    // An empty table: no deck dealt, no current question, result text "0",
    // clock stopped. Restart() starts a game.
    explicit CardTable(int target = 24);

    // --- Game steps ---------------------------------------------------------

    // Clears counters and questions, shuffles a new deck with the process
    // generator (quizorb::Rand), deals the first question and starts the
    // clock. Asking the player first is the screen's part, see
    // RestartNeedsConfirmation().
    TableReport Restart();
    // Restart() with the given deck order instead of a shuffle: `order`
    // holds each card code 0..51 once, and cards are dealt from its end. For
    // replays and tests.
    TableReport RestartWithDeck(const std::array<int, kDeckSize>& order);
    // True while fewer than 13 questions are answered: the screen asks
    // "Do you want to restart?" before Restart().
    bool RestartNeedsConfirmation() const;

    // Deals the next four cards into a new question, which becomes current.
    // Refused when the deck is empty or an item is carried. The screen stops
    // its deal prompt when this is done.
    TableReport DealNext();
    // Makes dealt question `question` current. Refused for the current one,
    // an undealt one, or while an item is carried.
    TableReport SelectQuestion(int question);

    // Starts carrying the item of a home or expression position (which
    // becomes empty) or a copy of a palette token. Refused while an item is
    // carried, on an answered question, or on an empty position.
    TableReport PickUp(int slot);
    // Ends carrying: places the item on `slot` when AcceptsDrop(slot), else
    // sends a card back to its source, throws away a token taken from the
    // expression (one move) or drops a palette copy. kNoSlot is "no slot".
    // Then Recompute(), which may report RightAnswer.
    TableReport Drop(int slot);
    // The right-click move: a home card to the first empty expression
    // position, an expression token removed, an expression card to the first
    // empty home position, a palette token copied to the first empty
    // expression position. Counts one move whenever such a slot is hit, even
    // if nothing could move. done == false when the slot holds nothing to
    // move (nothing changes), on an answered question, or while an item is
    // carried.
    TableReport QuickMove(int slot);
    // Puts the dealt cards back on their home positions and empties the
    // expression, one move per item removed from it. Refused on an answered
    // question and while an item is carried.
    TableReport ReturnAll();
    // Rebuilds the expression text and result text of the current question
    // and applies the right-answer rule: all four cards used, result "24",
    // question unanswered -> status Right, solutions listed, RightAnswer.
    TableReport Recompute();
    // Judges the claim that the current question has no solution: right
    // (RightAnswer, cards returned home) or wrong (WrongAnswer, solutions
    // listed, wrong sound). Refused on an answered question or while an item
    // is carried.
    TableReport ClaimNoSolution();
    // Prepares showing an answer: returns the cards home, then either counts
    // an unsolvable question as solved (RightAnswer, no moves) or lists the
    // drags that build the first solution. Each drag, played back with
    // PickUp(source) and Drop(target), counts one move; the last one reports
    // RightAnswer. Refused on an answered question or while an item is
    // carried.
    AnswerPlan PlanAnswer();

    // --- Clock --------------------------------------------------------------

    // One second of the clock while it runs; it stops at 5999 seconds.
    void Tick();
    // The end of a celebration: the clock runs again while fewer than 13
    // questions are answered.
    void EndCelebration();
    // Stops the clock (the player leaves the screen).
    void StopClock();
    bool ClockRunning() const { return clockRunning_; }
    int Seconds() const { return seconds_; }
    // The clock as minutes and seconds, two digits each: "05:09", at most "99:59".
    std::u16string ClockText() const;

    // --- Counters -----------------------------------------------------------

    int Moves() const { return moves_; }
    int RightCount() const { return right_; }
    int WrongCount() const { return wrong_; }
    // (right - wrong) * 100 - moves; may be negative.
    int Score() const { return (right_ - wrong_) * 100 - moves_; }

    // --- Deck and questions -------------------------------------------------

    int Target() const { return target_; }
    // Cards still in the deck, 52 down to 0.
    int CardsLeft() const { return cardsLeft_; }
    // Card code at a place of the shuffled order (0..51; kEmptyItem outside
    // that range); cards are dealt from place 51 downwards.
    int DeckCard(int place) const { return place >= 0 && place < kDeckSize ? order_[place] : kEmptyItem; }
    // Card that the deal put on hand position `hand` of question `question`.
    int DealtCard(int question, int hand) const { return order_[kDeckSize - 1 - 4 * question - hand]; }
    // -1 before the first deal.
    int CurrentQuestion() const { return current_; }
    // Last dealt question, -1 to 12; questions 0 to this one exist.
    int LastDealtQuestion() const { return lastDealt_; }
    // Question 0..12; undealt ones have empty positions, values 0 and
    // solution count -1.
    const CardQuestion& Question(int question) const { return questions_[question]; }
    // True when there is a current question and it is answered (right or wrong).
    bool CurrentAnswered() const;
    // Text of a question's row in the list: each value as "%d," when 10 or
    // more and "  %d," otherwise, without the last comma ("  3,  3,  8,  8").
    std::u16string QuestionRowText(int question) const;

    // --- Positions of the current question ----------------------------------

    // Item code on a slot: a home or expression position (kEmptyItem when
    // empty or when there is no current question) or a palette token.
    int ItemAt(int slot) const;
    // True when Drop(slot) would place the carried item there: an empty home
    // position for a card, an empty expression position for any item.
    bool AcceptsDrop(int slot) const;
    bool IsCarrying() const { return carrySource_ != kNoSlot; }
    // The slot the carried item came from (kNoSlot when nothing is carried).
    int CarrySource() const { return carrySource_; }
    // The carried item code (kEmptyItem when nothing is carried).
    int CarriedItem() const { return carriedItem_; }

    // Expression text of the current question as the evaluator reads it
    // ("3*8", "1_2"); empty when the expression is empty.
    const std::u16string& ExpressionText() const { return expressionText_; }
    // Exact result of the expression ("24", "47/2", "0"), or "?" when it
    // cannot be evaluated.
    const std::u16string& ResultText() const { return resultText_; }

private:
    void ClearQuestions();
    int* Position(int slot);
    int FirstEmptyExpression() const;
    int FirstEmptyHome() const;
    TableReport Deal();
    void RecomputeInto(TableReport& report);
    void ReturnAllInto(TableReport& report);
    void SolveCurrent();
    void MarkRight(TableReport& report);

    ExprEvaluator evaluator_;
    int target_;
    std::array<int, kDeckSize> order_{};
    int cardsLeft_ = 0;
    std::array<CardQuestion, kQuestionCount> questions_{};
    int current_ = -1;
    int lastDealt_ = -1;
    int carrySource_ = kNoSlot;
    int carriedItem_ = kEmptyItem;
    int seconds_ = 0;
    int moves_ = 0;
    int right_ = 0;
    int wrong_ = 0;
    bool clockRunning_ = false;
    std::u16string expressionText_;
    std::u16string resultText_ = u"0";
};

// The display text of a solver answer: "*" shown as "×", "/" as "÷", then
// " = " and the target, for example "8 ÷ ( 3 - 8 ÷ 3 ) = 24".
std::u16string SolutionDisplayText(const std::u16string& answer, int target);

}  // namespace quizorb
