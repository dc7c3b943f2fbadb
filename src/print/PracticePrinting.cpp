#include "print/PracticePrinting.h"

#include <QRandomGenerator>

#include "platform/Random.h"
#include "print/DrillSheetPainter.h"
#include "print/ExerciseSheetPainter.h"

namespace quizorb {

namespace {

// A fresh seed from the system's entropy, so that two presses in a row
// never print the same set.
void SeedAfresh()
{
    SeedRandom(QRandomGenerator::system()->generate());
}

}  // namespace

PrintOutcome PrintDrillWorksheets(QWidget* parent, const DrillSettings& settings)
{
    SeedAfresh();
    return PrintWorksheets(parent, DrillSheetContent(DrillQuestionSet(settings, settings.questionCount)));
}

PrintOutcome PrintExerciseWorksheets(QWidget* parent, const ExerciseSettings& settings)
{
    SeedAfresh();
    return PrintWorksheets(parent,
                           ExerciseSheetContent(ExpressionQuestionSet(settings, settings.questionCount)));
}

}  // namespace quizorb
