// The written-sum layout of a drill question: the operands, the sign, rule
// lines and empty answer cells on a grid of 40-pixel squares, laid out as a
// pupil writes a column sum, a long multiplication with its partial products
// or a long division with its products and remainders, with the digit that
// belongs in every answer cell.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "practice/drill/DrillSettings.h"

namespace quizorb {

// Grid squares: column c starts at x = 40c + 10, row r at y = 40r + 9.
inline constexpr int kGridSize = 40;
inline constexpr int kGridLeft = 10;
inline constexpr int kGridTop = 9;

// The board the worksheet lies on, in the screen's client coordinates.
inline constexpr int kBoardLeft = 10;
inline constexpr int kBoardTop = 9;
inline constexpr int kBoardRight = 545;
inline constexpr int kBoardBottom = 688;

// Cell kinds.
inline constexpr std::uint8_t kPrintedCell = 0;  // operand digit or sign
inline constexpr std::uint8_t kAnswerCell = 1;   // answer cell, or rule line when ch is kRuleLine

// Characters of cells besides digits.
inline constexpr char16_t kRuleLine = u'L';
inline constexpr char16_t kPlusSign = u'+';
inline constexpr char16_t kMinusSign = u'-';
inline constexpr char16_t kMultiplySign = u'*';     // drawn as ×
inline constexpr char16_t kDivisionBracket = u'/';  // drawn as the bracket picture
// An empty place in the expected and entered strings.
inline constexpr char16_t kEmptyPlace = u'N';

// One drawn element.
struct WorksheetCell {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    char16_t ch = 0;
    std::uint8_t kind = kPrintedCell;

    bool operator==(const WorksheetCell&) const = default;
};

inline bool IsAnswerCell(const WorksheetCell& cell)
{
    return cell.kind == kAnswerCell && cell.ch != kRuleLine;
}
inline bool IsRuleLine(const WorksheetCell& cell)
{
    return cell.kind == kAnswerCell && cell.ch == kRuleLine;
}

// Places per question in the expected and entered strings; a worksheet has
// at most one cell fewer (the largest, nine addends of nine digits, has 102).
inline constexpr int kWorksheetCapacity = 128;

// The cells in layout order; the end of the list is the end cell.
struct Worksheet {
    std::vector<WorksheetCell> cells;
};

// kWorksheetCapacity empty places: the expected and entered strings of a
// fresh question.
std::u16string EmptyCellString();

// Lays out `question` (a generated text such as "157 ÷ 12 = ?"; empty for no
// question, which gives an empty worksheet). Writes the expected digit of
// every answer cell into `expectedCells` (widened to kWorksheetCapacity
// places if shorter). Sets `currentCell`: the rightmost cell of the answer
// row a pupil starts with that is still empty in `enteredCells` (for a
// division the first quotient digit); when that row is full, the current
// cell stays if it is an answer cell of this worksheet, else the first answer
// cell. In random-digit mode the digit counts of a subtraction,
// multiplication or division are written into `settings`. A text that is
// not a drill question gives an empty worksheet.
Worksheet BuildWorksheet(std::u16string_view question, std::u16string& expectedCells,
                         std::u16string_view enteredCells, int& currentCell, DrillSettings& settings);

// Moves of the current answer cell.
enum class CellMove { Left, Right, Up, Down };

// The answer cell reached from `current` by `move`: Left and Right go to the
// previous or next answer cell in cell order, wrapping around; Up and Down
// to the previous or next answer cell in the same column, wrapping around.
// Returns `current` when no other cell qualifies.
int MoveCurrentCell(const Worksheet& worksheet, int current, CellMove move);

// The first answer cell whose rectangle contains (x, y), or -1.
int AnswerCellAt(const Worksheet& worksheet, int x, int y);

}  // namespace quizorb
