/*
 * Turns drill question texts into printed questions. Each text is laid out through the board's
 * worksheet builder, and the extent of its cells becomes the range of grid squares to print, with
 * one square of margin on every side. All texts are generated before any layout starts, and both
 * steps share one working copy of the settings. Box sizes and sheet flows are then derived from
 * the square counts.
 */
#include "print/DrillSheets.h"

#include <algorithm>
#include <climits>

#include "platform/Random.h"
#include "practice/drill/DrillGenerator.h"

namespace quizorb {

namespace {

// Grid square of a coordinate, rounding down.
int SquareOf(int coordinate, int origin)
{
    // Negative offsets round toward minus infinity, not toward zero: with 40-pixel squares,
    // offsets -1 and -40 give square -1, and -41 gives square -2.
    const int offset = coordinate - origin;
    return offset >= 0 ? offset / kGridSize : -((-offset + kGridSize - 1) / kGridSize);
}

PrintedDrillQuestion LayOut(const std::u16string& question, DrillSettings& working)
{
    PrintedDrillQuestion printed;
    printed.question = question;
    // BuildWorksheet takes currentCell by reference; its value after the call is not used here.
    int currentCell = 0;
    // BuildWorksheet also fills printed.expected, starting from a string of empty cells.
    printed.worksheet = BuildWorksheet(question, printed.expected, EmptyCellString(), currentCell, working);
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;
    for (const WorksheetCell& cell : printed.worksheet.cells) {
        left = std::min(left, cell.left);
        top = std::min(top, cell.top);
        right = std::max(right, cell.right);
        bottom = std::max(bottom, cell.bottom);
    }
    // With no cells the bounds keep their INT_MAX and INT_MIN starting values, so all four edges
    // are set to the grid origin. The result is a 2 × 2 area of margin squares: firstColumn -1 and
    // columns -1 + 2 + 1 = 2.
    if (printed.worksheet.cells.empty()) {
        left = right = kGridLeft;
        top = bottom = kGridTop;
    }
    // The minus one adds a margin square. right - 1 and bottom - 1 find the square holding the
    // last pixel, because those edges are exclusive. For example, cells from 0 to 80 pixels past
    // the origin give firstColumn -1 and columns 1 + 2 + 1 = 4.
    printed.firstColumn = SquareOf(left, kGridLeft) - 1;
    printed.firstRow = SquareOf(top, kGridTop) - 1;
    printed.columns = SquareOf(right - 1, kGridLeft) + 2 - printed.firstColumn;
    printed.rows = SquareOf(bottom - 1, kGridTop) + 2 - printed.firstRow;
    return printed;
}

}  // namespace

std::vector<PrintedDrillQuestion> DrillQuestionSet(const DrillSettings& settings, int count)
{
    // The generator and the layout write digit counts into the settings in
    // random-digit mode: they work on a copy, as a run does on its own.
    DrillSettings working = settings;
    std::vector<std::u16string> texts;
    // A count of zero or less produces no questions.
    for (int i = 0; i < count; ++i) texts.push_back(GenerateQuestion(working));
    std::vector<PrintedDrillQuestion> questions;
    for (const std::u16string& text : texts) questions.push_back(LayOut(text, working));
    return questions;
}

std::vector<PrintedDrillQuestion> SeededDrillQuestions(const DrillSettings& settings, std::uint32_t seed,
                                                       int count)
{
    SeedRandom(seed);
    return DrillQuestionSet(settings, count);
}

std::u16string DrillKeyCells(const PrintedDrillQuestion& question)
{
    std::u16string cells = EmptyCellString();
    const auto& worksheetCells = question.worksheet.cells;
    // Both bounds are checked, so the shorter of the cells and the empty-cell string limits the
    // fill.
    for (std::size_t i = 0; i < worksheetCells.size() && i < cells.size(); ++i) {
        // Cells that are not answer cells keep their character from the empty-cell string.
        if (IsAnswerCell(worksheetCells[i]) && i < question.expected.size()) cells[i] = question.expected[i];
    }
    return cells;
}

SheetBox DrillQuestionBox(const PrintedDrillQuestion& question)
{
    // For example, 6 columns by 5 rows give 24 + 120 = 144 points wide by 100 points high.
    return SheetBox{kDrillNumberWidth + question.columns * kPrintSquare, question.rows * kPrintSquare};
}

SheetBox DrillKeyBox(const PrintedDrillQuestion& question)
{
    return SheetBox{kDrillNumberWidth + question.columns * kPrintSquare * kDrillKeyScale,
                    question.rows * kPrintSquare * kDrillKeyScale};
}

SheetFlow DrillQuestionFlow(const std::vector<PrintedDrillQuestion>& questions)
{
    SheetFlow flow;
    flow.columns = 3;
    flow.gap = 14;
    double widest = 0;
    for (const PrintedDrillQuestion& q : questions) widest = std::max(widest, DrillQuestionBox(q).width);
    // The column width is measured on A4 for both page sizes; dropping to two columns makes each
    // column wider.
    if (widest > ColumnWidth(A4Page(), flow)) flow.columns = 2;
    return flow;
}

SheetFlow DrillKeyFlow(const std::vector<PrintedDrillQuestion>& questions)
{
    SheetFlow flow;
    flow.columns = 4;
    flow.gap = 10;
    flow.titleHeight = 40;
    double widest = 0;
    for (const PrintedDrillQuestion& q : questions) widest = std::max(widest, DrillKeyBox(q).width);
    // The key follows the same rule, falling from four columns to three.
    if (widest > ColumnWidth(A4Page(), flow)) flow.columns = 3;
    return flow;
}

}  // namespace quizorb
