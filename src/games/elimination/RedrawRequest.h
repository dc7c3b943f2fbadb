#pragma once

#include <string_view>

namespace quizorb {

// A redraw request of the elimination screen: nine characters, "1" for each
// region to repaint after a render, in this order: the board, (unused), the
// panel, the digit statistics, the symbol statistics, the equation, the left
// expression, the right expression, the help area.
enum class BoardRegion {
    Board = 0,
    Unused = 1,
    Panel = 2,
    DigitStatistics = 3,
    SymbolStatistics = 4,
    Equation = 5,
    LeftExpression = 6,
    RightExpression = 7,
    Help = 8,
};
inline constexpr int kBoardRegionCount = 9;

using RedrawRequest = std::u16string_view;

inline constexpr RedrawRequest kRedrawNoBoardRegion = u"000000000";
// A restart, an elimination, the win.
inline constexpr RedrawRequest kRedrawGame = u"101111110";
// Squares added.
inline constexpr RedrawRequest kRedrawAdded = u"101110000";
// A change of the left expression (a left click, a left double click).
inline constexpr RedrawRequest kRedrawLeftSide = u"101000100";
// A change of the right expression; also the deselection before a hint.
inline constexpr RedrawRequest kRedrawRightSide = u"101000010";
// A clock tick.
inline constexpr RedrawRequest kRedrawClock = u"001000000";
// A new help text.
inline constexpr RedrawRequest kRedrawBoardHelp = u"000000001";

constexpr bool Requests(RedrawRequest request, BoardRegion region)
{
    const auto i = static_cast<std::size_t>(region);
    return i < request.size() && request[i] == u'1';
}

}  // namespace quizorb
