/*
 * Converts the exercise settings record to and from its fixed little-endian byte image, and moves
 * that image between the record and the settings file. Loading lays the file's leading bytes over
 * the defaults' image, then calls Repair, so a short or damaged file still ends as an in-range
 * record. Saving encodes the record as it stands and hands the whole image to ReplaceFileBytes.
 */
#include "practice/exercise/ExerciseSettings.h"

#include <algorithm>
#include <vector>

#include "practice/board/SettingsFile.h"

namespace quizorb {
namespace {

// Byte offsets of the record image. Offsets 0..3 (reserved) and the padding
// bytes 5..7 and 34..35 carry nothing; reserved bytes 4 and 28 are written as 0.
constexpr std::size_t kQuestionCountOffset = 8;
constexpr std::size_t kStepCountOffset = 12;
constexpr std::size_t kIntegerDigitsOffset = 16;
constexpr std::size_t kDecimalDigitsOffset = 20;
constexpr std::size_t kBracketLevelOffset = 24;
constexpr std::size_t kUseAddOffset = 29;
constexpr std::size_t kUseSubOffset = 30;
constexpr std::size_t kUseMulOffset = 31;
constexpr std::size_t kUseDivOffset = 32;
constexpr std::size_t kNoEquationOffset = 33;

// Writes the least significant byte first, so the image is little-endian on any host; -1 keeps its
// two's-complement bits and becomes four 0xFF bytes.
void PutInt32(ExerciseSettingsBytes& bytes, std::size_t offset, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// The inverse of PutInt32: byte i supplies bits 8*i and up, so bytes 0A 00 00 00 give 10. A set
// top bit comes back as a negative value, which Repair then clamps.
std::int32_t GetInt32(const ExerciseSettingsBytes& bytes, std::size_t offset)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

std::uint8_t AsFlag(std::uint8_t byte)
{
    return byte != 0 ? 1 : 0;
}

}  // namespace

void ExerciseSettings::Repair()
{
    // Each clamp moves a value to the nearer end of its range: a stored questionCount of 0 becomes
    // 1, and 500 becomes 100.
    questionCount = std::clamp(questionCount, kMinQuestionCount, kMaxQuestionCount);
    stepCount = std::clamp(stepCount, kMinStepCount, kMaxStepCount);
    integerDigits = std::clamp(integerDigits, kMinIntegerDigits, kMaxIntegerDigits);
    decimalDigits = std::clamp(decimalDigits, kMinDecimalDigits, kMaxDecimalDigits);
    bracketLevel = std::clamp(bracketLevel, kMinBracketLevel, kMaxBracketLevel);
    useAdd = AsFlag(useAdd);
    useSub = AsFlag(useSub);
    useMul = AsFlag(useMul);
    useDiv = AsFlag(useDiv);
    noEquation = AsFlag(noEquation);
    // Runs after the flags are normalised. The expression generator redraws the operation until it
    // gets an enabled one, so at least one operator must stay set.
    if (!AnyOperator()) useAdd = useSub = useMul = useDiv = 1;
}

ExerciseSettingsBytes ExerciseSettingsToBytes(const ExerciseSettings& settings)
{
    // Value-initialised, so the reserved and padding bytes stay 0 and only the listed offsets get
    // written.
    ExerciseSettingsBytes bytes{};
    PutInt32(bytes, kQuestionCountOffset, settings.questionCount);
    PutInt32(bytes, kStepCountOffset, settings.stepCount);
    PutInt32(bytes, kIntegerDigitsOffset, settings.integerDigits);
    PutInt32(bytes, kDecimalDigitsOffset, settings.decimalDigits);
    PutInt32(bytes, kBracketLevelOffset, settings.bracketLevel);
    bytes[kUseAddOffset] = settings.useAdd;
    bytes[kUseSubOffset] = settings.useSub;
    bytes[kUseMulOffset] = settings.useMul;
    bytes[kUseDivOffset] = settings.useDiv;
    bytes[kNoEquationOffset] = settings.noEquation;
    return bytes;
}

ExerciseSettings ExerciseSettingsFromBytes(std::span<const std::uint8_t> bytes)
{
    // Starting from the defaults' image lets bytes the source lacks keep their default values. A
    // 20-byte file replaces questionCount, stepCount and integerDigits, while decimalDigits,
    // bracketLevel and the flags keep their defaults.
    ExerciseSettingsBytes image = ExerciseSettingsToBytes(ExerciseSettings{});
    std::copy_n(bytes.begin(), std::min(bytes.size(), image.size()), image.begin());
    ExerciseSettings settings;
    settings.questionCount = GetInt32(image, kQuestionCountOffset);
    settings.stepCount = GetInt32(image, kStepCountOffset);
    settings.integerDigits = GetInt32(image, kIntegerDigitsOffset);
    settings.decimalDigits = GetInt32(image, kDecimalDigitsOffset);
    settings.bracketLevel = GetInt32(image, kBracketLevelOffset);
    settings.useAdd = image[kUseAddOffset];
    settings.useSub = image[kUseSubOffset];
    settings.useMul = image[kUseMulOffset];
    settings.useDiv = image[kUseDivOffset];
    settings.noEquation = image[kNoEquationOffset];
    return settings;
}

ExerciseSettings LoadExerciseSettings(const std::string& path)
{
    const std::vector<unsigned char> bytes = ReadLeadingBytes(path, kExerciseSettingsSize);
    ExerciseSettings settings = ExerciseSettingsFromBytes(bytes);
    settings.Repair();
    return settings;
}

bool SaveExerciseSettings(const ExerciseSettings& settings, const std::string& path)
{
    const ExerciseSettingsBytes image = ExerciseSettingsToBytes(settings);
    // Nothing is repaired here, so out-of-range values are saved as they are and corrected on the
    // next load.
    return ReplaceFileBytes(path, std::vector<unsigned char>(image.begin(), image.end()));
}

}  // namespace quizorb
