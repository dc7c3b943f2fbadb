/*
 * Turns the print command's options into a PDF of worksheets without showing any window. The
 * options are checked first, before any Qt object exists. Then a QGuiApplication is made on the
 * offscreen platform, and the program folder and language are set so the translations load. Next
 * MakePrintSet builds the content, which WriteSheetsPdf paints into the output file. The
 * application object lives until RunPrint returns, so it outlasts the painting. Exit code 2 means
 * bad options; 1 means missing translations, a set that cannot be made or a failed write.
 */
#include "PrintCommands.h"

#include <QDir>
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/Language.h"
#include "platform/ProgramFiles.h"
#include "print/PrintSets.h"
#include "print/SheetPainter.h"

namespace quizorb::engine {
namespace {

constexpr int kMaxCount = 200;

void PrintUsage()
{
    std::fputs(
        "quizorb-engine print: usage: quizorb-engine print --mode drill|exercise|cards --seed S\n"
        "                             [--count N] [--settings FILE] [--lang en|de|fr|es|pt_BR|zh_CN]\n"
        "                             --out FILE.pdf\n",
        stderr);
}

// Only a digit may start the text, so a sign or a leading space fails; limit is the inclusive
// maximum.
bool ParseWhole(const char* text, unsigned long long limit, unsigned long long& value)
{
    errno = 0;
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return text[0] >= '0' && text[0] <= '9' && *end == '\0' && errno == 0 && value <= limit;
}

}  // namespace

int RunPrint(int argc, char** argv)
{
    // argv[0] is the command name; the rest are option pairs.
    std::string mode;
    std::string settings;
    std::string out;
    // English is used unless --lang names another language.
    QString language = QStringLiteral("en");
    unsigned long long seed = 0;
    // When --count is left out, 0 is passed on to MakePrintSet.
    unsigned long long count = 0;
    bool haveSeed = false;
    // Every option takes a value, so the count including argv[0] must be odd; "print --mode" alone
    // fails here.
    if (argc % 2 != 1) {
        PrintUsage();
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const char* option = argv[i];
        const char* value = argv[i + 1];
        if (std::strcmp(option, "--mode") == 0) {
            mode = value;
        } else if (std::strcmp(option, "--settings") == 0) {
            settings = value;
        } else if (std::strcmp(option, "--lang") == 0) {
            // The sheets in the class's language; one of the program's.
            language = QString::fromUtf8(value);
            // A language is accepted only when LanguageOf returns a code exactly equal to the text
            // given.
            if (QLatin1String(LanguageOf(language).code) != language) {
                std::fprintf(stderr,
                             "quizorb-engine print: unknown language '%s' (en, de, fr, es, pt_BR, zh_CN)\n",
                             value);
                return 2;
            }
        } else if (std::strcmp(option, "--out") == 0) {
            out = value;
        } else if (std::strcmp(option, "--seed") == 0) {
            if (!ParseWhole(value, 0xFFFFFFFFull, seed)) {
                std::fputs("quizorb-engine print: the seed must be a whole number from 0 to 4294967295\n",
                           stderr);
                return 2;
            }
            haveSeed = true;
        } else if (std::strcmp(option, "--count") == 0) {
            // ParseWhole accepts 0, so the count == 0 test narrows the range to 1 through
            // kMaxCount.
            if (!ParseWhole(value, kMaxCount, count) || count == 0) {
                std::fprintf(stderr, "quizorb-engine print: the count must be a whole number from 1 to %d\n",
                             kMaxCount);
                return 2;
            }
        } else {
            PrintUsage();
            return 2;
        }
    }
    const std::optional<PrintMode> printMode = PrintModeNamed(mode);
    // The mode, the seed and the output file are required; --settings and --count may be left out.
    if (!printMode || !haveSeed || out.empty()) {
        PrintUsage();
        return 2;
    }

    // The sheets are painted off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt gets its own argument list holding only a program name, so the command's options never
    // reach Qt's option parsing. qtArgc and qtArgv must stay valid for as long as app exists.
    int qtArgc = 1;
    char name[] = "quizorb-engine";
    char* qtArgv[] = {name, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    // The translations live in the program's folder, beside the picture
    // library: the build's runtime folder or the installed share/quizorb.
    SetProgramFolder(FindProgramFolder(QDir::currentPath(), QCoreApplication::applicationDirPath()));
    if (!ApplyLanguage(language)) {
        std::fprintf(stderr, "quizorb-engine print: cannot find the translations of '%s'\n",
                     language.toUtf8().constData());
        return 1;
    }

    std::string problem;
    // On failure, MakePrintSet returns null and leaves the reason in problem.
    const std::unique_ptr<SheetContent> content = MakePrintSet(*printMode, static_cast<std::uint32_t>(seed),
                                                               static_cast<int>(count), settings, problem);
    if (!content) {
        std::fprintf(stderr, "quizorb-engine print: %s\n", problem.c_str());
        return 1;
    }
    // The output path came from the command line, so it is converted from the local 8-bit
    // encoding.
    if (!WriteSheetsPdf(QString::fromLocal8Bit(out.c_str()), *content)) {
        std::fprintf(stderr, "quizorb-engine print: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace quizorb::engine
