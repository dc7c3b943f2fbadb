/*
 * Checks the drill worksheet, which lays out a question's operands, signs, rule lines and answer
 * digits as cells on a 40-pixel grid, the way a sum, difference, product or long division is
 * written on paper. For each kind the tests compare every cell's position, character and kind with
 * an expected list. They also check the expected-digit string that BuildWorksheet fills at each
 * answer cell's index. Further tests cover which answer cell becomes current, how random-digit
 * mode writes operand lengths into the settings, that texts which are no drill question give no
 * cells, and how arrow keys and clicks pick answer cells.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "practice/drill/Worksheet.h"

namespace quizorb {
namespace {

// Cells by grid position, as the layout draws them.
WorksheetCell P(int column, int row, char16_t ch)
{
    // A printed cell spans a full grid square, from x = 40 × column + 10 to + 50 and from y = 40 ×
    // row + 9 to + 49.
    return {40 * column + 10, 40 * row + 9, 40 * column + 50, 40 * row + 49, ch, kPrintedCell};
}
WorksheetCell A(int column, int row, char16_t digit)
{
    // Answer cells sit one pixel inside the same square, so column 5, row 9 covers x 211 to 249
    // and y 370 to 408.
    return {40 * column + 11, 40 * row + 10, 40 * column + 49, 40 * row + 48, digit, kAnswerCell};
}
WorksheetCell L(int column, int row)
{
    // A rule line is a one-pixel strip across its row at y = 40 × row + 29 to + 30. It is kept as
    // an answer-kind cell holding kRuleLine.
    return {40 * column + 10, 40 * row + 29, 40 * column + 50, 40 * row + 30, kRuleLine, kAnswerCell};
}
WorksheetCell Bar(int column, int quotientRow)
{
    // The bar over the dividend lies 12 pixels into the row below the quotient, at 40 ×
    // quotientRow + 52.
    return {40 * column + 10, 40 * quotientRow + 52, 40 * column + 50, 40 * quotientRow + 53, kRuleLine,
            kAnswerCell};
}

using Cells = std::vector<WorksheetCell>;

void Append(Cells& cells, const Cells& more)
{
    cells.insert(cells.end(), more.begin(), more.end());
}

// A number's digits as cells of one kind, right-aligned at `right`.
Cells Row(const std::u16string& digits, int right, int row, bool answer)
{
    Cells cells;
    // Right alignment: "482" with right = 8 fills columns 6, 7 and 8.
    const int first = right - static_cast<int>(digits.size()) + 1;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int column = first + static_cast<int>(i);
        cells.push_back(answer ? A(column, row, digits[i]) : P(column, row, digits[i]));
    }
    return cells;
}
Cells Lines(int first, int count, int row)
{
    Cells cells;
    for (int i = 0; i < count; ++i) cells.push_back(L(first + i, row));
    return cells;
}
Cells Cat(std::initializer_list<Cells> parts)
{
    Cells cells;
    for (const Cells& part : parts) Append(cells, part);
    return cells;
}

std::string Describe(const WorksheetCell& c)
{
    // Putting all six fields in one string makes a mismatch print the whole cell.
    return std::to_string(static_cast<int>(c.ch)) + ":" + std::to_string(c.kind) + ":" +
           std::to_string(c.left) + "," + std::to_string(c.top) + "," + std::to_string(c.right) + "," +
           std::to_string(c.bottom);
}

void ExpectCells(const Cells& actual, const Cells& expected, const std::u16string& question)
{
    // Checking the count first keeps the loop from indexing past the shorter list.
    ASSERT_EQ(actual.size(), expected.size()) << std::string(question.begin(), question.end());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(Describe(actual[i]), Describe(expected[i])) << "cell " << i;
    }
}

TEST(Worksheet, LaysOutEveryKindAsWrittenOnPaper)
{
    // currentCell is the index the current cell must land on. For 482 + 3917 the cells are 482 (0
    // to 2), '+' (3), 3917 (4 to 7), five lines (8 to 12) and the sum (13 to 16), so the index is
    // 16. Each division starts at 0, the quotient's first digit. The × sign is printed as '*'.
    const struct {
        const char16_t* question;
        Cells cells;
        int currentCell;
    } cases[] = {
        // Two addends: first addend in row 6, sign and second in row 7, line
        // in row 8, the sum in row 9; the units cell of the sum is current.
        {u"482 + 3917 = ?",
         Cat({Row(u"482", 8, 6, false),
              {P(4, 7, u'+')},
              Row(u"3917", 8, 7, false),
              Lines(4, 5, 8),
              Row(u"4399", 8, 9, true)}),
         16},
        // A sum one digit longer than its addends starts in the sign column.
        {u"5 + 7 = ?",
         Cat({{P(6, 6, u'5'), P(5, 7, u'+'), P(6, 7, u'7')}, Lines(5, 2, 8), Row(u"12", 6, 9, true)}), 6},
        // Three addends move up a row; the longest is last.
        {u"7 + 221 + 8841 = ?",
         Cat({Row(u"7", 8, 5, false),
              Row(u"221", 8, 6, false),
              {P(4, 7, u'+')},
              Row(u"8841", 8, 7, false),
              Lines(4, 5, 8),
              Row(u"9069", 8, 9, true)}),
         17},
        // 507 - 507: a single answer cell for 0 under the units column.
        {u"507 - 507 = ?",
         Cat({Row(u"507", 7, 6, false),
              {P(4, 7, u'-')},
              Row(u"507", 7, 7, false),
              Lines(4, 4, 8),
              Row(u"0", 7, 9, true)}),
         11},
        // A one-digit multiplier: the product straight under the line.
        {u"123 \u00D7 4 = ?",
         Cat({Row(u"123", 7, 5, false),
              {P(4, 6, u'*')},
              Row(u"4", 7, 6, false),
              Lines(4, 4, 7),
              Row(u"492", 7, 8, true)}),
         11},
        // 123 x 405: partial products 615 and 492, the 0 digit gets no row;
        // nz = 2, T = 4; the units partial product's last cell is current.
        {u"123 \u00D7 405 = ?",
         Cat({Row(u"123", 8, 4, false),
              {P(5, 5, u'*')},
              Row(u"405", 8, 5, false),
              Lines(4, 5, 6),
              Row(u"615", 8, 7, true),
              Row(u"492", 6, 8, true),
              Lines(4, 5, 9),
              Row(u"49815", 8, 10, true)}),
         14},
        // 84 / 4: quotient 21; steps 8 / line / 4 and 4 / line / 0.
        {u"84 \u00F7 4 = ?",
         Cat({Row(u"21", 6, 4, true),
              {Bar(5, 4), Bar(6, 4), P(4, 5, u'4'), P(4, 5, u'/')},
              Row(u"84", 6, 5, false),
              Row(u"8", 5, 6, true),
              Lines(5, 2, 7),
              Row(u"4", 6, 8, true),
              Row(u"4", 6, 9, true),
              Lines(5, 2, 10),
              Row(u"0", 6, 11, true)}),
         0},
        // 157 / 12: quotient 13 (the whole part); 12 / line / 37, 36 / line / 1.
        {u"157 \u00F7 12 = ?",
         Cat({Row(u"13", 7, 4, true),
              {Bar(5, 4), Bar(6, 4), Bar(7, 4)},
              Row(u"12", 4, 5, false),
              {P(4, 5, u'/')},
              Row(u"157", 7, 5, false),
              Row(u"12", 6, 6, true),
              Lines(5, 3, 7),
              Row(u"37", 7, 8, true),
              Row(u"36", 7, 9, true),
              Lines(5, 3, 10),
              Row(u"1", 7, 11, true)}),
         0},
        // 1203 / 12: quotient 100, one step; the 0 digits get no rows.
        {u"1203 \u00F7 12 = ?",
         Cat({Row(u"100", 8, 5, true),
              {Bar(5, 5), Bar(6, 5), Bar(7, 5), Bar(8, 5)},
              Row(u"12", 4, 6, false),
              {P(4, 6, u'/')},
              Row(u"1203", 8, 6, false),
              Row(u"12", 6, 7, true),
              Lines(5, 4, 8),
              Row(u"3", 8, 9, true)}),
         0},
    };
    for (const auto& c : cases) {
        DrillSettings settings;
        // expected receives each answer cell's digit at that cell's index. current starts at 77,
        // past every sheet's cells here, so the result comes from the layout alone.
        std::u16string expected = EmptyCellString();
        int current = 77;
        const Worksheet sheet = BuildWorksheet(c.question, expected, EmptyCellString(), current, settings);
        ExpectCells(sheet.cells, c.cells, c.question);
        EXPECT_EQ(current, c.currentCell) << std::string(c.question, c.question + 3);
        // Every answer cell's digit is expected at its index; every other place stays empty.
        for (std::size_t i = 0; i < static_cast<std::size_t>(kWorksheetCapacity); ++i) {
            const bool answer = i < sheet.cells.size() && IsAnswerCell(sheet.cells[i]);
            EXPECT_EQ(expected[i], answer ? sheet.cells[i].ch : kEmptyPlace) << i;
        }
        // With randomDigits off, building a sheet leaves the settings as they were.
        EXPECT_EQ(settings, DrillSettings{}) << "nothing written outside random-digit mode";
    }
}

TEST(Worksheet, CurrentCellFollowsTheEmptyCellsOfTheStartingRow)
{
    DrillSettings settings;
    std::u16string expected;
    std::u16string entered = EmptyCellString();
    int current = 0;
    // 482 + 3917: answer cells 13..16.
    entered[16] = u'9';
    BuildWorksheet(u"482 + 3917 = ?", expected, entered, current, settings);
    EXPECT_EQ(current, 15) << "the rightmost empty cell of the sum";
    // With 13 to 16 all filled the row has no empty cell, so the choice falls back on the current
    // index passed in.
    entered[13] = entered[14] = entered[15] = u'4';
    current = 14;
    const Worksheet again = BuildWorksheet(u"482 + 3917 = ?", expected, entered, current, settings);
    EXPECT_EQ(current, 14) << "a full row keeps an answer cell that is current";
    current = 3;  // the sign
    BuildWorksheet(u"482 + 3917 = ?", expected, entered, current, settings);
    EXPECT_EQ(current, 13) << "otherwise the first answer cell";
    current = 120;  // beyond this worksheet
    BuildWorksheet(u"482 + 3917 = ?", expected, entered, current, settings);
    EXPECT_EQ(current, 13);
    // Showing the question again gives the same cells.
    int unused = 0;
    // unused starts at 0, a printed cell, so matching cells show that the layout does not depend
    // on the current index.
    EXPECT_EQ(BuildWorksheet(u"482 + 3917 = ?", expected, entered, unused, settings).cells, again.cells);
}

TEST(Worksheet, RandomDigitModeStoresTheCountsItReads)
{
    DrillSettings settings;
    // Random-digit mode writes each operand's digit count back into the settings by kind: 5071 -
    // 50 sets subtraction to 4 and 2.
    settings.randomDigits = 1;
    std::u16string expected;
    int current = 0;
    BuildWorksheet(u"5071 - 50 = ?", expected, EmptyCellString(), current, settings);
    BuildWorksheet(u"1234 \u00D7 56 = ?", expected, EmptyCellString(), current, settings);
    BuildWorksheet(u"99 \u00F7 9 = ?", expected, EmptyCellString(), current, settings);
    BuildWorksheet(u"123456 + 1 = ?", expected, EmptyCellString(), current, settings);
    DrillSettings want;
    want.randomDigits = 1;
    want.subDigitsA = 4;
    want.subDigitsB = 2;
    want.mulDigitsA = 4;
    want.mulDigitsB = 2;
    want.divDigitsA = 2;
    want.divDigitsB = 1;  // additions are not read back
    EXPECT_EQ(settings, want);
}

TEST(Worksheet, TextsThatAreNoDrillQuestionGiveAnEmptyWorksheet)
{
    // Each text fails for its own reason: no " = ?" tail, no operands, division by zero, a
    // negative difference, letters, a missing operand, brackets, a decimal point, or a single
    // number.
    for (const char16_t* text : {u"", u"= ?", u"5 \u00F7 0 = ?", u"3 - 5 = ?", u"hello = ?", u"1 + = ?",
                                 u"(1 + 2) \u00D7 3 = ?", u"1.5 + 2 = ?", u"7 = ?"}) {
        DrillSettings settings;
        std::u16string expected = EmptyCellString();
        int current = 4;
        EXPECT_TRUE(BuildWorksheet(text, expected, EmptyCellString(), current, settings).cells.empty())
            << std::string(text, text + std::char_traits<char16_t>::length(text));
        // A rejected text writes nothing into expected either.
        EXPECT_EQ(expected, EmptyCellString());
    }
}

TEST(Worksheet, ArrowMovesWrapAndUpDownStayInTheColumn)
{
    DrillSettings settings;
    std::u16string expected;
    int current = 0;
    // 123 x 405: partial products at 12..14 (columns 6..8) and 15..17
    // (columns 4..6), product at 23..27 (columns 4..8).
    const Worksheet sheet =
        BuildWorksheet(u"123 \u00D7 405 = ?", expected, EmptyCellString(), current, settings);
    const struct {
        int from;
        CellMove move;
        int to;
    } cases[] = {
        {14, CellMove::Right, 15}, {27, CellMove::Right, 12}, {12, CellMove::Left, 27},
        {15, CellMove::Left, 14},  {14, CellMove::Down, 27},  {27, CellMove::Down, 14},
        {14, CellMove::Up, 27},    {12, CellMove::Down, 17},  {17, CellMove::Down, 25},
        {25, CellMove::Down, 12},  {23, CellMove::Up, 15},    {15, CellMove::Up, 23},
    };
    // Left and Right step through the answer-cell indices and wrap at both ends, so Right from 27
    // gives 12. Up and Down keep the column, skip rows with no answer cell in it, and wrap. Column
    // 8 holds only 14 and 27, so Down from 14 gives 27 and Down again gives 14.
    for (const auto& c : cases) EXPECT_EQ(MoveCurrentCell(sheet, c.from, c.move), c.to) << c.from;

    // A single answer row: up and down stay put.
    const Worksheet sum = BuildWorksheet(u"482 + 3917 = ?", expected, EmptyCellString(), current, settings);
    // With a single answer row no other row holds the column, so Up and Down return the start.
    EXPECT_EQ(MoveCurrentCell(sum, 16, CellMove::Up), 16);
    EXPECT_EQ(MoveCurrentCell(sum, 16, CellMove::Down), 16);
    // An empty worksheet gives back the index it was given.
    EXPECT_EQ(MoveCurrentCell(Worksheet{}, 0, CellMove::Left), 0);
}

TEST(Worksheet, ClicksFindTheAnswerCellUnderThePoint)
{
    DrillSettings settings;
    std::u16string expected;
    int current = 0;
    const Worksheet sum = BuildWorksheet(u"482 + 3917 = ?", expected, EmptyCellString(), current, settings);
    // Column 5, row 9 is the sum's first cell; its corner (211, 370) already counts as inside.
    EXPECT_EQ(AnswerCellAt(sum, 40 * 5 + 11, 40 * 9 + 10), 13);  // top-left corner of the first sum cell
    EXPECT_EQ(AnswerCellAt(sum, 40 * 8 + 48, 40 * 9 + 47), 16);
    // x = 369 is the right edge of cell 16 and falls outside it, so a cell covers left ≤ x <
    // right.
    EXPECT_EQ(AnswerCellAt(sum, 40 * 8 + 49, 40 * 9 + 20), -1);  // the gap between cells
    // Column 6, row 6 holds the printed 4 of 482; only answer cells are hit.
    EXPECT_EQ(AnswerCellAt(sum, 40 * 6 + 20, 40 * 6 + 20), -1);  // a printed digit
}

}  // namespace
}  // namespace quizorb
