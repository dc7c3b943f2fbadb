/*
 * Builds the content of a printable set from a mode, a seed, a count and an optional settings
 * file, for callers that have no dialog. Each mode seeds the generator before drawing, so the same
 * arguments with the same file contents give the same sheets.
 */
#include "print/PrintSets.h"

#include <fstream>

#include "games/cards24/CardTable.h"
#include "practice/drill/DrillSettings.h"
#include "practice/exercise/ExerciseSettings.h"
#include "print/CardSheetPainter.h"
#include "print/DrillSheetPainter.h"
#include "print/ExerciseSheetPainter.h"

namespace quizorb {

namespace {

// The settings loaders quietly fall back to the defaults; a file named on
// purpose that cannot be read is a mistake worth saying.
bool Readable(const std::string& path)
{
    return std::ifstream(path, std::ios::binary).is_open();
}

}  // namespace

std::optional<PrintMode> PrintModeNamed(std::string_view name)
{
    if (name == "drill") return PrintMode::Drill;
    if (name == "exercise") return PrintMode::Exercise;
    if (name == "cards") return PrintMode::Cards;
    return std::nullopt;
}

std::unique_ptr<SheetContent> MakePrintSet(PrintMode mode, std::uint32_t seed, int count,
                                           const std::string& settingsFile, std::string& problem)
{
    // Cards take no settings, so the file is checked only for drill and exercise; the check just
    // opens it, because the loaders would otherwise fall back to defaults without saying so.
    if (!settingsFile.empty() && mode != PrintMode::Cards && !Readable(settingsFile)) {
        problem = "cannot read the settings file " + settingsFile;
        return nullptr;
    }
    switch (mode) {
        case PrintMode::Cards:
            // A count of zero or less means the default: kQuestionCount deals for cards, and the
            // loaded settings' question count for the other modes.
            return std::make_unique<CardSheetContent>(SeededDeals(seed, count > 0 ? count : kQuestionCount));
        case PrintMode::Drill: {
            const DrillSettings settings =
                settingsFile.empty() ? DrillSettings{} : LoadDrillSettings(settingsFile);
            return std::make_unique<DrillSheetContent>(
                SeededDrillQuestions(settings, seed, count > 0 ? count : settings.questionCount));
        }
        case PrintMode::Exercise: {
            const ExerciseSettings settings =
                settingsFile.empty() ? ExerciseSettings{} : LoadExerciseSettings(settingsFile);
            return std::make_unique<ExerciseSheetContent>(
                SeededExpressionQuestions(settings, seed, count > 0 ? count : settings.questionCount));
        }
    }
    problem = "this mode cannot be printed";
    return nullptr;
}

}  // namespace quizorb
