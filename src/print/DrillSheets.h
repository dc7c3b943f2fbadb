// Column drill questions on printed sheets: each question laid out as on the
// board's worksheet (the same 40-pixel grid of cells), printed on squared
// paper with empty answer cells; the key fills every answer cell with its
// digit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "practice/drill/DrillSettings.h"
#include "practice/drill/Worksheet.h"
#include "print/SheetLayout.h"

namespace quizorb {

struct PrintedDrillQuestion {
    std::u16string question;  // as generated, e.g. "482 + 3917 = ?"
    Worksheet worksheet;
    std::u16string expected;  // expected digit of every answer cell, kEmptyPlace elsewhere
    // The grid squares the worksheet covers, one square of margin included.
    int firstColumn = 0;
    int firstRow = 0;
    int columns = 0;
    int rows = 0;
};

// `count` questions of `settings`, drawn from the generator as a run of the
// drill draws them; the caller's settings stay as they are.
std::vector<PrintedDrillQuestion> DrillQuestionSet(const DrillSettings& settings, int count);
// The same after seeding the generator with `seed`.
std::vector<PrintedDrillQuestion> SeededDrillQuestions(const DrillSettings& settings, std::uint32_t seed,
                                                       int count);

// What the key writes into the cells: the expected digit of every answer
// cell, kEmptyPlace everywhere else; the drill's check takes it as the
// entered cells of a right answer.
std::u16string DrillKeyCells(const PrintedDrillQuestion& question);

// Printed size of one 40-pixel grid square, in points (about 7 mm).
inline constexpr double kPrintSquare = 20;
inline constexpr double kDrillKeyScale = 0.6;  // the key's worksheets are smaller
inline constexpr double kDrillNumberWidth = 24;

SheetBox DrillQuestionBox(const PrintedDrillQuestion& question);
SheetBox DrillKeyBox(const PrintedDrillQuestion& question);
// Three columns of questions and four of key entries; one column fewer when
// the widest worksheet of the set would otherwise be shrunk to fit an A4
// column (the narrower of the two page sizes), so long sums keep squares
// a child can write in.
SheetFlow DrillQuestionFlow(const std::vector<PrintedDrillQuestion>& questions);
SheetFlow DrillKeyFlow(const std::vector<PrintedDrillQuestion>& questions);

}  // namespace quizorb
