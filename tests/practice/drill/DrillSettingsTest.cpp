/*
 * Tests that drill settings load from a settings file, fall back to the defaults when no file
 * exists, encode to a fixed 56-byte little-endian image, save by replacing the file's bytes whole,
 * and are repaired into their ranges. The image test pins every field's byte offset. The loading
 * tests show that a short file overwrites only the leading bytes of the default image, and that
 * bytes past the image are dropped. A write that fails through ReplaceFileBytes leaves the earlier
 * file unchanged. Repair is checked against a table of broken records and against 5000 random
 * records within the dialog's rules, which repair must leave as they are.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ScratchFolder.h"
#include "platform/Random.h"
#include "practice/board/SettingsFile.h"
#include "practice/drill/DrillSettings.h"

namespace quizorb {
namespace {

// Gives the value's bytes low byte first, the order the settings image uses for its integers: 25
// gives {25, 0, 0, 0}.
std::vector<unsigned char> Int32(std::int32_t value)
{
    // Converting to unsigned first keeps the shifts defined for negative values; -1 would give
    // four 0xFF bytes.
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<unsigned char>(bits & 0xFF), static_cast<unsigned char>((bits >> 8) & 0xFF),
            static_cast<unsigned char>((bits >> 16) & 0xFF), static_cast<unsigned char>((bits >> 24) & 0xFF)};
}

TEST(DrillSettings, NoFileGivesTheDefaults)
{
    testing::ScratchFolder folder;
    // The scratch folder starts empty, so this loads from a path where no file exists.
    const DrillSettings s = LoadDrillSettings(folder.File(kDrillSettingsFileName));
    // Comparing with a default record and then with literal values pins both what loading returns
    // and what the defaults are.
    EXPECT_EQ(s, DrillSettings{});
    EXPECT_EQ(s.questionCount, 10);
    EXPECT_EQ(s.addDigitsA, 4);
    EXPECT_EQ(s.addDigitsB, 4);
    EXPECT_EQ(s.subDigitsA, 3);
    EXPECT_EQ(s.subDigitsB, 3);
    EXPECT_EQ(s.mulDigitsA, 3);
    EXPECT_EQ(s.mulDigitsB, 1);
    EXPECT_EQ(s.divDigitsA, 3);
    EXPECT_EQ(s.divDigitsB, 2);
    EXPECT_EQ(s.multiAddSteps, 3);
    EXPECT_EQ(s.multiAddDigits, 4);
    EXPECT_EQ(s.randomDigits, 0);
    EXPECT_TRUE(s.useAddition && s.useSubtraction && s.useMultiplication && s.useDivision &&
                s.useMultiAddition);
}

TEST(DrillSettings, ImageHasEveryFieldAtItsOffset)
{
    DrillSettings s;
    // Four distinct bytes show the byte order: the image must begin 4, 3, 2, 1.
    s.questionCount = 0x01020304;
    // Flags are one byte each, in the order addition, subtraction, multiplication, division,
    // multiple addition. Turning off the first and the fourth gives 0, 1, 1, 0, 1.
    s.useAddition = 0;
    s.useDivision = 0;
    s.addDigitsA = 5;
    s.multiAddDigits = 7;
    s.randomDigits = 1;
    const auto image = EncodeDrillSettings(s);
    // The count sits at offset 0 and the flags at 4 to 8. Ten digit integers fill 12 to 51, and
    // random digits sit at 52. Zero padding at 9 to 11 and 53 to 55 makes 56 bytes.
    const unsigned char expected[kDrillSettingsSize] = {
        4, 3, 2, 1, 0, 1, 1, 0, 1, 0, 0, 0,  // count, five flags, padding
        5, 0, 0, 0, 4, 0, 0, 0,              // addition A, B
        3, 0, 0, 0, 3, 0, 0, 0,              // subtraction A, B
        3, 0, 0, 0, 1, 0, 0, 0,              // multiplication A, B
        3, 0, 0, 0, 2, 0, 0, 0,              // division A, B
        3, 0, 0, 0, 7, 0, 0, 0,              // multiple addition steps, digits
        1, 0, 0, 0};                         // random digits, padding
    EXPECT_EQ(std::vector<unsigned char>(image.begin(), image.end()),
              std::vector<unsigned char>(std::begin(expected), std::end(expected)));
    // Decoding the image must give the record back field for field.
    EXPECT_EQ(DecodeDrillSettings(std::vector<unsigned char>(image.begin(), image.end())), s);
}

TEST(DrillSettings, ShortFilesReplaceOnlyTheirLeadingBytesAndLongFilesAreCut)
{
    testing::ScratchFolder folder;
    const std::string path = folder.File(kDrillSettingsFileName);

    // Only the count's bytes are present, so every other field keeps its default.
    testing::WriteBytes(path, Int32(25));  // four bytes holding 25
    DrillSettings expected;
    expected.questionCount = 25;
    EXPECT_EQ(LoadDrillSettings(path), expected);

    std::vector<unsigned char> bytes = Int32(30);  // count, then addition off and subtraction off
    bytes.insert(bytes.end(), {0, 0});
    testing::WriteBytes(path, bytes);
    // Six bytes cover the count and the first two flags; the rest of the expected record is the
    // defaults again.
    expected = DrillSettings{};
    expected.questionCount = 30;
    expected.useAddition = 0;
    expected.useSubtraction = 0;
    EXPECT_EQ(LoadDrillSettings(path), expected);

    DrillSettings saved;
    saved.questionCount = 42;
    saved.divDigitsA = 5;
    saved.randomDigits = 1;
    const auto image = EncodeDrillSettings(saved);
    bytes.assign(image.begin(), image.end());
    bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF});  // bytes after the 56th are ignored
    testing::WriteBytes(path, bytes);
    // The 0xFF tail would change the first field it reached, so equality shows that no field took
    // bytes past the image.
    EXPECT_EQ(LoadDrillSettings(path), saved);
}

TEST(DrillSettings, SaveWritesExactlyTheImageAndLoadsBackUnchanged)
{
    testing::ScratchFolder folder;
    const std::string path = folder.File(kDrillSettingsFileName);
    testing::WriteBytes(path, std::vector<unsigned char>(200, 0xAA));  // an older, longer file
    DrillSettings s;
    s.questionCount = 100;
    s.useMultiAddition = 0;
    s.mulDigitsA = 7;
    s.mulDigitsB = 3;
    ASSERT_TRUE(SaveDrillSettings(s, path));
    const auto image = EncodeDrillSettings(s);
    // Reading back exactly the 56-byte image shows that saving truncates the file; overwriting
    // only its front would leave 144 bytes of 0xAA behind.
    EXPECT_EQ(testing::ReadAll(path), std::vector<unsigned char>(image.begin(), image.end()));
    EXPECT_EQ(LoadDrillSettings(path), s);
}

TEST(DrillSettings, ASaveThatFailsLeavesTheSavedSettings)
{
    testing::ScratchFolder folder;
    const std::string path = folder.File(kDrillSettingsFileName);
    DrillSettings first;
    first.questionCount = 33;
    ASSERT_TRUE(SaveDrillSettings(first, path));
    const std::vector<unsigned char> before = testing::ReadAll(path);

    const auto image = EncodeDrillSettings(DrillSettings{});
    // The writer puts 10 bytes into the stream and then reports failure, so ReplaceFileBytes sees
    // a write cut short partway.
    const ByteWriter diskFullAfterTenBytes = [](std::ostream& out, const unsigned char* data, std::size_t) {
        out.write(reinterpret_cast<const char*>(data), 10);
        return false;
    };
    EXPECT_FALSE(ReplaceFileBytes(path, std::vector<unsigned char>(image.begin(), image.end()),
                                  diskFullAfterTenBytes));
    // The file still holds the first save byte for byte, so a failed write leaves neither a
    // partial image nor an emptied file.
    EXPECT_EQ(testing::ReadAll(path), before);
    EXPECT_EQ(LoadDrillSettings(path).questionCount, 33);

    // A folder where the file should be: nothing can be written, nothing is reported.
    const std::string blocked = folder.File("blocked");
    // A directory at the file's own path makes the save impossible, and the call must return
    // false.
    std::filesystem::create_directories(blocked + "/" + kDrillSettingsFileName);
    EXPECT_FALSE(SaveDrillSettings(first, blocked + "/" + kDrillSettingsFileName));
}

// Each broken record and the record it is repaired into.
TEST(DrillSettings, RepairBringsEveryFieldIntoItsRangeAndInvariants)
{
    using Edit = std::function<void(DrillSettings&)>;
    // Each case names a broken edit and the edit that gives the expected repair; each edit is
    // applied to its own default record.
    const struct {
        const char* what;
        Edit broken;
        Edit repaired;
    } cases[] = {
        {"question count 0", [](auto& s) { s.questionCount = 0; }, [](auto& s) { s.questionCount = 1; }},
        {"question count huge", [](auto& s) { s.questionCount = 1 << 30; },
         [](auto& s) { s.questionCount = 100; }},
        {"question count negative", [](auto& s) { s.questionCount = -5; },
         [](auto& s) { s.questionCount = 1; }},
        {"digits 0", [](auto& s) { s.addDigitsA = 0; }, [](auto& s) { s.addDigitsA = 1; }},
        {"digits huge", [](auto& s) { s.multiAddDigits = 77; }, [](auto& s) { s.multiAddDigits = 9; }},
        {"steps below three", [](auto& s) { s.multiAddSteps = 1; }, [](auto& s) { s.multiAddSteps = 3; }},
        {"steps above nine", [](auto& s) { s.multiAddSteps = 12; }, [](auto& s) { s.multiAddSteps = 9; }},
        {"multiplier of nine digits", [](auto& s) { s.mulDigitsB = 9; },
         [](auto& s) {
             // Five is the largest multiplier length for which A is at least B and A plus B is at
             // most ten.
             s.mulDigitsA = 5;  // B is cut to 5, then A is raised to B
             s.mulDigitsB = 5;
         }},
        {"dividend of nine digits", [](auto& s) { s.divDigitsA = 9; }, [](auto& s) { s.divDigitsA = 5; }},
        {"first addend longer", [](auto& s) { s.addDigitsA = 9, s.addDigitsB = 1; },
         [](auto& s) { s.addDigitsA = 9, s.addDigitsB = 9; }},
        {"subtrahend longer", [](auto& s) { s.subDigitsA = 2, s.subDigitsB = 6; },
         [](auto& s) { s.subDigitsA = 6, s.subDigitsB = 6; }},
        {"divisor longer", [](auto& s) { s.divDigitsA = 1, s.divDigitsB = 4; },
         [](auto& s) { s.divDigitsA = 4, s.divDigitsB = 4; }},
        {"multiplier longer", [](auto& s) { s.mulDigitsA = 2, s.mulDigitsB = 4; },
         [](auto& s) { s.mulDigitsA = 4, s.mulDigitsB = 4; }},
        {"product of fourteen digits", [](auto& s) { s.mulDigitsA = 9, s.mulDigitsB = 5; },
         [](auto& s) { s.mulDigitsA = 9, s.mulDigitsB = 1; }},
        {"product of eleven digits", [](auto& s) { s.mulDigitsA = 6, s.mulDigitsB = 5; },
         [](auto& s) { s.mulDigitsA = 6, s.mulDigitsB = 4; }},
        {"no kind enabled",
         [](auto& s) {
             // Chained assignment turns all five kinds off; the repaired record is the default
             // one, with every kind on.
             s.useAddition = s.useSubtraction = s.useMultiplication = s.useDivision = s.useMultiAddition = 0;
         },
         [](auto&) {}},
        {"flag bytes other than 1", [](auto& s) { s.useDivision = 7, s.randomDigits = 255; },
         [](auto& s) { s.useDivision = 1, s.randomDigits = 1; }},
    };
    // The cases pin these ranges: count 1 to 100 (1 << 30 becomes 100, -5 becomes 1), digits 1 to
    // 9, steps 3 to 9, dividend at most 5 digits. The longer side wins for addition's second
    // addend, the minuend, the dividend and the first factor. Multiplication lengths sum to at
    // most ten, so 9 and 5 become 9 and 1.
    for (const auto& c : cases) {
        DrillSettings broken;
        c.broken(broken);
        DrillSettings expected;
        c.repaired(expected);
        // Repair returns true when it changed something; the repeat call below must then return
        // false, so a second repair changes nothing.
        EXPECT_TRUE(RepairDrillSettings(broken)) << c.what;
        EXPECT_EQ(broken, expected) << c.what;
        EXPECT_FALSE(RepairDrillSettings(broken)) << c.what << ": a repaired record is sound";
    }
}

// Every record the dialog can produce (and so every file the program writes)
// is left as it is.
TEST(DrillSettings, RecordsWithinTheDialogsRulesAreNotRepaired)
{
    // A fixed seed makes the 5000 records the same on every run.
    SeedRandom(2024);
    for (int i = 0; i < 5000; ++i) {
        DrillSettings s;
        // Each field is drawn inside the rules the repair table enforces, so none of these records
        // may be changed.
        s.questionCount = 1 + Rand() % 100;
        s.useAddition = static_cast<std::uint8_t>(Rand() % 2);
        s.useSubtraction = static_cast<std::uint8_t>(Rand() % 2);
        s.useMultiplication = static_cast<std::uint8_t>(Rand() % 2);
        s.useDivision = static_cast<std::uint8_t>(Rand() % 2);
        // Multiple addition is forced on when the other four kinds are off, since a record with no
        // kind enabled would be repaired.
        s.useMultiAddition = static_cast<std::uint8_t>(
            s.useAddition || s.useSubtraction || s.useMultiplication || s.useDivision ? Rand() % 2 : 1);
        s.addDigitsB = 1 + Rand() % 9;
        // The first addend is drawn no longer than the second, which matches the addition rule.
        s.addDigitsA = 1 + Rand() % s.addDigitsB;
        s.subDigitsA = 1 + Rand() % 9;
        s.subDigitsB = 1 + Rand() % s.subDigitsA;
        s.mulDigitsA = 1 + Rand() % 9;
        // The multiplier has at most min(A, 10 - A) digits: A = 7 allows 1 to 3, keeping B at most
        // A and the sum at most ten.
        s.mulDigitsB = 1 + Rand() % std::min(s.mulDigitsA, 10 - s.mulDigitsA);
        s.divDigitsA = 1 + Rand() % 5;
        s.divDigitsB = 1 + Rand() % s.divDigitsA;
        s.multiAddSteps = 3 + Rand() % 7;
        s.multiAddDigits = 1 + Rand() % 9;
        s.randomDigits = static_cast<std::uint8_t>(Rand() % 2);
        DrillSettings copy = s;
        // ASSERT stops at the first record that repair changes, and i identifies that record.
        ASSERT_FALSE(RepairDrillSettings(copy)) << i;
        ASSERT_EQ(copy, s);
    }
}

}  // namespace
}  // namespace quizorb
