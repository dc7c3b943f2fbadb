// The run states and question states that both practice screens share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quizorb {

// Run state of a practice screen, with the texts it is known by.
enum class RunState { Start, Finish, Again };
std::u16string_view RunStateText(RunState state);  // "start", "finish", "again"

// Status of one question, stored as text in the question list.
inline constexpr std::u16string_view kStatusUnanswered = u"";
inline constexpr std::u16string_view kStatusRight = u"1";
inline constexpr std::u16string_view kStatusWrong = u"-1";  // checked and wrong
inline constexpr std::u16string_view kStatusShown = u"-2";  // answer shown or given up

// Marks of the question list's first column.
inline constexpr std::u16string_view kMarkNone = u"";
inline constexpr std::u16string_view kMarkRight = u"\u221A";  // √
inline constexpr std::u16string_view kMarkWrong = u"\u00D7";  // ×

// What checking the current question's entry comes to.
enum class CheckOutcome {
    Ignored,      // nothing new to check: already right, nothing typed, or the same entry again
    AnswerShown,  // the answer was shown: the screen says it cannot be checked
    Wrong,
    Right,
};

// Unanswered or checked wrong: the question still counts as open.
inline bool IsUnresolved(std::u16string_view status)
{
    return status == kStatusUnanswered || status == kStatusWrong;
}

// Right or shown: nothing more can be entered for this run.
inline bool IsFinal(std::u16string_view status)
{
    return status == kStatusRight || status == kStatusShown;
}

// The next unresolved question after `current`, visiting every other row
// once in order and going on from row 0 after the last; -1 when there is
// none.
int NextUnresolvedRow(const std::vector<std::u16string>& statuses, int current);

}  // namespace quizorb
