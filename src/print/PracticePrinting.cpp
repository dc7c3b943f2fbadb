#include "print/PracticePrinting.h"

#include <QDateTime>

#include "platform/Random.h"
#include "print/DrillSheetPainter.h"
#include "print/ExerciseSheetPainter.h"

namespace quizorb {

namespace {

void SeedFromClock()
{
    SeedRandom(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFF));
}

}  // namespace

PrintOutcome PrintDrillWorksheets(QWidget* parent, const Prac2Settings& settings)
{
    SeedFromClock();
    return PrintWorksheets(parent, DrillSheetContent(DrillQuestionSet(settings, settings.questionCount)));
}

PrintOutcome PrintExerciseWorksheets(QWidget* parent, const Prac4Settings& settings)
{
    SeedFromClock();
    return PrintWorksheets(parent,
                           ExerciseSheetContent(ExpressionQuestionSet(settings, settings.questionCount)));
}

}  // namespace quizorb
