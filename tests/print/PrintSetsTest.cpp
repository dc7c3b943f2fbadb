/*
 * Tests PrintSets end to end: MakePrintSet builds the sheet content for a mode from a seed, a
 * question count and an optional settings file, reporting trouble in its problem string, and
 * WriteSheetsPdf writes that content to a PDF. Plans are checked on A4, Letter and the default
 * page layout, and written PDFs are read back with the external pdftotext and pdftoppm tools. A
 * count of 0 and missing files are covered as well.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "PlanChecks.h"
#include "practice/drill/DrillSettings.h"
#include "practice/exercise/ExerciseSettings.h"
#include "print/PrintSets.h"
#include "print/SheetPainter.h"

namespace quizorb {
namespace {

struct ModeCase {
    PrintMode mode;
    const char* name;
    // Questions asked for; the plan test expects the same number of key boxes.
    int count;
    const char* keyText;  // a text the key's pages hold
};

const ModeCase kModes[] = {
    {PrintMode::Cards, "cards", 13, "answer key"},
    {PrintMode::Drill, "drill", 30, "answer key"},
    {PrintMode::Exercise, "exercise", 45, "answer key"},
};

// Text of a PDF as pdftotext reads it, or empty when the tool is missing.
QString PdfText(const QString& pdf)
{
    QProcess process;
    // -layout keeps the page arrangement in the text and "-" sends the text to standard output.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Waits up to 30 seconds; a timeout, a tool that cannot start or a non-zero exit gives an
    // empty string.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PrintSets, PlansKeepEveryBoxOnItsPage)
{
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(c.name);
        std::string problem;
        // An empty settings path still builds a set, as the assertion requires; on failure problem
        // holds the reason.
        const auto content = MakePrintSet(c.mode, 5, c.count, {}, problem);
        ASSERT_TRUE(content) << problem;
        for (const PageFrame& frame : {A4Page(), LetterPage(), FrameOfLayout(DefaultSheetLayout())}) {
            const SheetPlan plan = PlanContent(*content, frame);
            ExpectSoundPlan(frame, plan, static_cast<std::size_t>(c.count), static_cast<std::size_t>(c.count),
                            content->QuestionFlow(), content->KeyFlow());
        }
    }
}

TEST(PrintSets, PdfRendersWithVectorTextAndIsStable)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) GTEST_SKIP() << "no pdftoppm";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(c.name);
        QString texts[2];
        for (int run = 0; run < 2; ++run) {
            std::string problem;
            // The same seed 99 on both runs, so the two PDFs' texts must match.
            const auto content = MakePrintSet(c.mode, 99, c.count, {}, problem);
            ASSERT_TRUE(content) << problem;
            const QString pdf =
                dir.filePath(QStringLiteral("%1-%2.pdf").arg(QString::fromLatin1(c.name)).arg(run));
            ASSERT_TRUE(WriteSheetsPdf(pdf, *content));
            texts[run] = PdfText(pdf);
            if (run == 0) {
                const QString prefix = dir.filePath(QStringLiteral("page"));
                QProcess render;
                // -r 40 renders at 40 dots per inch, enough to show the file rasterizes; pages
                // land in page-prefixed PNG files in the temporary folder.
                render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                          QStringLiteral("40"), pdf, prefix});
                ASSERT_TRUE(render.waitForFinished(60000));
                EXPECT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
                EXPECT_FALSE(QDir(dir.path()).entryList({QStringLiteral("page*.png")}).isEmpty());
                for (const QString& png : QDir(dir.path()).entryList({QStringLiteral("page*.png")})) {
                    // The rendered pages are removed once at least one has been seen.
                    QFile::remove(dir.filePath(png));
                }
            }
        }
        // The text is there as text (not pictures of it), and the same seed gives the same sheets.
        EXPECT_TRUE(texts[0].contains(QStringLiteral("Name:"))) << texts[0].toStdString();
        EXPECT_TRUE(texts[0].contains(QString::fromLatin1(c.keyText)));
        EXPECT_EQ(texts[0], texts[1]);
    }
}

TEST(PrintSets, UnwritableFileIsReported)
{
    std::string problem;
    const auto content = MakePrintSet(PrintMode::Cards, 1, 2, {}, problem);
    ASSERT_TRUE(content);
    // A file in a folder that does not exist must make WriteSheetsPdf return false.
    EXPECT_FALSE(WriteSheetsPdf(QStringLiteral("/nonexistent-folder/x.pdf"), *content));
}

TEST(PrintSets, MissingSettingsFileIsReportedNotReplacedByDefaults)
{
    for (PrintMode mode : {PrintMode::Drill, PrintMode::Exercise}) {
        std::string problem;
        // A missing file must give no set at all, with the path named in problem.
        EXPECT_FALSE(MakePrintSet(mode, 1, 2, "/nonexistent-folder/prac.cfg", problem));
        EXPECT_NE(problem.find("/nonexistent-folder/prac.cfg"), std::string::npos) << problem;
    }
}

TEST(PrintSets, CountDefaultsToTheSettingsQuestionCount)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string drillFile = dir.filePath(QStringLiteral("prac2.cfg")).toStdString();
    const std::string exerciseFile = dir.filePath(QStringLiteral("prac4.cfg")).toStdString();
    DrillSettings drill{};
    drill.questionCount = 7;
    ASSERT_TRUE(SaveDrillSettings(drill, drillFile));
    ExerciseSettings exercise{};
    exercise.questionCount = 23;
    ASSERT_TRUE(SaveExerciseSettings(exercise, exerciseFile));

    std::string problem;
    // Count 0 takes the question count stored in the settings file: 7 for the drill, 23 for the
    // exercise.
    const auto drillSheets = MakePrintSet(PrintMode::Drill, 3, 0, drillFile, problem);
    ASSERT_TRUE(drillSheets) << problem;
    EXPECT_EQ(drillSheets->QuestionBoxes().size(), 7u);
    const auto exerciseSheets = MakePrintSet(PrintMode::Exercise, 3, 0, exerciseFile, problem);
    ASSERT_TRUE(exerciseSheets) << problem;
    EXPECT_EQ(exerciseSheets->QuestionBoxes().size(), 23u);
    // The card mode reads no settings file and gives thirteen deals here.
    EXPECT_EQ(MakePrintSet(PrintMode::Cards, 3, 0, {}, problem)->QuestionBoxes().size(), 13u);
}

}  // namespace
}  // namespace quizorb
