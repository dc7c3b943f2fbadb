/*
 * Names each run state and finds the next open question, stepping from the current row round the
 * status list.
 */
#include "practice/board/QuestionStatus.h"

namespace quizorb {

std::u16string_view RunStateText(RunState state)
{
    switch (state) {
        case RunState::Start:
            return u"start";
        case RunState::Finish:
            return u"finish";
        case RunState::Again:
            return u"again";
    }
    return u"start";
}

int NextUnresolvedRow(const std::vector<std::u16string>& statuses, int current)
{
    const int count = static_cast<int>(statuses.size());
    for (int step = 1; step < count; ++step) {
        // Wraps past the last row: with count 4 and current 3, step 2 gives row 1. The current row
        // itself is never tried.
        const int row = ((current + step) % count + count) % count;
        if (IsUnresolved(statuses[static_cast<std::size_t>(row)])) return row;
    }
    return -1;
}

}  // namespace quizorb
