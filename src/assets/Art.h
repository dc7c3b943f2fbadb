#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

class QPainter;
class QRect;

namespace quizorb {

// The picture library "artpack.dll": one file in the runtime folder, opened
// once at start-up and closed at exit. Pictures are addressed by numeric id
// and come in three kinds: bitmap, "PNG" (always with alpha) and "JPG".

// Opens the library at `path`. On failure returns false and stores the
// operating system's error number of the failed open (2 for a missing file)
// in *errorCode.
bool OpenArtLibrary(const QString& path, int* errorCode);
void CloseArtLibrary();
bool IsArtLibraryOpen();

// A missing id (or a closed library) gives a null picture and no message.
QPixmap LoadArtBitmap(int id);
// Decoded to 32-bit B, G, R, A and premultiplied: B, G and R become
// value * A / 255 (integer division). Format QImage::Format_ARGB32_Premultiplied.
QImage LoadArtPng(int id);
// Decoded, not premultiplied.
QImage LoadArtJpg(int id);

// Premultiplied source-over of a "PNG" picture into `dest`, scaled when the
// sizes differ, with an optional constant opacity 0..255.
void DrawArtPng(QPainter& painter, const QRect& dest, const QImage& picture, int opacity = 255);
// Plain (scaled when needed) copy of a "JPG" picture or a bitmap.
void DrawArtCopy(QPainter& painter, const QRect& dest, const QImage& picture);

}  // namespace quizorb
