#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace quizorb {

// A picture stored as its pixels, for the large libraries: a 16-byte header
// ("QZPX", then the width, the height and the QImage format, each a
// little-endian 32-bit number) followed by the rows, 4 bytes a pixel. Stored
// compressed in the library, it is read back with one decompression and no
// decoding, several times faster than a PNG of the same picture.
//
// Only QImage::Format_RGB32 (bitmaps) and QImage::Format_ARGB32 (pictures
// with straight alpha) are stored this way.

// The picture's bytes, or an empty array for any other format.
QByteArray EncodeRawPicture(const QImage& picture);

// The size in the header of a well-formed raw picture, or an invalid size.
QSize RawPictureSize(const QByteArray& data);

// The picture, sharing `data`'s pixels (they are not copied); a null image
// when `data` is not a well-formed raw picture.
QImage DecodeRawPicture(const QByteArray& data);

}  // namespace quizorb
