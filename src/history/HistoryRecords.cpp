/*
 * Converts item results, item kinds and review runs between their enum values and the text or
 * numbers stored in the history, and writes whole numbers as history text.
 */
#include "history/HistoryRecords.h"

#include <string>

namespace quizorb::history {

std::u16string_view ResultName(ItemResult result)
{
    switch (result) {
        case ItemResult::Right:
            return u"right";
        case ItemResult::Wrong:
            return u"wrong";
        case ItemResult::AnswerShown:
            return u"shown";
        case ItemResult::GivenUp:
            return u"given_up";
    }
    // Falls back to "wrong" for a value outside the enumerators.
    return u"wrong";
}

ReviewRun ReviewRunFromStored(std::int64_t stored)
{
    switch (stored) {
        case 0:
            return ReviewRun::None;
        case 2:
            return ReviewRun::TimesFacts;
        default:
            // Any stored value other than 0 and 2, including 1, reads as Mistakes.
            return ReviewRun::Mistakes;
    }
}

std::u16string NumberText(std::int64_t value)
{
    const std::string digits = std::to_string(value);
    // The digits of to_string are ASCII, so each byte widens to one UTF-16 unit.
    return std::u16string(digits.begin(), digits.end());
}

std::u16string_view KindName(ItemKind kind)
{
    return kind == ItemKind::Claim ? u"claim" : u"answer";
}

std::optional<ItemResult> ResultFromName(std::u16string_view name)
{
    for (ItemResult result :
         {ItemResult::Right, ItemResult::Wrong, ItemResult::AnswerShown, ItemResult::GivenUp}) {
        // The lookup reuses ResultName, so the two stay inverse; the match is exact, so "Right"
        // gives nullopt.
        if (ResultName(result) == name) return result;
    }
    return std::nullopt;
}

std::optional<ItemKind> KindFromName(std::u16string_view name)
{
    for (ItemKind kind : {ItemKind::Answer, ItemKind::Claim}) {
        if (KindName(kind) == name) return kind;
    }
    return std::nullopt;
}

}  // namespace quizorb::history
