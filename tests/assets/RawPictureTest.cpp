// Pictures stored as raw pixels: what is written reads back unchanged, and
// bytes that are not a well-formed raw picture are refused rather than read
// out of bounds.
#include <gtest/gtest.h>

#include <QtEndian>
#include <functional>

#include "assets/RawPicture.h"

namespace quizorb {
namespace {

// A 7x3 picture in which red, green and alpha all change from pixel to pixel, so a swapped row,
// column or channel shows after a round trip; for example, pixel (6, 2) is qRgba(180, 160, 200,
// 160).
QImage Sample(QImage::Format format)
{
    QImage image(7, 3, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgba(x * 30, y * 80, 200, 40 + x * 20));
    }
    return image;
}

TEST(RawPicture, ReadsBackWhatWasWrittenInEitherStoredFormat)
{
    // In each format, RawPictureSize must give the size from the header alone, and the decoded
    // picture keeps the format it was written in.
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        SCOPED_TRACE(format);
        const QImage original = Sample(format);
        const QByteArray data = EncodeRawPicture(original);
        EXPECT_EQ(RawPictureSize(data), original.size());
        const QImage back = DecodeRawPicture(data);
        EXPECT_EQ(back.format(), format);
        EXPECT_EQ(back, original);
    }
}

TEST(RawPicture, OutlivesTheBytesItWasReadFrom)
{
    // back is declared outside the block and assigned inside it, so the comparison runs after data
    // has been destroyed: the decoded image must own its pixels.
    QImage back;
    {
        const QByteArray data = EncodeRawPicture(Sample(QImage::Format_RGB32));
        back = DecodeRawPicture(data);
    }
    EXPECT_EQ(back, Sample(QImage::Format_RGB32));
}

TEST(RawPicture, WritesOnlyTheStoredFormats)
{
    // A null picture, a premultiplied one and a 1-bit one each give empty bytes, so only RGB32 and
    // ARGB32 are written.
    EXPECT_TRUE(EncodeRawPicture(QImage()).isEmpty());
    EXPECT_TRUE(EncodeRawPicture(Sample(QImage::Format_ARGB32_Premultiplied)).isEmpty());
    EXPECT_TRUE(EncodeRawPicture(QImage(8, 8, QImage::Format_Mono)).isEmpty());
}

void SetWord(QByteArray& data, int offset, quint32 value)
{
    // Overwrites one 32-bit little-endian header field in place; offset + 4 must not exceed
    // data.size().
    qToLittleEndian<quint32>(value, reinterpret_cast<uchar*>(data.data()) + offset);
}

TEST(RawPicture, RefusesMalformedBytes)
{
    // The sample is 7 pixels wide, so the case that sets the word at offset 4 to 8 claims more
    // pixels than the bytes hold.
    const QByteArray good = EncodeRawPicture(Sample(QImage::Format_RGB32));
    const struct {
        const char* what;
        std::function<void(QByteArray&)> damage;
    } cases[] = {
        {"empty", [](QByteArray& d) { d.clear(); }},
        {"header cut short", [](QByteArray& d) { d.truncate(10); }},
        {"a PNG's signature", [](QByteArray& d) { d.replace(0, 4, "\x89PNG"); }},
        {"one byte short", [](QByteArray& d) { d.chop(1); }},
        {"one byte over", [](QByteArray& d) { d.append('\0'); }},
        {"zero width", [](QByteArray& d) { SetWord(d, 4, 0); }},
        {"width larger than its pixels", [](QByteArray& d) { SetWord(d, 4, 8); }},
        {"absurd height", [](QByteArray& d) { SetWord(d, 8, 0x40000000); }},
        {"premultiplied format", [](QByteArray& d) { SetWord(d, 12, QImage::Format_ARGB32_Premultiplied); }},
        {"format past the last", [](QByteArray& d) { SetWord(d, 12, 0xffffffff); }},
    };
    // Each case damages a fresh copy of the good bytes, and both the size check and the decoder
    // must refuse the result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray data = good;
        c.damage(data);
        EXPECT_FALSE(RawPictureSize(data).isValid());
        EXPECT_TRUE(DecodeRawPicture(data).isNull());
    }
}

}  // namespace
}  // namespace quizorb
