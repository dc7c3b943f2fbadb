#include "assets/Art.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QResource>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quizorb {

namespace {

// The library is a Qt binary resource bundle; its pictures are mounted under
// this root, e.g. ":/artpack/png/1179.png".
const QString kRoot = QStringLiteral("/artpack");

struct LibraryState {
    bool open = false;
    QString path;
};

LibraryState& State()
{
    static LibraryState state;
    return state;
}

QString Extension(ArtKind kind)
{
    return kind == ArtKind::Jpg ? QStringLiteral("jpg") : QStringLiteral("png");
}

// Decodes one stored picture, or gives a null image when it is missing.
QImage Decode(ArtKind kind, int id)
{
    const QByteArray data = LoadArtData(kind, id);
    if (data.isEmpty()) return {};
    return QImage::fromData(data, kind == ArtKind::Jpg ? "JPG" : "PNG");
}

}  // namespace

bool OpenArtLibrary(const QString& path, int* errorCode)
{
    auto fail = [errorCode](int code) {
        if (errorCode) *errorCode = code;
        return false;
    };
    CloseArtLibrary();

    // Opening the file ourselves first gives the operating system's own
    // reason for a failure (ENOENT for a missing file, EACCES, ...).
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY);
    if (fd < 0) return fail(errno != 0 ? errno : ENOENT);
    ::close(fd);
    if (QFileInfo(path).isDir()) return fail(EISDIR);

    // A file that is not a resource bundle is reported like a file that is
    // not a loadable library.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!QResource::registerResource(absolute, kRoot)) return fail(ENOEXEC);

    State().open = true;
    State().path = absolute;
    if (errorCode) *errorCode = 0;
    return true;
}

void CloseArtLibrary()
{
    LibraryState& state = State();
    if (!state.open) return;
    QResource::unregisterResource(state.path, kRoot);
    state.open = false;
    state.path.clear();
}

bool IsArtLibraryOpen()
{
    return State().open;
}

QString ArtKindName(ArtKind kind)
{
    switch (kind) {
        case ArtKind::Bitmap:
            return QStringLiteral("bitmap");
        case ArtKind::Png:
            return QStringLiteral("png");
        case ArtKind::Jpg:
            return QStringLiteral("jpg");
    }
    return {};
}

QString ArtResourcePath(ArtKind kind, int id)
{
    return QStringLiteral(":%1/%2/%3.%4").arg(kRoot, ArtKindName(kind)).arg(id).arg(Extension(kind));
}

QByteArray LoadArtData(ArtKind kind, int id)
{
    if (!State().open) return {};
    QFile file(ArtResourcePath(kind, id));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

std::vector<ArtEntry> ListArtLibrary()
{
    std::vector<ArtEntry> entries;
    if (!State().open) return entries;
    for (ArtKind kind : {ArtKind::Bitmap, ArtKind::Png, ArtKind::Jpg}) {
        const QString folder = QStringLiteral(":%1/%2").arg(kRoot, ArtKindName(kind));
        QDirIterator it(folder, QDir::Files);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            bool ok = false;
            const int id = info.completeBaseName().toInt(&ok);
            if (ok && info.suffix() == Extension(kind)) entries.push_back({kind, id});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const ArtEntry& a, const ArtEntry& b) {
        if (a.kind != b.kind) return static_cast<int>(a.kind) < static_cast<int>(b.kind);
        return a.id < b.id;
    });
    return entries;
}

QPixmap LoadArtBitmap(int id)
{
    const QImage image = Decode(ArtKind::Bitmap, id);
    if (image.isNull()) return {};
    return QPixmap::fromImage(image);
}

QImage PremultiplyArt(const QImage& straight)
{
    if (straight.isNull()) return {};
    const QImage source = straight.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const unsigned a = qAlpha(in[x]);
            // Integer division truncates, as the library's rule demands;
            // Qt's own conversion would round instead.
            const unsigned r = qRed(in[x]) * a / 255;
            const unsigned g = qGreen(in[x]) * a / 255;
            const unsigned b = qBlue(in[x]) * a / 255;
            out[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return result;
}

QImage LoadArtPng(int id)
{
    return PremultiplyArt(Decode(ArtKind::Png, id));
}

QImage LoadArtJpg(int id)
{
    return Decode(ArtKind::Jpg, id);
}

void DrawArtPng(QPainter& painter, const QRect& dest, const QImage& picture, int opacity)
{
    if (picture.isNull() || dest.isEmpty() || opacity <= 0) return;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(std::min(opacity, 255) / 255.0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, dest.size() != picture.size());
    painter.drawImage(dest, picture);
    painter.restore();
}

void DrawArtCopy(QPainter& painter, const QRect& dest, const QImage& picture)
{
    if (picture.isNull() || dest.isEmpty()) return;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setOpacity(1.0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, dest.size() != picture.size());
    painter.drawImage(dest, picture);
    painter.restore();
}

void DrawArtCopy(QPainter& painter, const QRect& dest, const QPixmap& picture)
{
    if (picture.isNull() || dest.isEmpty()) return;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setOpacity(1.0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, dest.size() != picture.size());
    painter.drawPixmap(dest, picture);
    painter.restore();
}

void StartFrameFrom(QImage& frame, const QImage& base)
{
    if (frame.size() != base.size() || frame.format() != base.format()) {
        frame = base.copy();
    } else {
        std::memcpy(frame.bits(), base.constBits(), static_cast<std::size_t>(frame.sizeInBytes()));
    }
}

}  // namespace quizorb
