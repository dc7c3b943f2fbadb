// Mixed-expression questions on printed sheets: each question laid out as
// on the exercise board (one character per cell, lines cut between numbers,
// the blank as a line integerDigits + 2 cells long), and a key with every
// answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "practice/exercise/ExerciseBoard.h"
#include "practice/exercise/ExerciseSettings.h"
#include "practice/exercise/ExpressionGenerator.h"
#include "print/SheetLayout.h"

namespace quizorb {

struct PrintedExpression {
    ExpressionQuestion question;
    ExerciseBoardLayout layout;  // in board pixels
    BoardRect bounds;            // of every character cell and the blank
};

// `count` questions of `settings` (repaired first) drawn from the generator as
// a run draws them.
std::vector<PrintedExpression> ExpressionQuestionSet(ExerciseSettings settings, int count);
std::vector<PrintedExpression> SeededExpressionQuestions(const ExerciseSettings& settings, std::uint32_t seed,
                                                         int count);

// Board pixels to points on the sheet.
inline constexpr double kExpressionScale = 0.65;  // the board's 720-pixel lines fill most of a column
inline constexpr double kExpressionNumberWidth = 28;
inline constexpr double kExpressionKeyLine = 16;
inline constexpr double kExpressionKeyWidth = 120;  // the narrowest key entry
// Room for one character of a key answer at the key's 10 points, a little
// more than a digit's advance so that no answer reaches past its box.
inline constexpr double kExpressionKeyCharacter = 6.2;

SheetBox ExpressionQuestionBox(const PrintedExpression& question);
SheetBox ExpressionKeyBox(const PrintedExpression& question);
SheetFlow ExpressionQuestionFlow();
SheetFlow ExpressionKeyFlow();

}  // namespace quizorb
