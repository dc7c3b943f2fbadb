/*
 * Tests the 36-byte exercise settings file: loading a missing, short, overlong or corrupt file;
 * saving the exact byte image; and the Repair step that brings loaded values into range.
 * kDefaultImage is the image of the default record. Each test copies it, patches bytes at fixed
 * offsets, writes it into a per-test scratch folder and loads it back. A failing save must leave
 * the earlier file untouched and leave no temporary file behind. A random sweep then feeds
 * arbitrary byte images through LoadExerciseSettings and into GenerateExpressionQuestion, showing
 * that any file yields settings the generator accepts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../board/ScratchFolder.h"
#include "platform/Random.h"
#include "practice/exercise/ExerciseSettings.h"
#include "practice/exercise/ExpressionGenerator.h"

namespace quizorb {
namespace {

namespace fs = std::filesystem;
using testing::ReadAll;

void WriteAll(const std::string& file, const std::vector<std::uint8_t>& bytes)
{
    testing::WriteBytes(file, bytes);
}

// The file image of the defaults, byte by byte.
const std::vector<std::uint8_t> kDefaultImage = {
    0,  0, 0, 0, 0, 0, 0, 0,  // reserved0, reserved4, padding
    10, 0, 0, 0,              // questionCount
    3,  0, 0, 0,              // stepCount
    1,  0, 0, 0,              // integerDigits
    0,  0, 0, 0,              // decimalDigits
    1,  0, 0, 0,              // bracketLevel
    0,  1, 1, 1, 1, 1,        // reserved28, useAdd, useSub, useMul, useDiv, noEquation
    0,  0,                    // padding
};

// Each test gets its own scratch folder. folder_ must stay declared before file_, because file_'s
// initializer uses it; the file itself exists only once a test writes it.
class ExerciseSettingsFile : public ::testing::Test {
protected:
    testing::ScratchFolder folder_;
    const std::string file_ = folder_.File(kExerciseSettingsFileName);
};

TEST_F(ExerciseSettingsFile, MissingFileGivesTheDefaults)
{
    const ExerciseSettings settings = LoadExerciseSettings(file_);
    // A missing file falls back to the defaults without error.
    EXPECT_EQ(settings, ExerciseSettings{});
    EXPECT_EQ(settings.questionCount, 10);
    EXPECT_EQ(settings.stepCount, 3);
    EXPECT_EQ(settings.integerDigits, 1);
    EXPECT_EQ(settings.decimalDigits, 0);
    EXPECT_EQ(settings.bracketLevel, 1);
    EXPECT_TRUE(settings.useAdd && settings.useSub && settings.useMul && settings.useDiv);
    EXPECT_FALSE(settings.EquationMode());
}

TEST_F(ExerciseSettingsFile, SaveWritesTheExactImageAndLoadReadsItBack)
{
    ASSERT_TRUE(SaveExerciseSettings(ExerciseSettings{}, file_));
    // Save writes exactly the 36 bytes of kDefaultImage.
    EXPECT_EQ(ReadAll(file_), kDefaultImage);

    ExerciseSettings changed;
    changed.questionCount = 100;
    changed.stepCount = 57;
    changed.integerDigits = 8;
    changed.decimalDigits = 8;
    changed.bracketLevel = 0;
    changed.useAdd = 0;
    changed.useDiv = 0;
    changed.noEquation = 0;
    ASSERT_TRUE(SaveExerciseSettings(changed, file_));
    const std::vector<std::uint8_t> image = ReadAll(file_);
    ASSERT_EQ(image.size(), kExerciseSettingsSize);
    // The int32 fields are little-endian, so 100 at offset 8 and 57 at offset 12 sit in their low
    // byte; offset 33 is the noEquation byte, here 0.
    EXPECT_EQ(image[8], 100);
    EXPECT_EQ(image[12], 57);
    EXPECT_EQ(image[33], 0);
    EXPECT_EQ(LoadExerciseSettings(file_), changed);
    // Only the settings file remains in the folder, so the temporary file used while saving is
    // gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()), 1)
        << "no temporary file stays behind";
}

TEST_F(ExerciseSettingsFile, ShortFileReplacesOnlyTheBytesItHolds)
{
    // 12 bytes: reserved bytes, then a question count of 25; the step count's
    // place is not reached.
    WriteAll(file_, {9, 9, 9, 9, 7, 0, 0, 0, 25, 0, 0, 0});
    ExerciseSettings expected;
    expected.questionCount = 25;
    EXPECT_EQ(LoadExerciseSettings(file_), expected);

    // 16 bytes change the question count and the step count.
    WriteAll(file_, {0, 0, 0, 0, 0, 0, 0, 0, 25, 0, 0, 0, 40, 0, 0, 0});
    // Fields the file reaches override the defaults; the rest keep them.
    expected.stepCount = 40;
    EXPECT_EQ(LoadExerciseSettings(file_), expected);
}

TEST_F(ExerciseSettingsFile, BytesAfterTheThirtySixthAreIgnored)
{
    std::vector<std::uint8_t> image = kDefaultImage;
    // Offset 16 is integerDigits; the six extra bytes after offset 35 must change nothing.
    image[16] = 4;
    image.insert(image.end(), {5, 5, 5, 5, 5, 5});
    WriteAll(file_, image);
    ExerciseSettings expected;
    expected.integerDigits = 4;
    EXPECT_EQ(LoadExerciseSettings(file_), expected);
}

TEST_F(ExerciseSettingsFile, EquationModeIsOnExactlyWhenByte33IsZero)
{
    // Any nonzero byte means no equation mode; only 0 turns it on.
    for (const int byte : {0, 1, 2, 255}) {
        std::vector<std::uint8_t> image = kDefaultImage;
        image[33] = static_cast<std::uint8_t>(byte);
        WriteAll(file_, image);
        EXPECT_EQ(LoadExerciseSettings(file_).EquationMode(), byte == 0) << "byte " << byte;
    }
}

TEST_F(ExerciseSettingsFile, ReservedBytesAreWrittenAsZero)
{
    std::vector<std::uint8_t> image = kDefaultImage;
    // Reserved and padding bytes (offsets 0, 4, 6, 28 and 35) set to 0x5a must be written back as
    // zero.
    image[0] = image[4] = image[6] = image[28] = image[35] = 0x5a;
    WriteAll(file_, image);
    ASSERT_TRUE(SaveExerciseSettings(LoadExerciseSettings(file_), file_));
    EXPECT_EQ(ReadAll(file_), kDefaultImage);
}

TEST_F(ExerciseSettingsFile, FailedSaveKeepsTheOldFile)
{
    ASSERT_TRUE(SaveExerciseSettings(ExerciseSettings{}, file_));
    // A directory where the temporary file would go makes the write fail.
    fs::create_directory(file_ + ".new");
    ExerciseSettings changed;
    changed.questionCount = 55;
    EXPECT_FALSE(SaveExerciseSettings(changed, file_));
    // After the failed save the earlier file is intact byte for byte.
    EXPECT_EQ(ReadAll(file_), kDefaultImage);

    // A path inside a folder that does not exist also makes the save fail.
    EXPECT_FALSE(SaveExerciseSettings(changed, folder_.File("missing-folder/prac4.cfg")));
}

// Each kind of value outside what the program writes is brought back into
// range right after loading.
TEST_F(ExerciseSettingsFile, BrokenValuesAreRepairedAfterLoading)
{
    // Each case stores a value at an offset, either as a little-endian int32 or as one byte, and
    // names what Repair must turn it into; e.g. 101 at offset 8 becomes 100.
    struct Case {
        const char* what;
        std::size_t offset;
        std::int32_t stored;  // as int32 at offset (4 bytes) or as one byte
        bool wholeWord;
        std::function<bool(const ExerciseSettings&)> repaired;
    };
    const Case cases[] = {
        {"question count 0", 8, 0, true, [](const ExerciseSettings& s) { return s.questionCount == 1; }},
        {"question count 101", 8, 101, true,
         [](const ExerciseSettings& s) { return s.questionCount == 100; }},
        {"negative question count", 8, -5, true,
         [](const ExerciseSettings& s) { return s.questionCount == 1; }},
        {"step count 0", 12, 0, true, [](const ExerciseSettings& s) { return s.stepCount == 1; }},
        {"huge step count", 12, 2000000000, true,
         [](const ExerciseSettings& s) { return s.stepCount == 100; }},
        {"integer digits 0", 16, 0, true, [](const ExerciseSettings& s) { return s.integerDigits == 1; }},
        {"integer digits 9", 16, 9, true, [](const ExerciseSettings& s) { return s.integerDigits == 8; }},
        {"negative decimal digits", 20, -1, true,
         [](const ExerciseSettings& s) { return s.decimalDigits == 0; }},
        {"decimal digits 9", 20, 9, true, [](const ExerciseSettings& s) { return s.decimalDigits == 8; }},
        {"negative brackets level", 24, -3, true,
         [](const ExerciseSettings& s) { return s.bracketLevel == 0; }},
        {"brackets level 6", 24, 6, true, [](const ExerciseSettings& s) { return s.bracketLevel == 5; }},
        {"flag byte 7", 30, 7, false, [](const ExerciseSettings& s) { return s.useSub == 1; }},
        {"equation flag byte 200", 33, 200, false,
         [](const ExerciseSettings& s) { return s.noEquation == 1; }},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> image = kDefaultImage;
        // The cast keeps the two's complement bits, so -5 is written as the bytes FB FF FF FF.
        const auto bits = static_cast<std::uint32_t>(c.stored);
        for (std::size_t i = 0; i < (c.wholeWord ? 4u : 1u); ++i) {
            image[c.offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
        }
        WriteAll(file_, image);
        const ExerciseSettings loaded = LoadExerciseSettings(file_);
        EXPECT_TRUE(c.repaired(loaded)) << c.what;
        // Running Repair again changes nothing, so loading already left every field in range.
        ExerciseSettings again = loaded;
        again.Repair();
        EXPECT_EQ(again, loaded) << c.what << ": repaired settings are in range";
    }

    // No operator enabled: all four come back.
    std::vector<std::uint8_t> image = kDefaultImage;
    // Offsets 29 to 32 are the four operator flags; with all of them cleared, all four come back
    // on, which equals the defaults.
    image[29] = image[30] = image[31] = image[32] = 0;
    WriteAll(file_, image);
    EXPECT_EQ(LoadExerciseSettings(file_), ExerciseSettings{});
}

// Whatever bytes the file holds, the loaded settings are in range and the
// generator makes questions from them.
TEST_F(ExerciseSettingsFile, AnyFileGivesSettingsTheGeneratorAccepts)
{
    std::mt19937 bytes(4);
    for (int i = 0; i < 300; ++i) {
        // Lengths 0 to 40 cover empty, short, exact and overlong files. Forcing about a quarter of
        // the bytes to zero makes zero values and cleared flags common.
        std::vector<std::uint8_t> image(bytes() % 41);
        for (std::uint8_t& byte : image) byte = static_cast<std::uint8_t>(bytes() % 4 == 0 ? 0 : bytes());
        WriteAll(file_, image);
        const ExerciseSettings loaded = LoadExerciseSettings(file_);
        ExerciseSettings repaired = loaded;
        repaired.Repair();
        // ASSERT stops the sweep at the first bad case, which the message names by index.
        ASSERT_EQ(repaired, loaded) << "case " << i;
        ASSERT_TRUE(loaded.AnyOperator());
        // Seeding by case index makes each generated question reproducible.
        SeedRandom(static_cast<std::uint32_t>(i));
        const ExpressionQuestion q = GenerateExpressionQuestion(loaded);
        EXPECT_NE(q.question.find(u'='), std::u16string::npos);
        EXPECT_FALSE(q.answer.empty());
    }
}

TEST(ExerciseSettings, RepairLeavesSettingsThatTheProgramWritesUnchanged)
{
    // Every field sits at an edge the dialog allows, with one operator and equation mode on;
    // Repair must keep all of them.
    ExerciseSettings edges;
    edges.questionCount = 1;
    edges.stepCount = 100;
    edges.integerDigits = 8;
    edges.decimalDigits = 0;
    edges.bracketLevel = 5;
    edges.useAdd = edges.useSub = edges.useMul = 0;
    edges.noEquation = 0;
    ExerciseSettings repaired = edges;
    repaired.Repair();
    EXPECT_EQ(repaired, edges);
}

}  // namespace
}  // namespace quizorb
