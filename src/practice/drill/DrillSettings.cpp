/*
 * Keeps DrillSettings as a fixed-size byte image: ints as four little-endian bytes and flags as
 * single bytes, each at a fixed offset. Decode lays the file's leading bytes over the image of the
 * default settings, so a short file keeps the defaults for its missing tail. Load decodes and then
 * repairs, so callers get settings within range. Save writes the encoded image in place of the
 * file's bytes.
 */
#include "practice/drill/DrillSettings.h"

#include <algorithm>

#include "practice/board/SettingsFile.h"

namespace quizorb {
namespace {

// Offsets of the fields in the byte image.
enum Offset : std::size_t {
    kQuestionCountAt = 0,
    // The five use-flags take one byte each. Bytes 9 to 11 are never written and stay zero from
    // the encoder's zeroed image.
    kUseAdditionAt = 4,
    kUseSubtractionAt = 5,
    kUseMultiplicationAt = 6,
    kUseDivisionAt = 7,
    kUseMultiAdditionAt = 8,
    kAddDigitsAAt = 12,
    kAddDigitsBAt = 16,
    kSubDigitsAAt = 20,
    kSubDigitsBAt = 24,
    kMulDigitsAAt = 28,
    kMulDigitsBAt = 32,
    kDivDigitsAAt = 36,
    kDivDigitsBAt = 40,
    kMultiAddStepsAt = 44,
    kMultiAddDigitsAt = 48,
    kRandomDigitsAt = 52,
};

using Image = std::array<unsigned char, kDrillSettingsSize>;

// Least significant byte first; going through uint32 writes a negative value's two's-complement
// bytes. Example: 10 becomes 0A 00 00 00.
void PutInt(Image& image, std::size_t at, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) image[at + i] = static_cast<unsigned char>((bits >> (8 * i)) & 0xFFu);
}

// Reverses PutInt, so every int32 value round-trips.
std::int32_t GetInt(const Image& image, std::size_t at)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(image[at + i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

// Any nonzero byte reads as 1.
std::uint8_t GetFlag(const Image& image, std::size_t at)
{
    return image[at] != 0 ? 1 : 0;
}

// Returns whether the value moved. std::clamp needs low <= high.
bool Clamp(std::int32_t& value, int low, int high)
{
    const std::int32_t clamped = std::clamp<std::int32_t>(value, low, high);
    const bool changed = clamped != value;
    value = clamped;
    return changed;
}

bool Normalise(std::uint8_t& flag)
{
    const std::uint8_t normal = flag != 0 ? 1 : 0;
    const bool changed = normal != flag;
    flag = normal;
    return changed;
}

}  // namespace

Image EncodeDrillSettings(const DrillSettings& s)
{
    // Zero-initialised, so bytes not assigned below are zero.
    Image image{};
    PutInt(image, kQuestionCountAt, s.questionCount);
    image[kUseAdditionAt] = s.useAddition;
    image[kUseSubtractionAt] = s.useSubtraction;
    image[kUseMultiplicationAt] = s.useMultiplication;
    image[kUseDivisionAt] = s.useDivision;
    image[kUseMultiAdditionAt] = s.useMultiAddition;
    PutInt(image, kAddDigitsAAt, s.addDigitsA);
    PutInt(image, kAddDigitsBAt, s.addDigitsB);
    PutInt(image, kSubDigitsAAt, s.subDigitsA);
    PutInt(image, kSubDigitsBAt, s.subDigitsB);
    PutInt(image, kMulDigitsAAt, s.mulDigitsA);
    PutInt(image, kMulDigitsBAt, s.mulDigitsB);
    PutInt(image, kDivDigitsAAt, s.divDigitsA);
    PutInt(image, kDivDigitsBAt, s.divDigitsB);
    PutInt(image, kMultiAddStepsAt, s.multiAddSteps);
    PutInt(image, kMultiAddDigitsAt, s.multiAddDigits);
    image[kRandomDigitsAt] = s.randomDigits;
    return image;
}

DrillSettings DecodeDrillSettings(const std::vector<unsigned char>& bytes)
{
    // Bytes past the image size are ignored. An empty vector decodes to the default settings.
    Image image = EncodeDrillSettings(DrillSettings{});
    std::copy_n(bytes.begin(), std::min(bytes.size(), image.size()), image.begin());
    DrillSettings s;
    s.questionCount = GetInt(image, kQuestionCountAt);
    s.useAddition = GetFlag(image, kUseAdditionAt);
    s.useSubtraction = GetFlag(image, kUseSubtractionAt);
    s.useMultiplication = GetFlag(image, kUseMultiplicationAt);
    s.useDivision = GetFlag(image, kUseDivisionAt);
    s.useMultiAddition = GetFlag(image, kUseMultiAdditionAt);
    s.addDigitsA = GetInt(image, kAddDigitsAAt);
    s.addDigitsB = GetInt(image, kAddDigitsBAt);
    s.subDigitsA = GetInt(image, kSubDigitsAAt);
    s.subDigitsB = GetInt(image, kSubDigitsBAt);
    s.mulDigitsA = GetInt(image, kMulDigitsAAt);
    s.mulDigitsB = GetInt(image, kMulDigitsBAt);
    s.divDigitsA = GetInt(image, kDivDigitsAAt);
    s.divDigitsB = GetInt(image, kDivDigitsBAt);
    s.multiAddSteps = GetInt(image, kMultiAddStepsAt);
    s.multiAddDigits = GetInt(image, kMultiAddDigitsAt);
    s.randomDigits = GetFlag(image, kRandomDigitsAt);
    return s;
}

// Each field is first clamped into its own range. Then the paired limits are applied in order: the
// addition's B is raised to at least A, subtraction's and division's A to at least B, and
// multiplication's A to at least B. After that the multiplier is capped so that A plus B digits
// stay within kMaxProductDigits. Example: addition A=5, B=3 becomes 5,5. Returns whether anything
// changed.
bool RepairDrillSettings(DrillSettings& s)
{
    bool changed = false;
    changed |= Clamp(s.questionCount, kMinQuestionCount, kMaxQuestionCount);
    changed |= Clamp(s.addDigitsA, 1, kMaxOperandDigits);
    changed |= Clamp(s.addDigitsB, 1, kMaxOperandDigits);
    changed |= Clamp(s.subDigitsA, 1, kMaxOperandDigits);
    changed |= Clamp(s.subDigitsB, 1, kMaxOperandDigits);
    changed |= Clamp(s.mulDigitsA, 1, kMaxOperandDigits);
    changed |= Clamp(s.mulDigitsB, 1, kMaxMultiplierDigits);
    changed |= Clamp(s.divDigitsA, 1, kMaxDivisionDigits);
    changed |= Clamp(s.divDigitsB, 1, kMaxDivisionDigits);
    changed |= Clamp(s.multiAddSteps, kMinMultiAddSteps, kMaxMultiAddSteps);
    changed |= Clamp(s.multiAddDigits, 1, kMaxOperandDigits);

    // Longer operands move the partner up, as the dialog's trackbars do; the
    // product of a multiplication gives way on the multiplier.
    changed |= Clamp(s.addDigitsB, s.addDigitsA, kMaxOperandDigits);
    changed |= Clamp(s.subDigitsA, s.subDigitsB, kMaxOperandDigits);
    changed |= Clamp(s.divDigitsA, s.divDigitsB, kMaxDivisionDigits);
    changed |= Clamp(s.mulDigitsA, s.mulDigitsB, kMaxOperandDigits);
    // This runs after mulDigitsA has been raised, so the cap sees the final multiplicand length.
    changed |= Clamp(s.mulDigitsB, 1, kMaxProductDigits - s.mulDigitsA);

    // Flags are normalised to 0 or 1 so the "none enabled" test below sees clean values.
    for (std::uint8_t* flag : {&s.useAddition, &s.useSubtraction, &s.useMultiplication, &s.useDivision,
                               &s.useMultiAddition, &s.randomDigits}) {
        changed |= Normalise(*flag);
    }
    // With no kind enabled there would be nothing to generate, so all five are switched on.
    if (!s.useAddition && !s.useSubtraction && !s.useMultiplication && !s.useDivision &&
        !s.useMultiAddition) {
        s.useAddition = s.useSubtraction = s.useMultiplication = s.useDivision = s.useMultiAddition = 1;
        changed = true;
    }
    return changed;
}

DrillSettings LoadDrillSettings(const std::string& path)
{
    // Fewer bytes than kDrillSettingsSize leave the defaults in place. Whether the repair changed
    // anything is not used.
    DrillSettings settings = DecodeDrillSettings(ReadLeadingBytes(path, kDrillSettingsSize));
    RepairDrillSettings(settings);
    return settings;
}

bool SaveDrillSettings(const DrillSettings& settings, const std::string& path)
{
    const Image image = EncodeDrillSettings(settings);
    // Reports ReplaceFileBytes's success.
    return ReplaceFileBytes(path, std::vector<unsigned char>(image.begin(), image.end()));
}

}  // namespace quizorb
