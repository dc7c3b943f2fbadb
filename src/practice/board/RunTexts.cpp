/*
 * Builds the header and score strings as ASCII digits widened to UTF-16. Each header value is
 * prefixed with kHeaderValueIndent spaces.
 */
#include "practice/board/RunTexts.h"

#include <string>

namespace quizorb {
namespace {

std::u16string Ascii(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

std::u16string Indent()
{
    return std::u16string(kHeaderValueIndent, u' ');
}

std::u16string TwoDigits(int value)
{
    // Pads a single digit with a leading 0: 5 gives "05", while 12 stays "12".
    return Ascii((value <= 9 ? "0" : "") + std::to_string(value));
}

}  // namespace

std::u16string ClockText(int elapsedSeconds)
{
    const int minutes = elapsedSeconds / 60;
    const int seconds = elapsedSeconds % 60;
    // Minutes of ten and more are written as they are; below ten with a 0.
    const std::u16string minuteText = minutes > 9 ? Ascii(std::to_string(minutes)) : TwoDigits(minutes);
    return Indent() + minuteText + u':' + TwoDigits(seconds);
}

std::u16string RightText(int rightCount, int questionCount)
{
    return Indent() + Ascii(std::to_string(rightCount) + "/" + std::to_string(questionCount));
}

std::u16string WrongText(int wrongCount)
{
    return Indent() + Ascii(std::to_string(wrongCount));
}

std::u16string ScoreText(int scorePercent)
{
    // One leading space for two or more digits and two for one digit: 5 gives "  5", 100 gives "
    // 100".
    return Ascii((scorePercent > 9 ? " " : "  ") + std::to_string(scorePercent));
}

int ScorePercent(int rightCount, int questionCount)
{
    return questionCount > 0 ? rightCount * 100 / questionCount : 0;
}

}  // namespace quizorb
