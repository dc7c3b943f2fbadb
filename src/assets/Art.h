#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QRegion>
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

// Pictures for the design drawn at ContentScale() device pixels per design
// pixel. The libraries drawn at 2 x and 3 x ("artpack@2x.dll",
// "artpack@3x.dll" beside the plain one) are opened with it when they are
// there. A picture comes from the smallest library at or above the factor
// (the 3 x one above 3), reduced to the factor once and kept, with the factor
// as its device pixel ratio: it is drawn at its design size and stays sharp.
// At factor 1 these are the plain library's pictures, exactly.
QPixmap ScaledArtBitmap(int id);
QImage ScaledArtPng(int id);
QImage ScaledArtJpg(int id);
// How many scaled pictures had to be enlarged because no library was drawn
// large enough (one missing, or a factor above 3), since the start.
int ArtEnlargementCount();
// How many of the 2 x and 3 x libraries are open.
int ScaledArtLibraryCount();

// A picture's size in design pixels, whatever its resolution.
QSize DesignSize(const QImage& picture);
QSize DesignSize(const QPixmap& picture);

// Copies `region` (in design pixels) of a back buffer of any resolution to
// the same place of the painter's device.
void DrawFrameRegion(QPainter& painter, const QImage& frame, const QRegion& region);

// Draws the part `source` (in design pixels) of `picture`, of any
// resolution, at `at`.
void DrawPicturePart(QPainter& painter, const QPoint& at, const QPixmap& picture, const QRect& source);

// Fills `area` with `tile` repeated from the origin of the painter's
// coordinates, at the tile's design size: one seamless pattern at any
// resolution, whatever part of it is drawn.
void DrawTiledPattern(QPainter& painter, const QRectF& area, const QPixmap& tile);

// Premultiplied source-over of a "PNG" picture into `dest`, scaled when the
// sizes differ, with an optional constant opacity 0..255.
void DrawArtPng(QPainter& painter, const QRect& dest, const QImage& picture, int opacity = 255);
// Plain (scaled when needed) copy of a "JPG" picture or a bitmap.
void DrawArtCopy(QPainter& painter, const QRect& dest, const QImage& picture);
void DrawArtCopy(QPainter& painter, const QRect& dest, const QPixmap& picture);
// Makes `frame` a copy of `base` (with its resolution), reusing the frame's
// pixels when it already has the base's size and format (a board's every
// frame starts so).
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

// Starts making the pictures `ids` of `kind` for `factor`, one after the
// other, on a worker thread of their own, so that the first frame of a
// scaled window does not wait for each picture in turn; asking for one of
// them later waits for it if need be. Each call starts one worker.
void PrefetchScaledArt(ArtKind kind, const std::vector<int>& ids, double factor);

}  // namespace quizorb
