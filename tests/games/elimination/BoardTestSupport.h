#pragma once

#include <string>

#include "games/elimination/EqualBoard.h"

namespace quizorb::testing {

// Narrow text for messages ("×" and "÷" never occur in stored texts).
inline std::string Narrow(std::u16string_view text)
{
    return std::string(text.begin(), text.end());
}

// One click as the screen makes it: Select, then the elimination it asks for.
inline BoardReport Click(EqualBoard& board, Side side, int index)
{
    BoardReport report = board.Select(side, SquareColumn(index), SquareRow(index));
    if (report.outcome == BoardOutcome::Equal) {
        const BoardReport eliminated = board.Eliminate();
        report.sounds.insert(report.sounds.end(), eliminated.sounds.begin(), eliminated.sounds.end());
        report.outcome = eliminated.outcome;
    }
    return report;
}

// Plays a found hint pair as the screen does, without its pauses: each
// character of the first expression with the left button, then each of the
// second with the right, on the square HintSquare() names at that moment.
inline void PlayHint(EqualBoard& board, const HintStart& start)
{
    if (!start.found) return;
    for (char16_t c : start.pair.first) Click(board, Side::Left, board.HintSquare(c));
    for (char16_t c : start.pair.second) Click(board, Side::Right, board.HintSquare(c));
    board.EndHint();
}

}  // namespace quizorb::testing
