/*
 * Supplies the soak's table of screens, each paired with a checker that reads the screen's state
 * after an event and returns the first broken rule as text, or an empty string when every rule
 * holds. Each checker casts the generic screen to the concrete type its entry stands for, so a
 * checker must only be handed the screen its menu index opens. Both practice screens share one
 * template checker, and the drill adds a worksheet check after it.
 */
#include "soak/SoakScreens.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "controls/QuestionList.h"
#include "games/cards24/CardGameScreen.h"
#include "games/elimination/BoardRules.h"
#include "games/elimination/EliminationScreen.h"
#include "games/mission/MissionRules.h"
#include "games/mission/MissionScreen.h"
#include "practice/drill/DrillScreen.h"
#include "practice/exercise/ExerciseScreen.h"
#include "progress/ProgressScreen.h"
#include "progress/ProgressView.h"

namespace quizorb::testing {

namespace {

// The card table holds every card of the deck once, and each dealt question
// holds its own four cards exactly once (on home or expression positions, or
// carried); the counters match the questions' marks.
std::string BrokenCardRule(ModeScreen& screen)
{
    // The cast holds only because this checker is registered with the 24-point index alone.
    CardTable& table = static_cast<CardGameScreen&>(screen).Table();
    std::array<int, kDeckSize> seen{};
    for (int place = 0; place < kDeckSize; ++place) {
        const int card = table.DeckCard(place);
        // The range test runs before the index, so the increment never leaves the array; a nonzero
        // old count means the card was already seen.
        if (card < 0 || card >= kDeckSize || seen[static_cast<std::size_t>(card)]++ != 0)
            return "the deck does not hold every card once";
    }
    int right = 0;
    int wrong = 0;
    for (int q = 0; q <= table.LastDealtQuestion(); ++q) {
        const CardQuestion& question = table.Question(q);
        // Gathers every card the question really holds, from home positions, the expression and
        // the hand, to compare against what was dealt to it.
        std::vector<int> held;
        for (int item : question.home) {
            if (item != kEmptyItem && !IsCard(item)) return "a home position holds a token";
            if (item != kEmptyItem) held.push_back(item);
        }
        for (int item : question.expression) {
            if (IsCard(item)) held.push_back(item);
            if (item != kEmptyItem && !IsCard(item) && (item < kTokenPlus || item > kTokenClose))
                return "an expression position holds an unknown item";
        }
        // Only the current question can have a card in hand, so the carried card counts toward it
        // alone.
        if (q == table.CurrentQuestion() && IsCard(table.CarriedItem())) held.push_back(table.CarriedItem());
        std::vector<int> dealt;
        for (int hand = 0; hand < kHomeCount; ++hand) dealt.push_back(table.DealtCard(q, hand));
        // Sorting both lists turns the comparison into a multiset match: held {3,7,7,12} against
        // dealt {3,7,12,20} fails, which catches a doubled card and a lost one at once.
        std::sort(held.begin(), held.end());
        std::sort(dealt.begin(), dealt.end());
        if (held != dealt) return "question " + std::to_string(q) + " does not hold its four cards once";
        right += question.status == QuestionStatus::Right ? 1 : 0;
        wrong += question.status == QuestionStatus::Wrong ? 1 : 0;
    }
    // The flag and the item must agree both ways: a flag without an item fails, and so does an
    // item without the flag.
    if (table.IsCarrying() != (table.CarriedItem() != kEmptyItem)) return "carrying without an item";
    if (right != table.RightCount() || wrong != table.WrongCount())
        return "the counters differ from the marks";
    return {};
}

std::string BrokenEliminationRule(ModeScreen& screen)
{
    auto& game = static_cast<EliminationScreen&>(screen);
    // A hint still playing after the event is reported before the board's own rules are read.
    if (game.PlayingHint()) return "a hint is still playing";
    return BrokenBoardRule(game.Board());
}

std::string BrokenMissionScreenRule(ModeScreen& screen)
{
    return BrokenMissionRule(static_cast<MissionScreen&>(screen).Game());
}

// What both practice screens keep: a current question inside the list,
// marks that match the statuses, a right count that is the number of right
// questions, every question resolved once the run is over, and a score only
// then.
template <typename Practice>
std::string BrokenPracticeRule(const Practice& practice, int statusColumn)
{
    // With no rows, any current item is accepted.
    const int rows = practice.List()->RowCount();
    if (rows > 0 && (practice.CurrentItem() < 0 || practice.CurrentItem() >= rows))
        return "the current question is outside the list";
    int right = 0;
    for (int row = 0; row < rows; ++row) {
        const std::u16string status = practice.Cell(row, statusColumn);
        const std::u16string mark = practice.Cell(row, Practice::kMarkColumn);
        // Any status other than right or unanswered expects the wrong mark.
        const std::u16string_view expected = status == kStatusRight        ? kMarkRight
                                             : status == kStatusUnanswered ? kMarkNone
                                                                           : kMarkWrong;
        if (mark != expected) return "question " + std::to_string(row) + " has a mark that is not its status";
        right += status == kStatusRight ? 1 : 0;
        if (practice.State() == RunState::Again && !IsFinal(status))
            return "the run is over but question " + std::to_string(row) + " is open";
    }
    if (right != practice.RightCount()) return "the right count differs from the right questions";
    // A score of zero or more must appear exactly when the run is over: a score of -1 mid-run
    // passes, while a score of 0 mid-run fails.
    if ((practice.ScorePercent() >= 0) != (practice.State() == RunState::Again))
        return "a score outside a finished run";
    return {};
}

std::string BrokenDrillRule(ModeScreen& screen)
{
    const auto& drill = static_cast<DrillScreen&>(screen);
    // The shared practice rules go first, and their first break is returned before the worksheet
    // is looked at.
    std::string broken = BrokenPracticeRule(drill, DrillScreen::kStatusColumn);
    if (!broken.empty()) return broken;
    const auto& cells = drill.CurrentWorksheet().cells;
    // A worksheet with no answer cell puts no limit on the current cell.
    const bool hasAnswerCell = std::any_of(cells.begin(), cells.end(), IsAnswerCell);
    const int cell = drill.CurrentCell();
    if (hasAnswerCell && (cell < 0 || cell >= static_cast<int>(cells.size()) ||
                          !IsAnswerCell(cells[static_cast<std::size_t>(cell)])))
        return "the current cell " + std::to_string(cell) + " is not an answer cell";
    return {};
}

std::string BrokenExerciseRule(ModeScreen& screen)
{
    return BrokenPracticeRule(static_cast<ExerciseScreen&>(screen), ExerciseScreen::kStatusColumn);
}

// The progress screen only shows: it keeps its view for its whole visit.
std::string BrokenProgressRule(ModeScreen& screen)
{
    const ProgressView* view = static_cast<ProgressScreen&>(screen).View();
    if (!view) return "the progress screen has no view";
    if (!view->isVisible()) return "the progress view is hidden";
    return {};
}

}  // namespace

const std::vector<SoakScreen>& SoakScreens()
{
    // Built once on the first call and kept for the process, so the pointers FindSoakScreen
    // returns stay valid; the test compares its size with the registered modes.
    static const std::vector<SoakScreen> screens = {
        {"exercise", kExerciseIndex, BrokenExerciseRule},
        {"24-point", kCards24Index, BrokenCardRule},
        {"elimination", kEliminationIndex, BrokenEliminationRule},
        {"mission", kMissionIndex, BrokenMissionScreenRule},
        {"drill", kDrillIndex, BrokenDrillRule},
        {"progress", kProgressIndex, BrokenProgressRule},
    };
    return screens;
}

const SoakScreen* FindSoakScreen(const char* name)
{
    for (const SoakScreen& screen : SoakScreens()) {
        // Exact, case-sensitive match, and the first matching entry wins.
        if (std::strcmp(screen.name, name) == 0) return &screen;
    }
    return nullptr;
}

}  // namespace quizorb::testing
