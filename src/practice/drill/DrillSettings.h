// The column drill's settings record and its file "prac2.cfg".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quizorb {

// How many questions a run holds, which kinds of question may come and how
// many digits their operands have. While randomDigits is set the digit
// fields are working storage: the generator and the worksheet write the
// counts of the question at hand into them.
struct DrillSettings {
    std::int32_t questionCount = 10;
    std::uint8_t useAddition = 1;
    std::uint8_t useSubtraction = 1;
    std::uint8_t useMultiplication = 1;
    std::uint8_t useDivision = 1;
    std::uint8_t useMultiAddition = 1;  // three to nine addends
    std::int32_t addDigitsA = 4;
    std::int32_t addDigitsB = 4;
    std::int32_t subDigitsA = 3;
    std::int32_t subDigitsB = 3;
    std::int32_t mulDigitsA = 3;
    std::int32_t mulDigitsB = 1;
    std::int32_t divDigitsA = 3;
    std::int32_t divDigitsB = 2;
    std::int32_t multiAddSteps = 3;
    std::int32_t multiAddDigits = 4;
    std::uint8_t randomDigits = 0;

    bool operator==(const DrillSettings&) const = default;
};

// The file name, in the working directory.
inline constexpr char kDrillSettingsFileName[] = "prac2.cfg";

// Size of the record's little-endian byte image, which is also the file.
inline constexpr std::size_t kDrillSettingsSize = 56;

// Ranges the settings dialog keeps.
inline constexpr int kMinQuestionCount = 1;
inline constexpr int kMaxQuestionCount = 100;
inline constexpr int kMaxOperandDigits = 9;  // addition, subtraction, multiplicand, multiple addition
inline constexpr int kMaxMultiplierDigits = 5;
inline constexpr int kMaxDivisionDigits = 5;  // dividend and divisor
inline constexpr int kMinMultiAddSteps = 3;
inline constexpr int kMaxMultiAddSteps = 9;
// The two factors of a multiplication have at most this many digits together.
inline constexpr int kMaxProductDigits = 10;

// The byte image: fields at their offsets, little-endian, padding written
// as 0.
std::array<unsigned char, kDrillSettingsSize> EncodeDrillSettings(const DrillSettings& settings);
// The defaults with the leading bytes replaced by `bytes` (at most the first
// 56 are used). A flag byte that is not 0 reads as set.
DrillSettings DecodeDrillSettings(const std::vector<unsigned char>& bytes);

// Brings every field into the dialog's ranges and invariants: question count
// 1..100, digit counts in their ranges, first addend never longer than the
// second, minuend and dividend never shorter than subtrahend and divisor,
// multiplicand never shorter than the multiplier and both together at most
// ten digits, flags 0 or 1 and at least one kind of question enabled (all
// five when none is). Returns whether anything changed; a record that the
// program wrote itself is already sound and stays as it is.
bool RepairDrillSettings(DrillSettings& settings);

// Defaults, overlaid by the leading bytes of the file at `path` when it can
// be read, then repaired. Never reports anything.
DrillSettings LoadDrillSettings(const std::string& path = kDrillSettingsFileName);
// Writes the 56 bytes, replacing the file only once they are complete.
// Returns whether the file now holds them.
bool SaveDrillSettings(const DrillSettings& settings, const std::string& path = kDrillSettingsFileName);

}  // namespace quizorb
