/*
 * Holds one game of 24: a deck order dealt four cards at a time into question rows, each with home
 * positions, an expression row and a status. Every step (deal, select, pick up, drop, quick move,
 * return all, claim) edits the current question's positions and ends in RecomputeInto. That call
 * rebuilds the expression text, evaluates it, and marks the question right once every home
 * position is empty and the result equals the target. Each step returns a TableReport of sounds
 * and outcome for the screen to act on. While an item is carried it lives only in carriedItem_,
 * and most steps are refused.
 */
#include "games/cards24/CardTable.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <utility>

#include "games/cards24/CardSolver.h"
#include "platform/Random.h"

namespace quizorb {
namespace {

std::u16string DecimalText(int value)
{
    const std::string text = std::to_string(value);
    return std::u16string(text.begin(), text.end());
}

bool EndsWithDigit(std::u16string_view text)
{
    return !text.empty() && text.back() >= u'0' && text.back() <= u'9';
}

// The operator tokens in palette order, as written in solver answers.
constexpr std::u16string_view kPaletteChars = u"+-*/()";

// Writes a solver answer with one character per card (10 T, 11 J, 12 Q,
// 13 K) and without spaces, so that character k is expression position k.
std::u16string OneCharacterPerItem(const std::u16string& answer)
{
    // Example: "8 / ( 3 - 8 / 3 )" becomes "8/(3-8/3)", so expression position 3 is '3'.
    std::u16string text;
    for (char16_t c : answer) {
        if (c != u' ') text.push_back(c);
    }
    const std::pair<std::u16string_view, char16_t> faces[] = {
        {u"10", u'T'}, {u"11", u'J'}, {u"12", u'Q'}, {u"13", u'K'}};
    // In every solver template the letters are separated by operators or brackets, so each
    // remaining two-digit run is a single card and can be folded into one letter.
    for (const auto& [number, letter] : faces) {
        for (std::size_t at = text.find(number); at != std::u16string::npos; at = text.find(number, at + 1)) {
            text.replace(at, number.size(), 1, letter);
        }
    }
    return text;
}

// Card value named by one character of OneCharacterPerItem(), 0 for a token.
int ValueOfCharacter(char16_t c)
{
    if (c >= u'1' && c <= u'9') return c - u'0';
    switch (c) {
        case u'T':
            return 10;
        case u'J':
            return 11;
        case u'Q':
            return 12;
        case u'K':
            return 13;
        default:
            return 0;
    }
}

}  // namespace

// Keeps the solver's spaces: "8 / ( 3 - 8 / 3 )" with target 24 gives "8 ÷ ( 3 - 8 ÷ 3 ) = 24".
// The extra reserved room is for the " = target" suffix.
std::u16string SolutionDisplayText(const std::u16string& answer, int target)
{
    std::u16string text;
    text.reserve(answer.size() + 8);
    for (char16_t c : answer) {
        if (c == u'*') {
            text.push_back(u'\u00d7');
        } else if (c == u'/') {
            text.push_back(u'\u00f7');
        } else {
            text.push_back(c);
        }
    }
    return text + u" = " + DecimalText(target);
}

CardTable::CardTable(int target) : target_(target)
{
    // order_ stays all empty until a restart supplies a deck.
    order_.fill(kEmptyItem);
    ClearQuestions();
}

void CardTable::ClearQuestions()
{
    for (CardQuestion& question : questions_) {
        question.home.fill(kEmptyItem);
        question.values.fill(0);
        question.expression.fill(kEmptyItem);
        question.solutions.clear();
        question.solutionCount = -1;
        question.status = QuestionStatus::Unanswered;
    }
}

// --- Game steps -------------------------------------------------------------

TableReport CardTable::Restart()
{
    std::array<int, kDeckSize> order;
    Rand();  // the first draw after seeding is discarded
    // Starts from the sorted deck, makes 100 swaps of randomly chosen pairs, then walks down from
    // the top, swapping each position n-1 with one of the first n.
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < 100; ++i) {
        const int r1 = Rand();
        const int r2 = Rand();
        std::swap(order[r1 % kDeckSize], order[r2 % kDeckSize]);
    }
    for (int n = kDeckSize; n >= 1; --n) std::swap(order[n - 1], order[Rand() % n]);
    return RestartWithDeck(order);
}

TableReport CardTable::RestartWithDeck(const std::array<int, kDeckSize>& order)
{
    // Every counter and the carry state are reset, and all question rows are cleared, so nothing
    // from the previous game survives.
    seconds_ = 0;
    moves_ = 0;
    right_ = 0;
    wrong_ = 0;
    cardsLeft_ = kDeckSize;
    lastDealt_ = -1;
    current_ = -1;
    carrySource_ = kNoSlot;
    carriedItem_ = kEmptyItem;
    ClearQuestions();
    order_ = order;
    // The first hand is dealt at once; its RecomputeInto cannot mark it right because the home
    // positions are full, and only then does the clock start.
    TableReport report = Deal();
    clockRunning_ = true;
    return report;
}

bool CardTable::RestartNeedsConfirmation() const
{
    // Counts wrong answers as well as right ones, so confirmation is needed until all
    // kQuestionCount rows have been answered.
    return right_ + wrong_ < kQuestionCount;
}

TableReport CardTable::DealNext()
{
    // Refused while an item is carried, because the carried item belongs to the current question's
    // positions.
    if (IsCarrying()) return {};
    return Deal();
}

TableReport CardTable::Deal()
{
    TableReport report;
    // Stops when the deck is empty or every question row has been dealt.
    if (cardsLeft_ <= 0 || lastDealt_ + 1 >= kQuestionCount) return report;
    ++lastDealt_;
    current_ = lastDealt_;
    CardQuestion& question = questions_[current_];
    for (int hand = 0; hand < kHomeCount; ++hand) {
        // The first deal of a game is silent.
        if (cardsLeft_ < kDeckSize - 4) report.sounds.push_back(TableSound::OutCard);
        // Cards come off the back of order_: the first hand gets order_[51], order_[50],
        // order_[49] and order_[48].
        question.home[hand] = order_[cardsLeft_ - 1];
        question.values[hand] = CardValue(question.home[hand]);
        --cardsLeft_;
    }
    report.done = true;
    // On a fresh hand the expression is empty, so the result text becomes "0".
    RecomputeInto(report);
    return report;
}

TableReport CardTable::SelectQuestion(int question)
{
    TableReport report;
    // Only rows already dealt can be selected, and answered rows can still be selected.
    if (question < 0 || question > lastDealt_ || question == current_ || IsCarrying()) return report;
    report.done = true;
    report.sounds.push_back(TableSound::Down);
    current_ = question;
    RecomputeInto(report);
    return report;
}

TableReport CardTable::PickUp(int slot)
{
    TableReport report;
    // Answered questions are frozen, so nothing can be picked up from them.
    if (IsCarrying() || current_ < 0 || CurrentAnswered()) return report;
    if (IsPaletteSlot(slot)) {
        // Palette tiles work as an unlimited supply.
        carriedItem_ = ItemAt(slot);  // a copy; the tile stays
    } else {
        int* position = Position(slot);
        if (position == nullptr || *position == kEmptyItem) return report;
        // The position is emptied while the item is in the air, and Drop relies on this when it
        // puts the item back.
        carriedItem_ = std::exchange(*position, kEmptyItem);
    }
    carrySource_ = slot;
    report.done = true;
    report.sounds.push_back(TableSound::Down);
    return report;
}

TableReport CardTable::Drop(int slot)
{
    TableReport report;
    if (!IsCarrying()) return report;
    // AcceptsDrop needs an empty target: home positions take only cards, and expression positions
    // take anything. Dropping onto the source itself counts no move.
    if (AcceptsDrop(slot)) {
        *Position(slot) = carriedItem_;
        report.sounds.push_back(TableSound::DropRight);
        if (slot != carrySource_) ++moves_;
    } else if (!IsPaletteSlot(carrySource_)) {
        if (IsCard(carriedItem_)) {
            // The source is still empty: nothing else moves while an item is carried.
            *Position(carrySource_) = carriedItem_;
            report.sounds.push_back(TableSound::DropWrong);
        } else {
            ++moves_;  // a token taken out of the expression is thrown away
        }
    }
    // A copy taken from the palette and dropped nowhere simply disappears.
    carrySource_ = kNoSlot;
    carriedItem_ = kEmptyItem;
    report.done = true;
    // A drop can complete the hand, so RecomputeInto may mark it right here.
    RecomputeInto(report);
    return report;
}

TableReport CardTable::QuickMove(int slot)
{
    TableReport report;
    if (IsCarrying() || current_ < 0 || CurrentAnswered()) return report;
    const int item = ItemAt(slot);
    int target = kNoSlot;
    // Example: right-clicking a home card sends it to the first empty expression position, and
    // right-clicking an expression token deletes it.
    if (IsHomeSlot(slot) && IsCard(item)) {
        target = FirstEmptyExpression();
    } else if (IsExpressionSlot(slot) && IsToken(item)) {
        *Position(slot) = kEmptyItem;
    } else if (IsExpressionSlot(slot) && IsCard(item)) {
        target = FirstEmptyHome();
    } else if (IsPaletteSlot(slot)) {
        target = FirstEmptyExpression();
    } else {
        return report;  // nothing to move there
    }
    if (target != kNoSlot) {
        *Position(target) = item;
        // A palette tile is copied rather than moved, so its slot is never emptied.
        if (!IsPaletteSlot(slot)) *Position(slot) = kEmptyItem;
        report.sounds.push_back(TableSound::DropRight);
    }
    ++moves_;  // also when there was no room to move to
    report.done = true;
    RecomputeInto(report);
    return report;
}

TableReport CardTable::ReturnAll()
{
    TableReport report;
    if (IsCarrying() || current_ < 0 || CurrentAnswered()) return report;
    report.done = true;
    ReturnAllInto(report);
    return report;
}

void CardTable::ReturnAllInto(TableReport& report)
{
    // Needs a current question. Home positions are refilled from DealtCard instead of moving cards
    // back, and each non-empty expression position counts as one move.
    CardQuestion& question = questions_[current_];
    bool changed = false;
    for (int hand = 0; hand < kHomeCount; ++hand) {
        const int dealt = DealtCard(current_, hand);
        if (question.home[hand] != dealt) changed = true;
        question.home[hand] = dealt;
    }
    if (changed) report.sounds.push_back(TableSound::Return);
    for (int& item : question.expression) {
        if (item != kEmptyItem) ++moves_;
        item = kEmptyItem;
    }
    expressionText_.clear();
    // "0" matches what RecomputeInto writes for an empty expression.
    resultText_ = u"0";
}

TableReport CardTable::Recompute()
{
    TableReport report;
    if (current_ < 0) return report;
    report.done = true;
    RecomputeInto(report);
    return report;
}

void CardTable::RecomputeInto(TableReport& report)
{
    // Example: the items 8 / ( 3 - 8 / 3 ) give "8/(3-8/3)"; each card is written as its decimal
    // value.
    CardQuestion& question = questions_[current_];
    expressionText_.clear();
    for (int item : question.expression) {
        if (item == kEmptyItem) continue;
        const std::u16string piece =
            IsCard(item) ? DecimalText(CardValue(item)) : std::u16string(1, TokenChar(item));
        // Two cards in a row must not read as one number: "1_2" is no expression.
        if (EndsWithDigit(expressionText_) && piece.front() >= u'0' && piece.front() <= u'9') {
            expressionText_.push_back(u'_');
        }
        expressionText_ += piece;
    }
    if (expressionText_.empty()) {
        resultText_ = u"0";
    } else {
        try {
            resultText_ = evaluator_.EvaluateToText(expressionText_);
        } catch (...) {
            resultText_ = u"?";  // rejected or divides by zero: never right
        }
    }

    // The carry check matters because a card picked up from home also leaves its position empty.
    const bool allCardsUsed = !IsCarrying() && std::all_of(question.home.begin(), question.home.end(),
                                                           [](int item) { return item == kEmptyItem; });
    // Only Unanswered questions count, so recomputing a solved hand never adds a second right
    // answer. The match is made on text against the decimal target.
    if (allCardsUsed && question.status == QuestionStatus::Unanswered &&
        resultText_ == DecimalText(target_)) {
        // The solutions are stored before marking, so the history can report a right answer next
        // to them.
        SolveCurrent();
        MarkRight(report);
    }
}

TableReport CardTable::ClaimNoSolution()
{
    TableReport report;
    if (IsCarrying() || current_ < 0 || CurrentAnswered()) return report;
    report.done = true;
    SolveCurrent();
    CardQuestion& question = questions_[current_];
    // A count of 0 means the claim is correct: the board is cleared and the question is marked
    // right like a built answer.
    if (question.solutionCount == 0) {
        ReturnAllInto(report);
        MarkRight(report);
    } else {
        report.sounds.push_back(TableSound::Wrong);
        question.status = QuestionStatus::Wrong;
        ++wrong_;
        report.outcome = TableOutcome::WrongAnswer;  // the clock keeps running
    }
    return report;
}

AnswerPlan CardTable::PlanAnswer()
{
    AnswerPlan plan;
    if (IsCarrying() || current_ < 0 || CurrentAnswered()) return plan;
    plan.report.done = true;
    // Clearing first means the planned moves start from full home positions and an empty
    // expression row.
    ReturnAllInto(plan.report);
    CardQuestion& question = questions_[current_];
    const std::vector<std::u16string> answers = SolveCards(question.values, target_);
    // If there is no answer to show, the result is the same as a correct no-solution claim.
    if (answers.empty()) {
        question.solutions.clear();
        question.solutionCount = 0;
        ReturnAllInto(plan.report);
        MarkRight(plan.report);
        return plan;
    }

    // Sources are taken in order, so two cards of one value come from the
    // first and then the next home position holding it.
    std::array<int, kHomeCount> home = question.home;
    // Only the first solver answer is played back.
    const std::u16string items = OneCharacterPerItem(answers.front());
    // Characters beyond kExpressionCount are dropped.
    for (std::size_t k = 0; k < items.size() && k < static_cast<std::size_t>(kExpressionCount); ++k) {
        const int target = kFirstExpressionSlot + static_cast<int>(k);
        const int value = ValueOfCharacter(items[k]);
        if (value == 0) {
            const std::size_t tile = kPaletteChars.find(items[k]);
            if (tile != std::u16string_view::npos) {
                plan.moves.push_back({kFirstPaletteSlot + static_cast<int>(tile), target});
            }
            continue;
        }
        // The working copy of home is emptied as it is used. With a hand of 8 8 3 3, the first '8'
        // comes from home 0 and the second from home 1.
        for (int hand = 0; hand < kHomeCount; ++hand) {
            if (IsCard(home[hand]) && CardValue(home[hand]) == value) {
                plan.moves.push_back({kFirstHomeSlot + hand, target});
                home[hand] = kEmptyItem;
                break;
            }
        }
    }
    return plan;
}

void CardTable::SolveCurrent()
{
    CardQuestion& question = questions_[current_];
    // solutionCount ends at the number of answers; the -1 set by ClearQuestions means the question
    // has not been solved yet.
    question.solutions.clear();
    for (const std::u16string& answer : SolveCards(question.values, target_)) {
        question.solutions.push_back(SolutionDisplayText(answer, target_));
    }
    question.solutionCount = static_cast<int>(question.solutions.size());
}

void CardTable::MarkRight(TableReport& report)
{
    questions_[current_].status = QuestionStatus::Right;
    ++right_;
    // Needs a current question.
    clockRunning_ = false;  // the celebration stops the clock
    report.outcome = TableOutcome::RightAnswer;
}

// --- Clock ------------------------------------------------------------------

void CardTable::Tick()
{
    if (!clockRunning_) return;
    // Seconds stop at kClockLimit, and the clock stops on reaching it.
    if (seconds_ < kClockLimit) ++seconds_;
    if (seconds_ >= kClockLimit) clockRunning_ = false;
}

void CardTable::EndCelebration()
{
    // The clock resumes only while questions remain unanswered and time is left.
    if (right_ + wrong_ < kQuestionCount && seconds_ < kClockLimit) clockRunning_ = true;
}

void CardTable::StopClock()
{
    clockRunning_ = false;
}

std::u16string CardTable::ClockText() const
{
    // Written as mm:ss, so 125 seconds gives "02:05".
    const int minutes = seconds_ / 60;
    const int secs = seconds_ % 60;
    return std::u16string{static_cast<char16_t>(u'0' + minutes / 10),
                          static_cast<char16_t>(u'0' + minutes % 10), u':',
                          static_cast<char16_t>(u'0' + secs / 10), static_cast<char16_t>(u'0' + secs % 10)};
}

// --- Questions and positions --------------------------------------------------

bool CardTable::CurrentAnswered() const
{
    return current_ >= 0 && questions_[current_].status != QuestionStatus::Unanswered;
}

std::u16string CardTable::QuestionRowText(int question) const
{
    if (question < 0 || question > lastDealt_) return {};
    std::u16string text;
    for (int value : questions_[question].values) {
        // Single digits are padded with two spaces: values 3 3 8 12 give "  3,  3,  8,12".
        if (value < 10) text += u"  ";
        text += DecimalText(value) + u",";
    }
    // Removes the trailing comma.
    text.pop_back();
    return text;
}

int CardTable::ItemAt(int slot) const
{
    // Palette slot k holds token kTokenPlus + k, in the order + - * / ( ), even before any deal.
    if (IsPaletteSlot(slot)) return kTokenPlus + (slot - kFirstPaletteSlot);
    if (current_ < 0) return kEmptyItem;
    if (IsHomeSlot(slot)) return questions_[current_].home[slot - kFirstHomeSlot];
    if (IsExpressionSlot(slot)) return questions_[current_].expression[slot - kFirstExpressionSlot];
    return kEmptyItem;
}

bool CardTable::AcceptsDrop(int slot) const
{
    // ItemAt of a palette slot is never empty, so palette slots never accept a drop.
    if (!IsCarrying() || ItemAt(slot) != kEmptyItem) return false;
    return (IsHomeSlot(slot) && IsCard(carriedItem_)) || IsExpressionSlot(slot);
}

int* CardTable::Position(int slot)
{
    // Returns null for palette slots and before any deal; the callers that write through the
    // result check the slot kind first.
    if (current_ < 0) return nullptr;
    if (IsHomeSlot(slot)) return &questions_[current_].home[slot - kFirstHomeSlot];
    if (IsExpressionSlot(slot)) return &questions_[current_].expression[slot - kFirstExpressionSlot];
    return nullptr;
}

int CardTable::FirstEmptyExpression() const
{
    // The scan goes left to right, so quick moves fill the expression row in order.
    for (int slot = kFirstExpressionSlot; slot < kFirstPaletteSlot; ++slot) {
        if (ItemAt(slot) == kEmptyItem) return slot;
    }
    return kNoSlot;
}

int CardTable::FirstEmptyHome() const
{
    for (int slot = kFirstHomeSlot; slot < kFirstExpressionSlot; ++slot) {
        if (ItemAt(slot) == kEmptyItem) return slot;
    }
    return kNoSlot;
}

}  // namespace quizorb
