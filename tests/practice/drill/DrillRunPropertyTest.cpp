// Arbitrary bytes as "prac2.cfg": whatever the file holds, a whole run of
// generated questions lays out on the board, with the right answers, and
// never hangs or reads outside its strings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestionText.h"
#include "ScratchFolder.h"
#include "expr/ExprEvaluator.h"
#include "platform/Random.h"
#include "practice/drill/DrillGenerator.h"
#include "practice/drill/DrillSettings.h"
#include "practice/drill/Worksheet.h"

namespace quizorb {
namespace {

// A byte pattern of a random length, mixing plain noise with values that sit
// at and beyond the edges of the fields.
std::vector<unsigned char> ArbitraryFile(std::uint32_t seed)
{
    SeedRandom(seed);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(Rand() % 80));
    const unsigned char edges[] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 100, 101, 127, 128, 254, 255};
    for (unsigned char& byte : bytes) {
        byte = Rand() % 3 == 0 ? static_cast<unsigned char>(Rand() % 256) : edges[Rand() % std::size(edges)];
    }
    // Now and then the high bytes of the fields are zero, so that moderate
    // values outside the ranges come up often.
    if (Rand() % 2) {
        for (std::size_t i = 1; i < bytes.size(); ++i) {
            if (i % 4 != 0) bytes[i] = 0;
        }
    }
    return bytes;
}

// The answer rows of a worksheet, top to bottom, each as its digits.
std::vector<std::u16string> AnswerRows(const Worksheet& sheet)
{
    std::vector<std::u16string> rows;
    int lastTop = -1;
    for (const WorksheetCell& cell : sheet.cells) {
        if (!IsAnswerCell(cell)) continue;
        if (cell.top != lastTop) rows.emplace_back();
        rows.back() += cell.ch;
        lastTop = cell.top;
    }
    return rows;
}

std::u16string Text(long long value)
{
    const std::string text = std::to_string(value);
    return std::u16string(text.begin(), text.end());
}

void CheckRun(const std::vector<unsigned char>& file, std::uint32_t seed)
{
    testing::ScratchFolder folder;
    const std::string path = folder.File(kDrillSettingsFileName);
    testing::WriteBytes(path, file);
    DrillSettings settings = LoadDrillSettings(path);
    ASSERT_GE(settings.questionCount, 1);
    ASSERT_LE(settings.questionCount, 100);

    SeedRandom(seed);
    std::vector<std::u16string> questions;
    for (int i = 0; i < settings.questionCount; ++i) questions.push_back(GenerateQuestion(settings));

    int current = 0;
    for (const std::u16string& question : questions) {
        const std::string name(question.begin(), question.end());
        std::u16string expected = EmptyCellString();
        const Worksheet sheet = BuildWorksheet(question, expected, EmptyCellString(), current, settings);
        ASSERT_FALSE(sheet.cells.empty()) << name;
        ASSERT_LT(sheet.cells.size(), static_cast<std::size_t>(kWorksheetCapacity)) << name;
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(kWorksheetCapacity));
        for (const WorksheetCell& cell : sheet.cells) {
            ASSERT_GE(cell.left, kBoardLeft) << name;
            ASSERT_GE(cell.top, kBoardTop) << name;
            ASSERT_LE(cell.right, kBoardRight) << name;
            ASSERT_LE(cell.bottom, kBoardBottom) << name;
        }
        ASSERT_GE(current, 0);
        ASSERT_LT(current, static_cast<int>(sheet.cells.size()));
        ASSERT_TRUE(IsAnswerCell(sheet.cells[static_cast<std::size_t>(current)])) << name;

        // The answer rows hold the right arithmetic.
        const testing::ParsedQuestion parsed = testing::ParseQuestion(question);
        ASSERT_TRUE(parsed.wellFormed) << name;
        const std::vector<std::u16string> rows = AnswerRows(sheet);
        const long long a = testing::NumberOf(parsed.operands[0]);
        const long long b = testing::NumberOf(parsed.operands.back());
        switch (parsed.sign) {
            case u'+': {
                long long sum = 0;
                for (const auto& op : parsed.operands) sum += testing::NumberOf(op);
                ASSERT_EQ(rows.back(), Text(sum)) << name;
                break;
            }
            case u'-':
                ASSERT_EQ(rows.back(), Text(a - b)) << name;
                break;
            case u'\u00D7':
                ASSERT_EQ(rows.back(), Text(a * b)) << name;
                break;
            default:
                ASSERT_EQ(parsed.sign, kDivideSign) << name;
                ASSERT_EQ(rows.front(), Text(a / b)) << name;
                ASSERT_EQ(rows.back(), Text(a % b)) << name;
                break;
        }
    }
    // After a run the record still keeps the dialog's rules, so the file
    // written at the end loads unchanged.
    DrillSettings copy = settings;
    ASSERT_FALSE(RepairDrillSettings(copy));
    ASSERT_TRUE(SaveDrillSettings(settings, path));
    ASSERT_EQ(LoadDrillSettings(path), settings);
}

TEST(DrillRunProperty, ArbitrarySettingsFilesGiveWholeRunsOnTheBoard)
{
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        CheckRun(ArbitraryFile(seed), seed * 2654435761u);
        if (HasFatalFailure()) {
            ADD_FAILURE() << "file seed " << seed;
            return;
        }
    }
}

// The largest layouts of every kind, in random-digit mode and at the edges.
TEST(DrillRunProperty, LargestLayoutsStayOnTheBoard)
{
    const std::vector<std::vector<unsigned char>> files = {
        {100, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0,
         9,   0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0},
        {100, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
         5,   0, 0, 0, 5, 0, 0, 0, 5, 0, 0, 0, 5, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0},
        {100, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0,
         9,   0, 0, 0, 5, 0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0},
    };
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        for (const auto& file : files) {
            CheckRun(file, seed);
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
}  // namespace quizorb
