// The Print... buttons of the practice settings dialogs: a fresh question set
// of the settings shown in the dialog, printed through PrintWorksheets.
#pragma once

#include "print/PrintService.h"

class QWidget;

namespace quizorb {

struct DrillSettings;
struct ExerciseSettings;

// Seeds the generator afresh (from the system's entropy, so two presses
// never print the same set) and prints settings.questionCount questions.
PrintOutcome PrintDrillWorksheets(QWidget* parent, const DrillSettings& settings);
PrintOutcome PrintExerciseWorksheets(QWidget* parent, const ExerciseSettings& settings);

}  // namespace quizorb
