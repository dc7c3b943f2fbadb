// Boards as text: ten lines of ten tokens, rows 10 to 19 from the top and
// columns 0 to 9 from the left, each token a digit followed by "g" when the
// square is green, for example u"3 4g 0 1 ...". Replays, tests and the
// engine's commands read and write boards this way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/mission/MissionHint.h"

namespace quizorb {

// One board row; false unless it holds exactly ten tokens.
bool ParseBoardRow(std::u16string_view line, int row, HintBoard& board);
// Ten rows given as lines; lines holding only spaces are skipped. Square
// indices are column + 10 * (row - 10). False unless there are exactly ten
// well-formed rows.
bool ParseBoardText(std::u16string_view text, HintBoard& board);
// The ten lines of a board.
std::vector<std::u16string> BoardRows(const HintBoard& board);

}  // namespace quizorb
