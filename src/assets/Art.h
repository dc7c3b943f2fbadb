#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <vector>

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
void DrawArtCopy(QPainter& painter, const QRect& dest, const QPixmap& picture);
// Makes `frame` a copy of `base`, reusing the frame's pixels when it already
// has the base's size and format (a board's every frame starts so).
void StartFrameFrom(QImage& frame, const QImage& base);

// The three kinds of picture, as stored in the library.
enum class ArtKind { Bitmap, Png, Jpg };

struct ArtEntry {
    ArtKind kind;
    int id;
};

// The lower-case name of a kind as used in the library ("bitmap", "png",
// "jpg") and the resource path of one picture inside the open library.
QString ArtKindName(ArtKind kind);
QString ArtResourcePath(ArtKind kind, int id);

// The stored (encoded) bytes of one picture; empty when missing.
QByteArray LoadArtData(ArtKind kind, int id);

// Every picture of the open library, ordered by kind, then by id.
std::vector<ArtEntry> ListArtLibrary();

// Premultiplies a straight-alpha ARGB32 picture by the library's rule: B, G
// and R become value * A / 255 (integer division). Any other format is
// converted to straight ARGB32 first; a null picture stays null.
QImage PremultiplyArt(const QImage& straight);

}  // namespace quizorb
