#pragma once

namespace quizorb {

// Screens are laid out from dialog templates whose positions are in dialog
// units. With the templates' base units of 6 x 13 pixels one horizontal unit
// is 1.5 pixels and one vertical unit 1.625 pixels, rounded to nearest (a
// half rounds away from zero).
constexpr int DialogUnitsToPixelsX(int units)
{
    const int scaled = units * 6;
    return scaled >= 0 ? (scaled + 2) / 4 : -((-scaled + 2) / 4);
}

constexpr int DialogUnitsToPixelsY(int units)
{
    const int scaled = units * 13;
    return scaled >= 0 ? (scaled + 4) / 8 : -((-scaled + 4) / 8);
}

}  // namespace quizorb
