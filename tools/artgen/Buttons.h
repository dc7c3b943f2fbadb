#pragma once

#include <QImage>
#include <QPainterPath>
#include <QSize>
#include <QString>

#include "Catalogue.h"

namespace quizorb::artgen {

// The outline of a button shape inside a mask of `size`, moved inwards by
// `inset` pixels. Shapes: pill, round (rounded rectangle), circle, caption.
QPainterPath ButtonShape(const QString& shape, const QSizeF& size, double inset = 0);

// A mask of `size` design pixels at `scale`: black where the antialiased
// shape covers at least half an image pixel, white elsewhere. Stored as a
// 1-bit picture.
QImage DrawMask(const QString& shape, const QSize& size, int scale);

// The mask entry a button recipe names, or nullptr.
const CatalogueEntry* MaskOf(const CatalogueEntry& entry, const Catalogue& catalogue);

// Draws a skinned button picture from a "button:", "key:" or "caption:"
// recipe. Every mask pixel shows the button; its outer ink outline is the
// mask's own edge, so no background colour leaks into the silhouette.
QImage DrawButton(const CatalogueEntry& entry, const Catalogue& catalogue, int scale, QString* error);

// Draws the recessed socket that a screen background puts under a button:
// a soft shadow and an ink rim two pixels wider than the mask shape, so the
// button's 1-bit edge always meets ink.
void DrawSocket(class QPainter& p, const QPointF& topLeft, const CatalogueEntry& mask);

}  // namespace quizorb::artgen
