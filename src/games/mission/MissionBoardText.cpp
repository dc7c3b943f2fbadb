/*
 * Reads and writes boards as text, one row per line, each token a digit with an optional "g" for a
 * green square. ParseBoardText splits the text at newlines, skips lines that hold only blanks, and
 * hands each other line to ParseBoardRow with the next row number from kTopRow; ParseBoardRow
 * stores every token with PutSquare. BoardRows writes the same token format.
 */
#include "games/mission/MissionBoardText.h"

#include "games/mission/KnownBoards.h"

namespace quizorb {
namespace {

bool IsBlank(char16_t c)
{
    // Counting "\r" as blank lets text with "\r\n" line ends parse.
    return c == u' ' || c == u'\t' || c == u'\r';
}

}  // namespace

bool ParseBoardRow(std::u16string_view line, int row, HintBoard& board)
{
    int col = 0;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i == line.size()) break;
        // A token past the last column or a token that does not start with a digit fails the row.
        if (col == kMissionColumns || line[i] < u'0' || line[i] > u'9') return false;
        const int digit = line[i++] - u'0';
        const bool green = i < line.size() && line[i] == u'g';
        if (green) ++i;
        // A token must end at a blank or the line end, so "4g" is accepted while "45" and "4x"
        // fail.
        if (i < line.size() && !IsBlank(line[i])) return false;
        PutSquare(board, col++, row, digit, green);
    }
    // A row with fewer tokens than columns fails too.
    return col == kMissionColumns;
}

bool ParseBoardText(std::u16string_view text, HintBoard& board)
{
    int row = kTopRow;
    std::size_t start = 0;
    // The <= also reads the last line when the text has no final newline; after a final newline it
    // reads an empty line, which is skipped as blank.
    while (start <= text.size()) {
        std::size_t end = text.find(u'\n', start);
        if (end == std::u16string_view::npos) end = text.size();
        const std::u16string_view line = text.substr(start, end - start);
        bool blank = true;
        for (char16_t c : line) blank = blank && IsBlank(c);
        if (!blank) {
            // A non-blank line after the last board row fails the whole text.
            if (row > kBottomRow || !ParseBoardRow(line, row, board)) return false;
            ++row;
        }
        start = end + 1;
    }
    return row == kBottomRow + 1;
}

std::vector<std::u16string> BoardRows(const HintBoard& board)
{
    std::vector<std::u16string> rows;
    for (int r = kTopRow; r <= kBottomRow; ++r) {
        std::u16string line;
        for (int c = 0; c < kMissionColumns; ++c) {
            const auto p = static_cast<std::size_t>(PositionOf(c, r));
            if (c > 0) line += u' ';
            line += static_cast<char16_t>(u'0' + board.value[p]);
            if (board.green[p]) line += u'g';
        }
        rows.push_back(line);
    }
    return rows;
}

}  // namespace quizorb
