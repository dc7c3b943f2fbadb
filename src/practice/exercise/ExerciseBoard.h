// Where the exercise board puts the characters of a question: one character
// per cell in lines under the header, the font smaller for longer questions,
// lines cut so that no number and not the blank is split, and the blank
// where the answer goes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quizorb {

struct BoardRect {
    int left = 0;
    int top = 0;
    int right = 0;  // exclusive
    int bottom = 0;

    bool operator==(const BoardRect&) const = default;
};

struct BoardCharacter {
    char16_t ch;     // as laid out: '*' and '/' for the operators, '_' in the blank
    BoardRect cell;  // one cell of the line
};

struct ExerciseBoardLayout {
    int fontPoints = 0;    // "Arial" at this size
    int cellWidth = 0;     // H
    int lineHeight = 0;    // F
    int charsPerLine = 0;  // J
    int firstLine = 0;     // number of the first line (0 at the top of the text area, may be negative)
    std::vector<std::u16string> lines;
    std::vector<BoardCharacter> characters;  // every character of every line, in order
    bool hasBlank = false;
    BoardRect blank;  // the first "_" cell's left edge, integerDigits + 2 cells wide
};

// The board's text: the question with "×" and "÷" as "*" and "/", and every
// "?" as a blank of integerDigits + 2 underscores.
std::u16string ExerciseBoardText(std::u16string_view question, int integerDigits);

// The layout of a question (as generated, with "×", "÷" and "?").
ExerciseBoardLayout LayOutExerciseBoard(std::u16string_view question, int integerDigits);

// Board geometry: lines start at this left edge and top, 720 pixels wide,
// and end by the bottom of the text area.
inline constexpr int kBoardTextLeft = 45;
inline constexpr int kBoardTextTop = 300;
inline constexpr int kBoardTextWidth = 720;
inline constexpr int kBoardTextHeight = 300;

}  // namespace quizorb
