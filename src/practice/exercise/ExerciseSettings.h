// The mixed-expression exercise's settings record and its file "prac4.cfg":
// a raw 36-byte little-endian image of the record, no header.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace quizorb {

struct ExerciseSettings {
    // Ranges the settings dialog keeps, and Repair() restores.
    static constexpr int kMinQuestionCount = 1, kMaxQuestionCount = 100;
    static constexpr int kMinStepCount = 1, kMaxStepCount = 100;
    static constexpr int kMinIntegerDigits = 1, kMaxIntegerDigits = 8;
    static constexpr int kMinDecimalDigits = 0, kMaxDecimalDigits = 8;
    static constexpr int kMinBracketLevel = 0, kMaxBracketLevel = 5;

    std::int32_t questionCount = 10;  // questions per run
    std::int32_t stepCount = 3;       // operations in each question
    std::int32_t integerDigits = 1;   // digits before the point of every number
    std::int32_t decimalDigits = 0;   // most digits after the point
    std::int32_t bracketLevel = 1;    // deepest bracket nesting
    // Flag bytes: a byte counts as set when it is not 0; only 0 and 1 are written.
    std::uint8_t useAdd = 1;
    std::uint8_t useSub = 1;
    std::uint8_t useMul = 1;
    std::uint8_t useDiv = 1;
    std::uint8_t noEquation = 1;  // 1: ordinary questions; 0: equation mode

    bool EquationMode() const { return noEquation == 0; }
    bool AnyOperator() const { return useAdd != 0 || useSub != 0 || useMul != 0 || useDiv != 0; }

    // Brings every value into its range (nearest end), flag bytes to 0 or 1,
    // and, when no operator is enabled, enables all four (the default).
    // Settings the program itself wrote pass unchanged.
    void Repair();

    friend bool operator==(const ExerciseSettings&, const ExerciseSettings&) = default;
};

// Size of the file and of the record image.
inline constexpr std::size_t kExerciseSettingsSize = 36;
using ExerciseSettingsBytes = std::array<std::uint8_t, kExerciseSettingsSize>;

// The settings file's name, in the working directory.
inline constexpr char kExerciseSettingsFileName[] = "prac4.cfg";

// The record image: reserved and padding bytes are 0.
ExerciseSettingsBytes ExerciseSettingsToBytes(const ExerciseSettings& settings);
// Defaults overlaid with the given leading bytes of an image (a shorter image
// replaces only what it holds; bytes after the 36th are ignored). Not repaired.
ExerciseSettings ExerciseSettingsFromBytes(std::span<const std::uint8_t> bytes);

// Defaults, overlaid with what the file holds, then repaired. A missing or
// unreadable file gives the defaults; nothing is reported.
ExerciseSettings LoadExerciseSettings(const std::string& path = kExerciseSettingsFileName);
// Writes the 36 bytes to a temporary file beside `path` and renames it over
// `path`, so an interrupted save leaves the old settings intact. Returns false
// (and leaves `path` as it was) when the file cannot be written.
bool SaveExerciseSettings(const ExerciseSettings& settings,
                          const std::string& path = kExerciseSettingsFileName);

}  // namespace quizorb
