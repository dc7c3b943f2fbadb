/*
 * Turns one question, the text before " =", into a worksheet of grid cells laid out as a column
 * sum, difference, long multiplication or long division. The cells hold printed operands and
 * signs, rule lines, and answer cells whose expected digits are written into a string at the
 * cell's own index. Builder collects the cells and refuses more at capacity, keeping one place
 * free. Operands splits and checks the operands, and WholeResult computes the whole-number answer
 * with ExprEvaluator. BuildWorksheet then stores the expected digits and picks the current cell;
 * MoveCurrentCell steps between answer cells, and AnswerCellAt finds one from a point. A question
 * that cannot be parsed or laid out yields an empty worksheet.
 */
#include "practice/drill/Worksheet.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "expr/ExprEvaluator.h"

namespace quizorb {
namespace {

// Only ASCII digits pass; a sign, a point or empty text fails.
bool IsDigitText(std::u16string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// Only spaces are stripped, so a tab or other white space makes the part fail IsDigitText.
std::u16string_view Trim(std::u16string_view text)
{
    while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
    return text;
}

// Splits at every `sign`; every part must be a plain number.
std::optional<std::vector<std::u16string>> Operands(std::u16string_view expression, char16_t sign)
{
    // With '+', "12 + 7 + 30" gives {"12","7","30"}. "12 +" fails on its empty last part, and text
    // without the sign gives a single part, which fails the count of two.
    std::vector<std::u16string> parts;
    while (true) {
        const std::size_t at = expression.find(sign);
        const std::u16string_view part = Trim(expression.substr(0, at));
        if (!IsDigitText(part)) return std::nullopt;
        parts.emplace_back(part);
        if (at == std::u16string_view::npos) break;
        expression.remove_prefix(at + 1);
    }
    if (parts.size() < 2) return std::nullopt;
    return parts;
}

int Length(const std::u16string& text)
{
    return static_cast<int>(text.size());
}

// The whole-number result of a question, or nothing when it has none.
std::optional<std::u16string> WholeResult(const std::u16string& expression)
{
    // A result text containing '/' is a fraction. It is evaluated to a double, printed with %lf
    // (six decimals) and cut at the point: 7/2 becomes "3.500000" and then "3". A negative or
    // otherwise non-digit result, or any exception from the evaluator, yields nothing.
    const ExprEvaluator evaluator;
    std::u16string result;
    try {
        result = evaluator.EvaluateToText(expression);
        if (result.find(u'/') != std::u16string::npos) {
            // A division that does not come out even: its whole part.
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%lf", evaluator.EvaluateToValue(result));
            const std::string text(buffer);
            result.assign(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(text.find('.')));
        }
    } catch (...) {
        return std::nullopt;
    }
    if (!IsDigitText(result)) return std::nullopt;
    return result;
}

// Cells are stored in the order they are added, and a cell's index is also its position in the
// expected and entered strings.
class Builder {
public:
    Builder(std::u16string& expected, std::u16string_view entered) : expected_(expected), entered_(entered) {}

    void Printed(int column, int row, char16_t ch)
    {
        // A printed cell spans 10..50 across and 9..49 down inside its grid square. An answer cell
        // spans 11..49 across and 10..48 down, one unit in from the printed cell's edges.
        Add({kGridSize * column + 10, kGridSize * row + 9, kGridSize * column + 50, kGridSize * row + 49, ch,
             kPrintedCell});
    }

    int Answer(int column, int row, char16_t digit)
    {
        const int index = Add({kGridSize * column + 11, kGridSize * row + 10, kGridSize * column + 49,
                               kGridSize * row + 48, digit, kAnswerCell});
        // An answer cell that did not fit (index -1) writes no expected digit.
        if (index >= 0) expected_[static_cast<std::size_t>(index)] = digit;
        return index;
    }

    void Line(int column, int row)
    {
        // A rule is one unit high across the middle of its row and is added with the answer-cell
        // kind.
        Add({kGridSize * column + 10, kGridSize * row + 29, kGridSize * column + 50, kGridSize * row + 30,
             kRuleLine, kAnswerCell});
    }

    // The bar over a dividend, just under the quotient in row `quotientRow`.
    void Bar(int column, int quotientRow)
    {
        Add({kGridSize * column + 10, kGridSize * quotientRow + 52, kGridSize * column + 50,
             kGridSize * quotientRow + 53, kRuleLine, kAnswerCell});
    }

    void PrintedNumber(const std::u16string& digits, int rightColumn, int row)
    {
        // Right-aligned: "305" with rightColumn 7 fills columns 5, 6 and 7.
        const int first = rightColumn - Length(digits) + 1;
        for (int i = 0; i < Length(digits); ++i) Printed(first + i, row, digits[static_cast<std::size_t>(i)]);
    }

    // Lays out an answer row; returns the indexes of its cells, left to right.
    std::vector<int> AnswerNumber(const std::u16string& digits, int rightColumn, int row)
    {
        std::vector<int> indexes;
        const int first = rightColumn - Length(digits) + 1;
        for (int i = 0; i < Length(digits); ++i) {
            indexes.push_back(Answer(first + i, row, digits[static_cast<std::size_t>(i)]));
        }
        return indexes;
    }

    void Lines(int firstColumn, int count, int row)
    {
        for (int i = 0; i < count; ++i) Line(firstColumn + i, row);
    }

    bool Overflowed() const { return overflowed_; }
    Worksheet Take() { return Worksheet{std::move(cells_)}; }
    const std::vector<WorksheetCell>& Cells() const { return cells_; }

    bool IsEmptyPlace(int index) const
    {
        // Both -1 and indexes past the entered text count as empty.
        return index < 0 || static_cast<std::size_t>(index) >= entered_.size() ||
               entered_[static_cast<std::size_t>(index)] == kEmptyPlace;
    }

private:
    int Add(const WorksheetCell& cell)
    {
        // One place stays for the end cell.
        if (static_cast<int>(cells_.size()) >= kWorksheetCapacity - 1) {
            overflowed_ = true;
            return -1;
        }
        cells_.push_back(cell);
        return static_cast<int>(cells_.size()) - 1;
    }

    std::vector<WorksheetCell> cells_;
    std::u16string& expected_;
    std::u16string_view entered_;
    bool overflowed_ = false;
};

std::u16string Product(const std::u16string& a, char16_t digit)
{
    // The partial product of the operand and one digit, as the evaluator's text.
    return ExprEvaluator().EvaluateToText(a + u'*' + digit);
}

}  // namespace

std::u16string EmptyCellString()
{
    // A string of capacity length with every place empty.
    return std::u16string(kWorksheetCapacity, kEmptyPlace);
}

Worksheet BuildWorksheet(std::u16string_view question, std::u16string& expectedCells,
                         std::u16string_view enteredCells, int& currentCell, DrillSettings& settings)
{
    // Padded even when the build fails further down, so the string always has a place for every
    // possible cell.
    if (expectedCells.size() < static_cast<std::size_t>(kWorksheetCapacity)) {
        expectedCells.resize(kWorksheetCapacity, kEmptyPlace);
    }
    // Everything from " =" on is dropped; a question without it is used whole.
    const std::u16string expression(question.substr(0, question.find(u" =")));
    if (expression.empty()) return {};
    const std::optional<std::u16string> result = WholeResult(expression);
    if (!result) return {};

    std::u16string plain = expression;
    // The displayed × and ÷ become the internal signs that the branches search for.
    std::replace(plain.begin(), plain.end(), u'\u00D7', kMultiplySign);
    std::replace(plain.begin(), plain.end(), u'\u00F7', kDivisionBracket);

    // A scratch copy of the expected digits, stored back only for a whole
    // worksheet.
    std::u16string expected = expectedCells;
    Builder b(expected, enteredCells);
    std::vector<int> startRow;  // the answer row whose empty cells take the current cell
    bool division = false;

    // Tried in the order plus, minus, multiply, divide. An expression mixing signs enters the
    // first matching branch and then fails Operands, because the other sign is not a digit.
    if (plain.find(kPlusSign) != std::u16string::npos) {
        const auto addends = Operands(plain, kPlusSign);
        if (!addends) return {};
        const int n = static_cast<int>(addends->size());
        const std::u16string& last = addends->back();
        const int length = Length(last);
        // Only the last addend's length centres the block. Example, two addends ending in "4567":
        // firstColumn 5, right 8, firstRow 6. The first addend goes on row 6; the plus sign at
        // column 4 and the last addend on row 7; rules over columns 4..8 on row 8; the sum on row
        // 9.
        const int firstColumn = (10 - length) / 2 + 2;
        const int right = firstColumn + length - 1;
        const int firstRow = (14 - n) / 2;
        for (int k = 0; k + 1 < n; ++k)
            b.PrintedNumber((*addends)[static_cast<std::size_t>(k)], right, firstRow + k);
        b.Printed(firstColumn - 1, firstRow + n - 1, kPlusSign);
        b.PrintedNumber(last, right, firstRow + n - 1);
        b.Lines(firstColumn - 1, length + 1, firstRow + n);
        startRow = b.AnswerNumber(*result, right, firstRow + n + 1);
    } else if (plain.find(kMinusSign) != std::u16string::npos) {
        const auto operands = Operands(plain, kMinusSign);
        if (!operands || operands->size() != 2) return {};
        const std::u16string& a = (*operands)[0];
        const std::u16string& sub = (*operands)[1];
        const int lengthA = Length(a);
        // With random digits, this question's counts go into the record's working fields.
        if (settings.randomDigits) {
            settings.subDigitsA = lengthA;
            settings.subDigitsB = Length(sub);
        }
        // Example, a three-digit minuend: c is 3 and right is 7, so the minuend fills columns 5..7
        // on row 6 and the minus sign stands at column 4 beside the subtrahend.
        const int c = (10 - lengthA) / 2;
        const int right = c + lengthA + 1;
        b.PrintedNumber(a, right, 6);
        b.Printed(c + 1, 7, kMinusSign);
        b.PrintedNumber(sub, right, 7);
        b.Lines(c + 1, lengthA + 1, 8);
        startRow = b.AnswerNumber(*result, right, 9);
    } else if (plain.find(kMultiplySign) != std::u16string::npos) {
        const auto operands = Operands(plain, kMultiplySign);
        if (!operands || operands->size() != 2) return {};
        const std::u16string& a = (*operands)[0];
        const std::u16string& m = (*operands)[1];
        const int lengthA = Length(a);
        const int lengthB = Length(m);
        if (settings.randomDigits) {
            settings.mulDigitsA = lengthA;
            settings.mulDigitsB = lengthB;
        }
        const std::u16string& product = *result;
        const int lengthP = Length(product);
        // Centred on the product. Example 123 × 45 = 5535: right 8 and productColumn 5; rules over
        // columns 5..8 on row 6; partial 615 ends at column 8 on row 7, 492 at column 7 on row 8;
        // a second rule on row 9; 5535 on row 10.
        const int right = (10 - lengthP) / 2 + lengthP + 1;
        const int productColumn = right - lengthP + 1;
        const int nonZero =
            static_cast<int>(std::count_if(m.begin(), m.end(), [](char16_t d) { return d != u'0'; }));
        // Each nonzero multiplier digit takes a partial row, so more of them start the block
        // higher: two give top (11 - 2) / 2 = 4.
        const int top = (11 - nonZero) / 2;
        b.PrintedNumber(a, right, top);
        b.Printed(right - lengthA, top + 1, kMultiplySign);
        b.PrintedNumber(m, right, top + 1);
        const int lineColumn = std::min(right - lengthA, productColumn);
        const int lineCount = std::max(lengthA + 1, lengthP);
        b.Lines(lineColumn, lineCount, top + 2);
        int row = top + 3;
        // A one-digit multiplier has no partial rows, so the product row is the answer row entry
        // starts on.
        if (lengthB > 1) {
            for (int o = 0; o < lengthB; ++o) {
                const char16_t digit = m[static_cast<std::size_t>(lengthB - 1 - o)];
                // A zero digit gets no row but still counts in o, so the next partial keeps its
                // place shift.
                if (digit == u'0') continue;
                std::vector<int> cells = b.AnswerNumber(Product(a, digit), right - o, row++);
                // Entry starts on the units digit's partial. If that digit is 0, startRow stays
                // empty and the fallback further down picks the cell.
                if (o == 0) startRow = std::move(cells);
            }
            b.Lines(lineColumn, lineCount, row++);
        }
        std::vector<int> productCells = b.AnswerNumber(product, right, row);
        if (lengthB == 1) startRow = std::move(productCells);
    } else if (plain.find(kDivisionBracket) != std::u16string::npos) {
        const auto operands = Operands(plain, kDivisionBracket);
        if (!operands || operands->size() != 2) return {};
        const std::u16string& a = (*operands)[0];
        const std::u16string& d = (*operands)[1];
        const int lengthA = Length(a);
        const int lengthB = Length(d);
        if (settings.randomDigits) {
            settings.divDigitsA = lengthA;
            settings.divDigitsB = lengthB;
        }
        const std::u16string& quotient = *result;
        const int lengthQ = Length(quotient);
        // A quotient longer than the dividend cannot be laid out digit under digit.
        if (lengthQ > lengthA) return {};
        const int zeros = static_cast<int>(std::count(quotient.begin(), quotient.end(), u'0'));
        const int divisorColumn = (10 - lengthB - lengthA) / 2 + 1;
        const int dividendColumn = divisorColumn + lengthB;
        // Each nonzero quotient digit takes three rows (product, rule, remainder), and top centres
        // them: 652 ÷ 4 = 163 has no zeros, so top is (14 - 9) / 2 = 2.
        const int top = (14 + 3 * (zeros - lengthQ)) / 2;
        const long long divisor = std::stoll(std::string(d.begin(), d.end()));
        division = true;

        // The quotient's cells are the first ones added, so index 0 is its leftmost digit.
        b.AnswerNumber(quotient, dividendColumn + lengthA - 1, top);
        for (int i = 0; i < lengthA; ++i) b.Bar(dividendColumn + i, top);
        b.PrintedNumber(d, dividendColumn - 1, top + 1);
        b.Printed(dividendColumn - 1, top + 1, kDivisionBracket);
        b.PrintedNumber(a, dividendColumn + lengthA - 1, top + 1);

        int off = lengthA - lengthQ;  // last digit of the first partial dividend
        int j = 0;                    // quotient digit of this step
        int row = top + 1;
        // Example 652 ÷ 4: off 0 puts 4 under the 6; 6 mod 4 is 2 and bringing down the 5 gives
        // 25. Then j 1 puts 24 under 65; 65 mod 4 is 1 and bringing down the 2 gives 12. Then j 2
        // puts 12 under, and 652 mod 4 is 0, which ends the loop.
        while (!b.Overflowed()) {
            b.AnswerNumber(Product(d, quotient[static_cast<std::size_t>(j)]), dividendColumn + off, ++row);
            b.Lines(dividendColumn, lengthA, ++row);
            long long r = 0;
            // The remainder of the dividend's prefix up to off, reduced at each digit so the
            // running value stays below ten times the divisor.
            for (int i = 0; i <= off; ++i) r = (r * 10 + (a[static_cast<std::size_t>(i)] - u'0')) % divisor;
            int next = off + 1;
            bool done = next == lengthA;
            // Brings digits down until the remainder reaches the divisor or the dividend runs out;
            // a zero quotient digit is skipped this way and gets no rows.
            while (r < divisor && next < lengthA) {
                r = 10 * r + (a[static_cast<std::size_t>(next)] - u'0');
                ++off;
                ++next;
                // Also done when the last digit came down without reaching the divisor, since no
                // step is left.
                if (next == lengthA && r < divisor) done = true;
            }
            const std::string remainder = std::to_string(r);
            b.AnswerNumber(std::u16string(remainder.begin(), remainder.end()), dividendColumn + off, ++row);
            if (done) break;
            // lengthA - lengthQ is the column of quotient digit 0, so this is the quotient digit
            // above the new off.
            j = off - lengthA + lengthQ;
        }
    } else {
        return {};
    }
    if (b.Overflowed()) return {};

    Worksheet worksheet = b.Take();
    // Only a complete worksheet replaces the caller's expected digits.
    expectedCells = expected;
    if (division) {
        // Division always starts at the quotient's first digit.
        currentCell = 0;
        return worksheet;
    }
    bool found = false;
    // Indexes run left to right and the last empty one wins, so entry starts at the rightmost
    // empty cell. An overflow has already returned, so no -1 reaches this loop.
    for (int index : startRow) {
        if (b.IsEmptyPlace(index)) {
            currentCell = index;
            found = true;
        }
    }
    // When the start row is full or empty, an in-range answer cell stays current; otherwise the
    // first answer cell is chosen, or 0 if there is none.
    if (!found) {
        const auto& cells = worksheet.cells;
        const bool keeps = currentCell >= 0 && currentCell < static_cast<int>(cells.size()) &&
                           IsAnswerCell(cells[static_cast<std::size_t>(currentCell)]);
        if (!keeps) {
            const auto first = std::find_if(cells.begin(), cells.end(), IsAnswerCell);
            currentCell = first == cells.end() ? 0 : static_cast<int>(first - cells.begin());
        }
    }
    return worksheet;
}

int MoveCurrentCell(const Worksheet& worksheet, int current, CellMove move)
{
    const auto& cells = worksheet.cells;
    const int count = static_cast<int>(cells.size());
    // An empty worksheet or an out-of-range current index is returned unchanged.
    if (count == 0 || current < 0 || current >= count) return current;
    const bool forward = move == CellMove::Right || move == CellMove::Down;
    const bool sameColumn = move == CellMove::Up || move == CellMove::Down;
    const WorksheetCell& from = cells[static_cast<std::size_t>(current)];
    for (int step = 1; step < count; ++step) {
        // Wraps round the cell order: with 10 cells, moving back 3 from 2 gives ((2 - 3) % 10 +
        // 10) % 10 = 9.
        const int index = ((forward ? current + step : current - step) % count + count) % count;
        const WorksheetCell& cell = cells[static_cast<std::size_t>(index)];
        if (!IsAnswerCell(cell)) continue;
        // Up and Down only accept cells with the same left edge, that is, the same column.
        if (sameColumn && cell.left != from.left) continue;
        return index;
    }
    // No other matching answer cell, so the current cell stays.
    return current;
}

int AnswerCellAt(const Worksheet& worksheet, int x, int y)
{
    const auto& cells = worksheet.cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const WorksheetCell& cell = cells[i];
        // Half-open bounds put a point on a shared edge in exactly one cell; the first match in
        // cell order wins, and -1 means none.
        if (IsAnswerCell(cell) && x >= cell.left && x < cell.right && y >= cell.top && y < cell.bottom) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace quizorb
