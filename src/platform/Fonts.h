#pragma once

#include <QFont>
#include <QString>

namespace quizorb {

// Screens ask for fonts by the face names and point sizes of their design.
// Sizes are taken at 96 dots per inch: the em height in pixels is
// pointSize * 96 / 72, rounded to nearest. Faces that Debian lacks are mapped
// to installed faces of the same character:
//   "Arial"              -> Liberation Sans
//   "Times New Roman"    -> Liberation Serif
//   "MS Shell Dlg"       -> Liberation Sans
//   "Lucida Handwriting" -> Dancing Script (a flowing handwriting face)
//   "bradley Hand ITC"   -> Comic Neue (an informal hand-lettered face)
//   "digifacewide"       -> DSEG7 Classic (a seven-segment display face)
// Face names are matched without regard to case; other names are used as
// they are.
QFont ProgramFont(const QString& face, int pointSize, int weight = QFont::Normal, bool italic = false);

// The em height in pixels of a font of `pointSize` points at 96 dpi.
constexpr int FontPixelSize(int pointSize)
{
    return (pointSize * 96 + 36) / 72;
}

// The installed family that stands for a design face name.
QString MappedFontFamily(const QString& face);

}  // namespace quizorb
