/*
 * Parses the exercise command's options into an ExerciseSettings value that starts from its
 * defaults. It then seeds the shared generator once and writes count question-and-answer lines to
 * standard output. Any bad or missing value ends the run through Usage with exit code 2 before
 * anything is generated. --seed and --count must both appear, and a repeated option keeps its last
 * value. The exit code is 1 when writing to standard output failed.
 */
#include "ExerciseCommands.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/Random.h"
#include "platform/Utf8.h"
#include "practice/exercise/ExpressionGenerator.h"

namespace quizorb::engine {
namespace {

constexpr char kUsage[] =
    "quizorb-engine exercise: usage: quizorb-engine exercise --seed S --count N [--steps K]\n"
    "    [--integer-digits I] [--decimal-digits D] [--brackets B] [--ops OPS] [--equation]\n"
    "  K 1..100 (3), I 1..8 (1), D 0..8 (0), B 0..5 (1), OPS a non-empty set of +-*/ (+-*/)\n";

// Writes the problem and the usage text to standard error and returns 2, the exit code for bad
// arguments; callers return its result directly.
int Usage(const char* problem)
{
    std::fprintf(stderr, "quizorb-engine exercise: %s\n%s", problem, kUsage);
    return 2;
}

// A whole number from low to high written in decimal digits only.
bool ParseWhole(const char* text, unsigned long long low, unsigned long long high, unsigned long long& value)
{
    // The first-character check turns away text that strtoull would otherwise accept: leading
    // spaces, a sign (strtoull turns "-1" into a huge value) and the empty text. For "12x", end
    // stops at 'x' and the *end test fails; a number too large for unsigned long long sets errno
    // to ERANGE.
    if (text[0] < '0' || text[0] > '9') return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return *end == '\0' && errno == 0 && value >= low && value <= high;
}

bool ParseOperators(const char* text, ExerciseSettings& settings)
{
    // All four flags are cleared first, so --ops replaces the default set rather than adding to
    // it: "+*" leaves only addition and multiplication. Repeated characters such as "++" are
    // allowed.
    settings.useAdd = settings.useSub = settings.useMul = settings.useDiv = 0;
    if (text[0] == '\0') return false;
    for (const char* c = text; *c != '\0'; ++c) {
        switch (*c) {
            case '+':
                settings.useAdd = 1;
                break;
            case '-':
                settings.useSub = 1;
                break;
            case '*':
                settings.useMul = 1;
                break;
            case '/':
                settings.useDiv = 1;
                break;
            default:
                // Any other character, a space included, rejects the whole text, and the caller
                // ends the run.
                return false;
        }
    }
    return true;
}

}  // namespace

int RunExercise(int argc, char** argv)
{
    ExerciseSettings settings;
    unsigned long long seed = 0;
    unsigned long long count = 0;
    bool seedGiven = false;
    bool countGiven = false;

    // argv[0] is the command name.
    for (int i = 1; i < argc; ++i) {
        const char* option = argv[i];
        // --equation is the only option without a value. It clears noEquation, so it must be
        // handled before a value is taken.
        if (std::strcmp(option, "--equation") == 0) {
            settings.noEquation = 0;
            continue;
        }
        // A value-taking option in the last place has nothing after it, as in "exercise --seed".
        if (i + 1 == argc) return Usage("an option is missing its value");
        // The value is consumed here, so the loop's own ++i then moves past both the option and
        // its value.
        const char* text = argv[++i];
        unsigned long long value = 0;
        // Every numeric branch checks the shared value through this lambda with its own inclusive
        // range; value is meaningful only when it returns true.
        const auto whole = [&](unsigned long long low, unsigned long long high) {
            return ParseWhole(text, low, high, value);
        };
        if (std::strcmp(option, "--seed") == 0) {
            // The range is that of a 32-bit unsigned number, so the later cast to std::uint32_t
            // loses nothing.
            if (!whole(0, 0xFFFFFFFFull))
                return Usage("the seed must be a whole number from 0 to 4294967295");
            seed = value;
            seedGiven = true;
        } else if (std::strcmp(option, "--count") == 0) {
            // A count of 0 is accepted and prints no lines.
            if (!whole(0, 1000000)) return Usage("the count must be a whole number from 0 to 1000000");
            count = value;
            countGiven = true;
        } else if (std::strcmp(option, "--steps") == 0) {
            if (!whole(ExerciseSettings::kMinStepCount, ExerciseSettings::kMaxStepCount)) {
                return Usage("the steps must be a whole number from 1 to 100");
            }
            settings.stepCount = static_cast<std::int32_t>(value);
        } else if (std::strcmp(option, "--integer-digits") == 0) {
            if (!whole(ExerciseSettings::kMinIntegerDigits, ExerciseSettings::kMaxIntegerDigits)) {
                return Usage("the integer digits must be a whole number from 1 to 8");
            }
            settings.integerDigits = static_cast<std::int32_t>(value);
        } else if (std::strcmp(option, "--decimal-digits") == 0) {
            if (!whole(ExerciseSettings::kMinDecimalDigits, ExerciseSettings::kMaxDecimalDigits)) {
                return Usage("the decimal digits must be a whole number from 0 to 8");
            }
            settings.decimalDigits = static_cast<std::int32_t>(value);
        } else if (std::strcmp(option, "--brackets") == 0) {
            if (!whole(ExerciseSettings::kMinBracketLevel, ExerciseSettings::kMaxBracketLevel)) {
                return Usage("the brackets level must be a whole number from 0 to 5");
            }
            settings.bracketLevel = static_cast<std::int32_t>(value);
        } else if (std::strcmp(option, "--ops") == 0) {
            if (!ParseOperators(text, settings))
                return Usage("the operators must be a non-empty set of +-*/");
        } else {
            return Usage("unknown option");
        }
    }
    // Both checks happen after the loop, so the options may come in any order.
    if (!seedGiven || !countGiven) return Usage("--seed and --count are required");

    SeedRandom(static_cast<std::uint32_t>(seed));
    // Unsyncing the C++ streams from C stdio speeds up the many lines written through cout;
    // nothing below writes through printf.
    std::ios::sync_with_stdio(false);
    for (unsigned long long i = 0; i < count; ++i) {
        // Each call draws from the generator seeded above, so the same seed and settings give the
        // same sequence of questions.
        const ExpressionQuestion generated = GenerateExpressionQuestion(settings);
        std::cout << Utf16ToUtf8(generated.question) << '\t' << Utf16ToUtf8(generated.answer) << '\n';
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}

}  // namespace quizorb::engine
