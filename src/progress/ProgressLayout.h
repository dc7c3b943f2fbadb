// Where the progress screen puts its parts, in pixels of the 982 x 700
// screen. The background picture (kArtProgressBackground) has its panels and
// the back button's socket at these places.
#pragma once

#include <QRect>

namespace quizorb::progress_layout {

// The child's name plate: picture and name.
inline constexpr QRect kNamePlate{304, 14, 290, 60};
// The six chart cells, in two columns and three rows, on the chart panel.
inline constexpr int kCellLeft = 22;
inline constexpr int kCellTop = 94;
inline constexpr int kCellWidth = 277;
inline constexpr int kCellHeight = 174;
inline constexpr int kCellGap = 10;
inline constexpr QRect ChartCell(int index)
{
    return {kCellLeft + (index % 2) * (kCellWidth + kCellGap),
            kCellTop + (index / 2) * (kCellHeight + kCellGap), kCellWidth, kCellHeight};
}
// The times-table grid (square) and its colour key under it.
inline constexpr QRect kGrid{627, 52, 324, 324};
// The review buttons, beside the back button.
inline constexpr QRect kMistakesButton{170, 660, 232, 36};
inline constexpr QRect kFactsButton{410, 660, 186, 36};
inline constexpr QRect kGridKey{618, 384, 342, 54};  // one row of samples, or two, and a line
// The list of recent mistakes.
inline constexpr QRect kMistakes{620, 488, 338, 188};
// The back button's template position and size in dialog units (27, 661 in
// pixels, the same place as on the practice screens).
inline constexpr int kBackX = 18;
inline constexpr int kBackY = 407;
inline constexpr int kBackWidth = 71;
inline constexpr int kBackHeight = 18;

}  // namespace quizorb::progress_layout
