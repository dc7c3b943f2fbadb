#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "Catalogue.h"

namespace quizorb::artgen {

// Draws the picture of one catalogue entry at `scale` times its catalogued
// size (scale 1, 2 or 3), every scale drawn at its own resolution. Bitmaps
// come back opaque (RGB32, masks black and white), "PNG" pictures with
// straight alpha (ARGB32), "JPG" pictures opaque; the image's pixels are
// plain pixels (device pixel ratio 1). On an unknown recipe returns a null
// image and explains why in *error.
QImage DrawPicture(const CatalogueEntry& entry, const Catalogue& catalogue, int scale, QString* error);

// A skinned button as a screen places it: top-left corner in screen pixels
// and the id of its normal picture.
struct PlacedButton {
    int x, y, id;
};
// The buttons of a screen background ("menu", "cards", "elimination",
// "mission", "drill", "exercise"); the background puts a socket under each.
const std::vector<PlacedButton>& ScreenButtons(const QString& screen);

// The painters behind DrawPicture, one per family of recipes. Each returns
// a canvas (Style.h) of the entry's size in design pixels at `scale`.
// mark:*, score, bracket, pointer:*
QImage DrawMarkPicture(const CatalogueEntry& entry, int scale, QString* error);
QImage DrawBackground(const CatalogueEntry& entry, const Catalogue& catalogue, int scale, QString* error);
QImage DrawPreview(const CatalogueEntry& entry, int scale, QString* error);
QImage DrawScene(int number, const QSize& size, int scale, QString* error);
// avatar:<n>: profile picture n, 0 (Guest, the mascot) to AvatarCount() - 1.
QImage DrawAvatar(int number, const QSize& size, int scale, QString* error);
int AvatarCount();

// The program's own resources: the application icon at `size` pixels and
// the cursors 154, 167 and 168 (32 x 32, hot spot at (6, 0)).
QImage DrawProgramIcon(int size);
QImage DrawCursor(int id);

// The program's mascot (a smiling ringed orb) in a 100 x 100 design box.
void DrawOrbMascot(class QPainter& p);

}  // namespace quizorb::artgen
