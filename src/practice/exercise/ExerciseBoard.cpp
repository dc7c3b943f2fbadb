#include "practice/exercise/ExerciseBoard.h"

namespace quizorb {
namespace {

struct FontTier {
    int shorterThan;  // text lengths below this use the tier
    int points;
    int cellWidth;
    int lineHeight;
};

// Longer questions get a smaller font, so that they still fit on the board.
constexpr FontTier kTiers[] = {
    {380, 22, 15, 32}, {660, 16, 12, 25}, {0, 13, 10, 20},  // everything longer
};

bool IsNumberChar(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

// Where to end the line that starts the rest of the text: after J
// characters, moved back so that a number or the blank stays whole.
std::size_t LineLength(std::u16string_view rest, std::size_t perLine)
{
    if (rest.size() <= perLine) return rest.size();
    std::size_t cut = perLine;
    if (IsNumberChar(rest[cut - 1]) && IsNumberChar(rest[cut])) {
        while (cut > 0 && IsNumberChar(rest[cut - 1])) --cut;
    }
    if (cut > 0 && cut < rest.size() && rest[cut - 1] == u'_' && rest[cut] == u'_') {
        while (cut > 0 && rest[cut - 1] == u'_') --cut;
    }
    // A run longer than a whole line cannot be kept whole.
    return cut > 0 ? cut : perLine;
}

}  // namespace

std::u16string ExerciseBoardText(std::u16string_view question, int integerDigits)
{
    std::u16string text;
    for (char16_t c : question) {
        if (c == u'×') {
            text += u'*';
        } else if (c == u'÷') {
            text += u'/';
        } else if (c == u'?') {
            text.append(static_cast<std::size_t>(integerDigits + 2), u'_');
        } else {
            text += c;
        }
    }
    return text;
}

ExerciseBoardLayout LayOutExerciseBoard(std::u16string_view question, int integerDigits)
{
    const std::u16string text = ExerciseBoardText(question, integerDigits);
    const int length = static_cast<int>(text.size());
    const FontTier* tier = &kTiers[0];
    while (tier->shorterThan != 0 && length >= tier->shorterThan) ++tier;

    ExerciseBoardLayout layout;
    layout.fontPoints = tier->points;
    layout.cellWidth = tier->cellWidth;
    layout.lineHeight = tier->lineHeight;
    layout.charsPerLine = kBoardTextWidth / tier->cellWidth;
    layout.firstLine = (kBoardTextHeight / tier->lineHeight - length / layout.charsPerLine) / 2;

    const std::u16string_view all(text);
    for (std::size_t start = 0; start < all.size();) {
        const std::u16string_view rest = all.substr(start);
        const std::size_t count = LineLength(rest, static_cast<std::size_t>(layout.charsPerLine));
        layout.lines.emplace_back(rest.substr(0, count));
        start += count;
    }
    // Lines cut back before numbers can be more than the length suggests;
    // the text then moves up so that its last line still ends on the board
    // (the blank, at the end of most questions, must stay in sight).
    const int linesOnBoard = kBoardTextHeight / layout.lineHeight;
    const int lineCount = static_cast<int>(layout.lines.size());
    if (layout.firstLine + lineCount > linesOnBoard) layout.firstLine = linesOnBoard - lineCount;

    int line = layout.firstLine;
    for (const std::u16string& lineText : layout.lines) {
        const int count = static_cast<int>(lineText.size());
        const int centring = (layout.charsPerLine - count) / 2;  // Z
        const int top = kBoardTextTop + layout.lineHeight * line;
        for (int j = 0; j < count; ++j) {
            const char16_t ch = lineText[static_cast<std::size_t>(j)];
            const int left = kBoardTextLeft + layout.cellWidth * (centring + j);
            const BoardRect cell{left, top, left + layout.cellWidth, top + layout.lineHeight};
            layout.characters.push_back({ch, cell});
            if (ch == u'_' && !layout.hasBlank) {
                layout.hasBlank = true;
                layout.blank = {left, top, left + (integerDigits + 2) * layout.cellWidth,
                                top + layout.lineHeight};
            }
        }
        ++line;
    }
    return layout;
}

}  // namespace quizorb
