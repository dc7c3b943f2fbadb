/*
 * Runs the worksheet and drill commands. For worksheet, ForEachInputLine passes each line to
 * BuildWorksheet with default settings. It prints the current index, then each cell as
 * "char:kind:left,top,right,bottom", tab-separated, or a fixed message when no cells come out. For
 * drill, RunDrill takes option pairs, may load settings from a file, seeds the shared generator
 * and prints the asked number of questions as UTF-8 lines.
 */
#include "DrillCommands.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "LineIo.h"
#include "platform/Random.h"
#include "platform/Utf8.h"
#include "practice/drill/DrillGenerator.h"
#include "practice/drill/DrillSettings.h"
#include "practice/drill/Worksheet.h"

namespace quizorb::engine {
namespace {

constexpr char16_t kNotAQuestion[] = u"Not a drill question.";

// Widens byte by byte, so it suits only ASCII text such as the digits and punctuation built here.
std::u16string Ascii(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

// A whole number from `low` to `high`, or false.
bool ParseNumber(const char* text, unsigned long long low, unsigned long long high, unsigned long long& value)
{
    errno = 0;
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    // Checking the first character refuses "", "-1" (which strtoull would wrap), "+5" and leading
    // spaces. The end pointer refuses trailing text, and errno catches overflow. For example,
    // "4294967296" as a seed fails the high bound.
    return text[0] >= '0' && text[0] <= '9' && *end == '\0' && errno == 0 && value >= low && value <= high;
}

int DrillUsage()
{
    std::fputs(
        "quizorb-engine drill: usage: quizorb-engine drill --seed S --count N [--settings FILE]\n"
        "  S from 0 to 4294967295, N from 0 to 100000\n",
        stderr);
    return 2;
}

}  // namespace

int RunWorksheet(int, char**)
{
    return ForEachInputLine([](const std::u16string& line) -> std::u16string {
        DrillSettings settings;
        std::u16string expected = EmptyCellString();
        int current = 0;
        const Worksheet sheet = BuildWorksheet(line, expected, EmptyCellString(), current, settings);
        if (sheet.cells.empty()) return kNotAQuestion;
        std::u16string result = Ascii(std::to_string(current));
        for (const WorksheetCell& cell : sheet.cells) {
            result += u'\t';
            result += cell.ch;
            result += Ascii(":" + std::to_string(cell.kind) + ":" + std::to_string(cell.left) + "," +
                            std::to_string(cell.top) + "," + std::to_string(cell.right) + "," +
                            std::to_string(cell.bottom));
        }
        return result;
    });
}

int RunDrill(int argc, char** argv)
{
    // argv[0] is the command name.
    unsigned long long seed = 0;
    unsigned long long count = 0;
    bool haveSeed = false;
    bool haveCount = false;
    const char* settingsFile = nullptr;
    // Options come in name and value pairs. A dangling name, an unknown name, or a name given
    // twice falls through to the usage message.
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc) return DrillUsage();
        if (std::strcmp(argv[i], "--seed") == 0 && !haveSeed) {
            haveSeed = ParseNumber(argv[i + 1], 0, 0xFFFFFFFFull, seed);
            if (!haveSeed) return DrillUsage();
        } else if (std::strcmp(argv[i], "--count") == 0 && !haveCount) {
            haveCount = ParseNumber(argv[i + 1], 0, 100000, count);
            if (!haveCount) return DrillUsage();
        } else if (std::strcmp(argv[i], "--settings") == 0 && !settingsFile) {
            settingsFile = argv[i + 1];
        } else {
            return DrillUsage();
        }
    }
    if (!haveSeed || !haveCount) return DrillUsage();

    DrillSettings settings;
    if (settingsFile) {
        std::error_code error;
        // The error_code form reports failure through the return value instead of throwing, so a
        // missing path or a folder gives the message and exit code 2.
        if (!std::filesystem::is_regular_file(settingsFile, error)) {
            std::fprintf(stderr, "quizorb-engine drill: cannot read the settings file '%s'\n", settingsFile);
            return 2;
        }
        settings = LoadDrillSettings(settingsFile);
    }
    // The cast keeps every value, since the seed was limited to 0xFFFFFFFF.
    SeedRandom(static_cast<std::uint32_t>(seed));
    // A count of 0 prints nothing and still exits 0.
    for (unsigned long long i = 0; i < count; ++i)
        std::printf("%s\n", Utf16ToUtf8(GenerateQuestion(settings)).c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace quizorb::engine
