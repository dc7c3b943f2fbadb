#pragma once

#include <QString>

namespace quizorb::artgen {

// Draws every picture of the library at `libraryPath` onto contact sheets,
// each with its id under it; buttons show their normal, pressed and hover
// looks side by side, cut out by their mask. The catalogue gives the order
// and the grouping. Writes <out>.png (buttons, keys, masks, marks and small
// pictures), <out>-backgrounds.png (screen backgrounds and previews, half
// size) and <out>-scenes.png (the board pictures, third size).
bool WriteContactSheets(const QString& outPath, const QString& libraryPath, const QString& cataloguePath,
                        QString* error);

}  // namespace quizorb::artgen
