#include <gtest/gtest.h>

#include <string>

#include "platform/Random.h"
#include "practice/exercise/ExerciseBoard.h"
#include "practice/exercise/ExpressionGenerator.h"

namespace quizorb {
namespace {

std::u16string Repeat(std::u16string_view piece, int times)
{
    std::u16string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

bool IsNumberChar(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

TEST(ExerciseBoard, TextShowsOperatorsPlainAndTheBlankTwoWiderThanTheIntegerDigits)
{
    EXPECT_EQ(ExerciseBoardText(u"86 ÷ ? + 32 = 13 + 2 × 31 ", 2), u"86 / ____ + 32 = 13 + 2 * 31 ");
    EXPECT_EQ(ExerciseBoardText(u"1 + 2 = ? ", 1), u"1 + 2 = ___ ");
    EXPECT_EQ(ExerciseBoardText(u"? = 5 ", 8), u"__________ = 5 ");
}

// Font, cell width, line height and characters per line by the length of
// the text after the blank is put in; the first line centres the text
// roughly in the 300 pixels under the header, and moves up when the last
// line would end below them.
TEST(ExerciseBoard, FontAndCellsFollowTheLengthOfTheText)
{
    const struct {
        int length;  // of the board text
        int points, cellWidth, lineHeight, perLine, firstLine;
    } cases[] = {
        {12, 22, 15, 32, 48, 4},     // (9 - 0) / 2
        {379, 22, 15, 32, 48, 1},    // (9 - 7) / 2
        {380, 16, 12, 25, 60, 3},    // (12 - 6) / 2
        {659, 16, 12, 25, 60, 1},    // (12 - 10) / 2
        {660, 13, 10, 20, 72, 3},    // (15 - 9) / 2
        {1080, 13, 10, 20, 72, 0},   // (15 - 15) / 2, and 15 lines fit
        {1152, 13, 10, 20, 72, -1},  // (15 - 16) / 2 is 0, but 16 lines need one more above
        {1224, 13, 10, 20, 72, -2},  // 17 lines
    };
    for (const auto& c : cases) {
        // "1 + " pieces, then the blank of 3 and its space (4 characters).
        const int pieces = (c.length - 4) / 4;
        std::u16string question = Repeat(u"1 + ", pieces) + u"? ";
        question.insert(0, static_cast<std::size_t>(c.length - 4 - 4 * pieces), u' ');
        ASSERT_EQ(static_cast<int>(ExerciseBoardText(question, 1).size()), c.length);
        const ExerciseBoardLayout layout = LayOutExerciseBoard(question, 1);
        EXPECT_EQ(layout.fontPoints, c.points) << c.length;
        EXPECT_EQ(layout.cellWidth, c.cellWidth) << c.length;
        EXPECT_EQ(layout.lineHeight, c.lineHeight) << c.length;
        EXPECT_EQ(layout.charsPerLine, c.perLine) << c.length;
        EXPECT_EQ(layout.firstLine, c.firstLine) << c.length;
    }
}

TEST(ExerciseBoard, ShortQuestionIsOneCentredLineWithItsBlank)
{
    // "7 - 2 = ___ " is 12 characters: Z = (48 - 12) / 2 = 18, first line 4.
    const ExerciseBoardLayout layout = LayOutExerciseBoard(u"7 - 2 = ? ", 1);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(layout.lines[0], u"7 - 2 = ___ ");
    ASSERT_EQ(layout.characters.size(), 12u);
    const int top = 300 + 32 * 4;
    EXPECT_EQ(layout.characters[0].cell, (BoardRect{45 + 15 * 18, top, 45 + 15 * 19, top + 32}));
    EXPECT_EQ(layout.characters[2].ch, u'-');
    ASSERT_TRUE(layout.hasBlank);
    EXPECT_EQ(layout.blank, (BoardRect{45 + 15 * 26, top, 45 + 15 * 29, top + 32}));
}

// Cutting after J characters would split a number or the blank: the line
// ends before it instead.
TEST(ExerciseBoard, LinesNeverSplitANumberOrTheBlank)
{
    // 46 characters, then a number across the cut at 48.
    const std::u16string numberAcross = Repeat(u"1 + ", 11) + u"1 12345 + 6 = ? ";
    ExerciseBoardLayout layout = LayOutExerciseBoard(numberAcross, 5);
    ASSERT_GE(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0], Repeat(u"1 + ", 11) + u"1 ");
    EXPECT_EQ(layout.lines[1].substr(0, 5), u"12345");

    // The blank across the cut.
    const std::u16string blankAcross = Repeat(u"1 + ", 11) + u"1 ? + 6 ";
    layout = LayOutExerciseBoard(blankAcross, 3);
    ASSERT_GE(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0], Repeat(u"1 + ", 11) + u"1 ");
    EXPECT_EQ(layout.lines[1].substr(0, 5), u"_____");
    ASSERT_TRUE(layout.hasBlank);
    EXPECT_EQ(layout.blank.top, layout.characters[layout.lines[0].size()].cell.top);
    EXPECT_EQ(layout.blank.right - layout.blank.left, 5 * 15);

    // A cut just before a space splits nothing.
    const std::u16string cutAtSpace = Repeat(u"12 + ", 10);
    layout = LayOutExerciseBoard(cutAtSpace, 2);
    EXPECT_EQ(layout.lines[0].size(), 48u);
}

// Generated questions of every size: lines put together give the text back,
// no line boundary falls inside a number or the blank, and the last line
// ends on the board.
TEST(ExerciseBoard, GeneratedQuestionsAreCutOnlyBetweenTokens)
{
    ExerciseSettings settings;
    settings.bracketLevel = 5;
    SeedRandom(77);
    for (int i = 0; i < 300; ++i) {
        settings.stepCount = 1 + i % 100;
        settings.integerDigits = 1 + i % 8;
        settings.decimalDigits = i % 9;
        settings.noEquation = static_cast<std::uint8_t>(i % 2);
        const ExpressionQuestion q = GenerateExpressionQuestion(settings);
        const ExerciseBoardLayout layout = LayOutExerciseBoard(q.question, settings.integerDigits);
        std::u16string joined;
        for (std::size_t line = 0; line < layout.lines.size(); ++line) {
            const std::u16string& text = layout.lines[line];
            ASSERT_LE(text.size(), static_cast<std::size_t>(layout.charsPerLine));
            if (line > 0) {
                const char16_t before = joined.back();
                const char16_t after = text.front();
                EXPECT_FALSE(IsNumberChar(before) && IsNumberChar(after)) << "line " << line;
                EXPECT_FALSE(before == u'_' && after == u'_') << "line " << line;
            }
            joined += text;
        }
        EXPECT_EQ(joined, ExerciseBoardText(q.question, settings.integerDigits));
        EXPECT_LE(layout.characters.back().cell.bottom, kBoardTextTop + kBoardTextHeight)
            << "the text ends on the board";
        EXPECT_TRUE(layout.hasBlank);
        EXPECT_EQ(layout.blank.right - layout.blank.left, (settings.integerDigits + 2) * layout.cellWidth);
    }
}

}  // namespace
}  // namespace quizorb
