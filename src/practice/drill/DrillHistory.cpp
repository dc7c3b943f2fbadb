/*
 * Turns a drill question back into the text the progress history keeps. BuildWorksheet lays out
 * the worksheet again from the question text and fills in the expected places. FindResultRows then
 * picks the answer cells of its topmost and bottom rows, and RowText reads those places from an
 * entered or expected cell string. DrillRunSettings separately writes the one-line summary of a
 * run's settings.
 */
#include "practice/drill/DrillHistory.h"

#include <algorithm>
#include <vector>

#include "practice/drill/DrillGenerator.h"
#include "practice/drill/Worksheet.h"

namespace quizorb {

namespace {

// Stands for a place that holds kEmptyPlace, or lies past the end of the cell string, so the
// result text keeps one character per answer cell.
constexpr char16_t kUnfilledPlace = u'_';
constexpr std::u16string_view kRemainderSeparator = u" R ";

// std::to_string yields only ASCII digits and a minus sign, so widening each char to char16_t
// gives the same text.
std::u16string Decimal(int value)
{
    const std::string text = std::to_string(value);
    return std::u16string(text.begin(), text.end());
}

// Digit counts as "a,b", for example 4 and 3 give "4,3".
std::u16string Digits(int a, int b)
{
    return Decimal(a) + u',' + Decimal(b);
}

// The answer cells of the worksheet's topmost and bottom rows.
struct ResultRows {
    std::vector<std::size_t> top;
    std::vector<std::size_t> bottom;
};

// Works in two passes. The first finds the smallest and the largest `top` among the answer cells.
// The second collects, in worksheet order, the indices of the answer cells at those two heights.
// With a single row of answer cells, `top` and `bottom` hold the same indices. With no answer
// cells both stay empty.
ResultRows FindResultRows(const Worksheet& worksheet)
{
    ResultRows rows;
    int topY = 0;
    int bottomY = 0;
    bool any = false;
    for (const WorksheetCell& cell : worksheet.cells) {
        if (!IsAnswerCell(cell)) continue;
        // The first answer cell seeds both bounds; later cells only widen them.
        topY = any ? std::min(topY, cell.top) : cell.top;
        bottomY = any ? std::max(bottomY, cell.top) : cell.top;
        any = true;
    }
    for (std::size_t i = 0; i < worksheet.cells.size(); ++i) {
        const WorksheetCell& cell = worksheet.cells[i];
        if (!IsAnswerCell(cell)) continue;
        if (cell.top == topY) rows.top.push_back(i);
        if (cell.top == bottomY) rows.bottom.push_back(i);
    }
    return rows;
}

std::u16string RowText(const std::vector<std::size_t>& row, std::u16string_view cells)
{
    std::u16string text;
    for (std::size_t i : row) {
        const char16_t c = i < cells.size() ? cells[i] : kEmptyPlace;
        text += c == kEmptyPlace ? kUnfilledPlace : c;
    }
    return text;
}

}  // namespace

// In random-digit mode the digit counts are left out, because they are drawn again for each
// question. Example: 10 questions with addition 4,4 and multi-addition of 3 steps of 2 digits
// gives "questions=10 add=4,4 sum=3x2".
std::u16string DrillRunSettings(const DrillSettings& s)
{
    std::u16string text = u"questions=" + Decimal(s.questionCount);
    const bool random = s.randomDigits != 0;
    const auto kind = [&](bool used, std::u16string_view name, int a, int b) {
        if (!used) return;
        text += u' ';
        text += name;
        if (!random) text += u'=' + Digits(a, b);
    };
    kind(s.useAddition != 0, u"add", s.addDigitsA, s.addDigitsB);
    kind(s.useSubtraction != 0, u"sub", s.subDigitsA, s.subDigitsB);
    kind(s.useMultiplication != 0, u"mul", s.mulDigitsA, s.mulDigitsB);
    kind(s.useDivision != 0, u"div", s.divDigitsA, s.divDigitsB);
    if (s.useMultiAddition != 0) {
        text += u" sum";
        if (!random) text += u'=' + Decimal(s.multiAddSteps) + u'x' + Decimal(s.multiAddDigits);
    }
    if (random) text += u" digits=random";
    return text;
}

std::u16string DrillResultText(std::u16string_view question, std::u16string_view cells)
{
    std::u16string expected;
    int currentCell = 0;
    DrillSettings scratch;  // random-digit mode off: the layout writes nothing into it
    // `expected` is an out-parameter that BuildWorksheet fills; it is needed below for the
    // remainder test.
    const Worksheet worksheet = BuildWorksheet(question, expected, cells, currentCell, scratch);
    const ResultRows rows = FindResultRows(worksheet);
    // No answer cells means the text did not lay out as a drill question.
    if (rows.top.empty()) return {};
    if (question.find(kDivideSign) == std::u16string_view::npos) return RowText(rows.bottom, cells);
    // A division: the quotient on top, the last remainder at the bottom.
    std::u16string text = RowText(rows.top, cells);
    const std::u16string remainder = RowText(rows.bottom, expected);
    // The remainder part is added only when the expected remainder has a nonzero digit. An even
    // division therefore shows just the quotient, whatever was typed in the remainder row.
    if (std::any_of(remainder.begin(), remainder.end(), [](char16_t c) { return c != u'0'; })) {
        text += kRemainderSeparator;
        text += RowText(rows.bottom, cells);
    }
    return text;
}

history::ItemReport DrillItemReport(std::u16string_view question, std::u16string_view entered,
                                    history::ItemResult result, double seconds)
{
    history::ItemReport item;
    item.question = std::u16string(question);
    // A shown or given-up question records no answer of the child's.
    if (result != history::ItemResult::AnswerShown && result != history::ItemResult::GivenUp)
        item.answer = DrillResultText(question, entered);
    std::u16string expected;
    int currentCell = 0;
    DrillSettings scratch;
    // The worksheet itself is discarded. Only `expected`, filled from the question with no entered
    // places, is wanted, so that the right answer can be read through the same rows.
    BuildWorksheet(question, expected, {}, currentCell, scratch);
    item.rightAnswer = DrillResultText(question, expected);
    item.kind = history::ItemKind::Answer;
    item.result = result;
    item.seconds = seconds;
    return item;
}

}  // namespace quizorb
