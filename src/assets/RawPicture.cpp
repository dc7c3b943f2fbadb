#include "assets/RawPicture.h"

#include <QtEndian>
#include <cstring>

namespace quizorb {

namespace {

constexpr char kMagic[4] = {'Q', 'Z', 'P', 'X'};
constexpr qsizetype kHeaderBytes = 16;
constexpr qsizetype kBytesPerPixel = 4;
// Far above any picture of the libraries; keeps a damaged header from
// asking for an absurd size.
constexpr quint32 kMaxSide = 16384;

bool IsStoredFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
}

struct Header {
    quint32 width = 0;
    quint32 height = 0;
    QImage::Format format = QImage::Format_Invalid;
};

// The header of a well-formed raw picture: its magic, a stored format, a
// size within bounds and exactly the bytes that size needs.
bool ReadHeader(const QByteArray& data, Header* header)
{
    if (data.size() < kHeaderBytes || std::memcmp(data.constData(), kMagic, sizeof kMagic) != 0) return false;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    header->width = qFromLittleEndian<quint32>(bytes + 4);
    header->height = qFromLittleEndian<quint32>(bytes + 8);
    const quint32 format = qFromLittleEndian<quint32>(bytes + 12);
    if (format >= QImage::NImageFormats) return false;
    header->format = static_cast<QImage::Format>(format);
    if (!IsStoredFormat(header->format)) return false;
    if (header->width == 0 || header->height == 0 || header->width > kMaxSide || header->height > kMaxSide)
        return false;
    return data.size() == kHeaderBytes + qsizetype{header->width} * header->height * kBytesPerPixel;
}

}  // namespace

QByteArray EncodeRawPicture(const QImage& picture)
{
    if (picture.isNull() || !IsStoredFormat(picture.format())) return {};
    const qsizetype rowBytes = qsizetype{picture.width()} * kBytesPerPixel;
    QByteArray data(kHeaderBytes + rowBytes * picture.height(), Qt::Uninitialized);
    auto* bytes = reinterpret_cast<uchar*>(data.data());
    std::memcpy(bytes, kMagic, sizeof kMagic);
    qToLittleEndian<quint32>(static_cast<quint32>(picture.width()), bytes + 4);
    qToLittleEndian<quint32>(static_cast<quint32>(picture.height()), bytes + 8);
    qToLittleEndian<quint32>(static_cast<quint32>(picture.format()), bytes + 12);
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(bytes + kHeaderBytes + rowBytes * y, picture.constScanLine(y),
                    static_cast<size_t>(rowBytes));
    return data;
}

QSize RawPictureSize(const QByteArray& data)
{
    Header header;
    if (!ReadHeader(data, &header)) return {};
    return QSize(static_cast<int>(header.width), static_cast<int>(header.height));
}

QImage DecodeRawPicture(const QByteArray& data)
{
    Header header;
    if (!ReadHeader(data, &header)) return {};
    const int width = static_cast<int>(header.width);
    const int height = static_cast<int>(header.height);
    const qsizetype rowBytes = qsizetype{width} * kBytesPerPixel;
    const auto* pixels = reinterpret_cast<const uchar*>(data.constData()) + kHeaderBytes;
    // Rows that are not 4-byte aligned cannot be shared with an image.
    if (reinterpret_cast<quintptr>(pixels) % kBytesPerPixel != 0)
        return QImage(pixels, width, height, rowBytes, header.format).copy();
    // The image keeps its own reference to the bytes for as long as it (or
    // a copy of it) lives.
    auto* kept = new QByteArray(data);
    return QImage(
        reinterpret_cast<const uchar*>(kept->constData()) + kHeaderBytes, width, height, rowBytes,
        header.format, [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, kept);
}

}  // namespace quizorb
