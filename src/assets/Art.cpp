#include "assets/Art.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QResource>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <optional>

#include "assets/RawPicture.h"
#include "platform/ContentScale.h"
#include "platform/Language.h"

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

// The libraries drawn at 2 x and 3 x, beside the plain one: the same ids at
// two and three times the size, mounted under "/artpack@2x" and
// "/artpack@3x".
constexpr std::array<int, 2> kLibraryScales = {2, 3};

struct ScaledLibraries {
    std::array<QString, 2> paths;  // registered files, empty when absent
    // Guards the cache and the pictures in preparation: prefetched pictures
    // are made on worker threads.
    std::mutex mutex;
    // Scaled pictures made so far, by kind, id and factor; dropped as a
    // whole when they grow past kCacheBytes.
    QHash<QString, QImage> cache;
    qint64 cacheBytes = 0;
    // Bitmaps as pixmaps, by the same keys (kept as pixmaps, so that each
    // use shares one copy of the pixels).
    QHash<QString, QPixmap> pixmaps;
    // Pictures being made on worker threads, by the same keys.
    QHash<QString, std::shared_future<QImage>> preparing;
    // The workers making them, each a list of pictures in turn.
    std::vector<std::shared_future<void>> workers;
    std::atomic<int> enlargements = 0;
};
constexpr qint64 kCacheBytes = 160LL * 1024 * 1024;

ScaledLibraries& Scaled()
{
    static ScaledLibraries libraries;
    return libraries;
}

QString ScaledRoot(int scale)
{
    return QStringLiteral("%1@%2x").arg(kRoot).arg(scale);
}

QString Extension(ArtKind kind)
{
    return kind == ArtKind::Jpg ? QStringLiteral("jpg") : QStringLiteral("png");
}

// The extension of a picture stored as its pixels (see RawPicture.h); the
// large libraries store their bitmaps and "PNG" pictures this way.
const QString kRawExtension = QStringLiteral("raw");

QString PicturePath(const QString& root, ArtKind kind, int id, const QString& extension)
{
    return QStringLiteral(":%1/%2/%3.%4").arg(root, ArtKindName(kind)).arg(id).arg(extension);
}

// The bytes of one resource, uncompressed; empty when it is missing.
QByteArray ReadResource(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.data() == nullptr) return {};
    // Uncompressed data points into the mounted library: copied, so that it
    // outlives the library.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray(reinterpret_cast<const char*>(resource.data()), resource.size());
    return resource.uncompressedData();
}

// The stored bytes of one picture of the library mounted at `root`, in
// either of its forms.
QByteArray ReadPicture(const QString& root, ArtKind kind, int id)
{
    QByteArray data = ReadResource(PicturePath(root, kind, id, Extension(kind)));
    if (data.isEmpty()) data = ReadResource(PicturePath(root, kind, id, kRawExtension));
    return data;
}

QImage DecodePicture(const QByteArray& data, ArtKind kind)
{
    if (data.isEmpty()) return {};
    if (RawPictureSize(data).isValid()) return DecodeRawPicture(data);
    return QImage::fromData(data, kind == ArtKind::Jpg ? "JPG" : "PNG");
}

// Decodes one stored picture, or gives a null image when it is missing.
QImage Decode(ArtKind kind, int id)
{
    return DecodePicture(LoadArtData(kind, id), kind);
}

// The same from the library drawn at `scale` (2 or 3).
// The current language's libraries of pictures with text
// ("artpack.<code>.dll", "@2x", "@3x" beside the plain library), mounted
// under "/artpack-lang", "/artpack-lang@2x" and "/artpack-lang@3x" while
// that language is the program's. A picture is looked up there first.
struct LanguageLibraries {
    std::mutex mutex;
    QString code = QStringLiteral("en");  // the language mounted
    std::array<QString, 3> paths;         // by scale 1, 2, 3; empty when absent
};

LanguageLibraries& LanguageState()
{
    static LanguageLibraries libraries;
    return libraries;
}

const QString kLanguageRoot = QStringLiteral("/artpack-lang");

QString LanguageRoot(int scale)
{
    return scale == 1 ? kLanguageRoot : QStringLiteral("%1@%2x").arg(kLanguageRoot).arg(scale);
}

void UnmountLanguage(LanguageLibraries& libraries)
{
    for (int scale = 1; scale <= 3; ++scale) {
        QString& path = libraries.paths[static_cast<std::size_t>(scale - 1)];
        if (!path.isEmpty()) QResource::unregisterResource(path, LanguageRoot(scale));
        path.clear();
    }
    libraries.code = QStringLiteral("en");
}

// Mounts the libraries of the program's current language, once it changed.
// Returns the language mounted.
QString MountCurrentLanguage()
{
    LanguageLibraries& libraries = LanguageState();
    const QString wanted = CurrentLanguage();
    const std::lock_guard lock(libraries.mutex);
    if (wanted == libraries.code || !State().open) return libraries.code;
    UnmountLanguage(libraries);
    libraries.code = wanted;
    if (wanted == QLatin1String("en")) return wanted;
    const QFileInfo plain(State().path);
    for (int scale = 1; scale <= 3; ++scale) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        const QString path = plain.absoluteDir().filePath(
            QStringLiteral("%1.%2%3.%4").arg(plain.completeBaseName(), wanted, suffix, plain.suffix()));
        if (QFileInfo(path).isFile() && QResource::registerResource(path, LanguageRoot(scale)))
            libraries.paths[static_cast<std::size_t>(scale - 1)] = path;
    }
    return wanted;
}

// The stored bytes of one picture at `scale` (1 for the plain library):
// from the current language's library when it has the picture, else from
// the base one.
QByteArray ReadLocalisedPicture(ArtKind kind, int id, int scale)
{
    if (MountCurrentLanguage() != QLatin1String("en")) {
        QByteArray data = ReadPicture(LanguageRoot(scale), kind, id);
        if (!data.isEmpty()) return data;
    }
    return ReadPicture(scale == 1 ? kRoot : ScaledRoot(scale), kind, id);
}

QImage DecodeScaled(ArtKind kind, int id, int scale)
{
    return DecodePicture(ReadLocalisedPicture(kind, id, scale), kind);
}

void OpenScaledLibraries(const QString& plainPath)
{
    ScaledLibraries& libraries = Scaled();
    const QFileInfo plain(plainPath);
    for (std::size_t i = 0; i < kLibraryScales.size(); ++i) {
        const QString path = plain.absoluteDir().filePath(QStringLiteral("%1@%2x.%3")
                                                              .arg(plain.completeBaseName())
                                                              .arg(kLibraryScales[i])
                                                              .arg(plain.suffix()));
        if (QFileInfo(path).isFile() && QResource::registerResource(path, ScaledRoot(kLibraryScales[i])))
            libraries.paths[i] = path;
    }
}

void CloseScaledLibraries()
{
    ScaledLibraries& libraries = Scaled();
    // No worker may still be reading a library.
    std::vector<std::shared_future<void>> workers;
    {
        const std::lock_guard lock(libraries.mutex);
        workers.swap(libraries.workers);
        libraries.preparing.clear();
    }
    for (const std::shared_future<void>& worker : workers) worker.wait();
    for (std::size_t i = 0; i < kLibraryScales.size(); ++i) {
        if (!libraries.paths[i].isEmpty())
            QResource::unregisterResource(libraries.paths[i], ScaledRoot(kLibraryScales[i]));
        libraries.paths[i].clear();
    }
    libraries.cache.clear();
    libraries.pixmaps.clear();
    libraries.cacheBytes = 0;
}

QString CacheKey(ArtKind kind, int id, double factor)
{
    // The language is part of the key: a picture with text differs by it.
    return QStringLiteral("%1/%2/%3/%4")
        .arg(static_cast<int>(kind))
        .arg(id)
        .arg(std::lround(factor * 10000))
        .arg(CurrentLanguage());
}

// `source` resized to `target`. An opaque picture reduced by less than a
// quarter is filtered bilinearly, as sharp there as averaging every covered
// pixel and twice as fast, which matters for the menu's background at
// start-up; anything else is averaged by Qt's smooth scaling.
QImage Reduce(const QImage& source, const QSize& target)
{
    constexpr double kBilinearFrom = 0.75;
    const bool slight = target.width() >= source.width() * kBilinearFrom &&
                        target.height() >= source.height() * kBilinearFrom &&
                        target.width() <= source.width() && target.height() <= source.height();
    if (!slight || source.format() != QImage::Format_RGB32)
        return source.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage reduced(target, QImage::Format_RGB32);
    QPainter painter(&reduced);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), target), source);
    return reduced;
}

// One picture for the design drawn at `factor`: from the smallest library at
// or above the factor, reduced to it (or, without such a library, the
// largest one there is, enlarged), with the factor as its device pixel
// ratio. Pictures of the "PNG" kind are premultiplied after the reduction.
// Safe on any thread.
QImage MakeScaledPicture(ArtKind kind, int id, double factor, const std::array<QString, 2>& paths)
{
    QImage source;
    int sourceScale = 1;
    for (std::size_t i = 0; i < kLibraryScales.size() && source.isNull(); ++i) {
        if (paths[i].isEmpty() || kLibraryScales[i] + 1e-9 < factor) continue;
        source = DecodeScaled(kind, id, kLibraryScales[i]);
        sourceScale = kLibraryScales[i];
    }
    for (std::size_t i = kLibraryScales.size(); i-- > 0 && source.isNull();) {
        if (paths[i].isEmpty()) continue;
        source = DecodeScaled(kind, id, kLibraryScales[i]);
        sourceScale = kLibraryScales[i];
    }
    if (source.isNull()) {
        source = Decode(kind, id);
        sourceScale = 1;
    }
    if (source.isNull()) return {};

    const QSize designSize(source.width() / sourceScale, source.height() / sourceScale);
    const QSize target = ScaledSize(designSize, factor);
    if (target.width() > source.width() || target.height() > source.height()) ++Scaled().enlargements;
    QImage picture = target == source.size() ? source : Reduce(source, target);
    if (kind == ArtKind::Png) picture = PremultiplyArt(picture);
    picture.setDevicePixelRatio(factor);
    return picture;
}

// Counts `bytes` more in the cache, starting it over when it would grow past
// kCacheBytes; the caller holds the lock.
void MakeRoom(ScaledLibraries& libraries, qint64 bytes)
{
    if (libraries.cacheBytes + bytes > kCacheBytes) {
        libraries.cache.clear();
        libraries.pixmaps.clear();
        libraries.cacheBytes = 0;
    }
    libraries.cacheBytes += bytes;
}

// The picture made for `key`, or made now (waiting for a worker that is
// making it); with `keep`, it is also kept in the cache.
QImage TakeScaledPicture(ArtKind kind, int id, double factor, bool keep)
{
    ScaledLibraries& libraries = Scaled();
    const QString key = CacheKey(kind, id, factor);
    std::shared_future<QImage> preparing;
    std::array<QString, 2> paths;
    {
        const std::lock_guard lock(libraries.mutex);
        if (auto it = libraries.cache.constFind(key); it != libraries.cache.constEnd()) return it.value();
        preparing = libraries.preparing.value(key);
        paths = libraries.paths;
    }
    QImage picture = preparing.valid() ? preparing.get() : MakeScaledPicture(kind, id, factor, paths);
    const std::lock_guard lock(libraries.mutex);
    libraries.preparing.remove(key);
    if (keep) {
        MakeRoom(libraries, picture.sizeInBytes());
        libraries.cache.insert(key, picture);
    }
    return picture;
}

QImage ScaledPicture(ArtKind kind, int id, double factor)
{
    if (IsUnscaled(factor)) {
        return kind == ArtKind::Png ? PremultiplyArt(Decode(kind, id)) : Decode(kind, id);
    }
    return TakeScaledPicture(kind, id, factor, true);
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
    OpenScaledLibraries(absolute);
    if (errorCode) *errorCode = 0;
    return true;
}

void CloseArtLibrary()
{
    LibraryState& state = State();
    if (!state.open) return;
    QResource::unregisterResource(state.path, kRoot);
    CloseScaledLibraries();
    {
        LanguageLibraries& language = LanguageState();
        const std::lock_guard lock(language.mutex);
        UnmountLanguage(language);
    }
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
    return PicturePath(kRoot, kind, id, Extension(kind));
}

QByteArray LoadArtData(ArtKind kind, int id)
{
    if (!State().open) return {};
    return ReadLocalisedPicture(kind, id, 1);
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
            if (ok && (info.suffix() == Extension(kind) || info.suffix() == kRawExtension))
                entries.push_back({kind, id});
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

QPixmap ScaledArtBitmap(int id)
{
    if (IsUnscaled(ContentScale())) return LoadArtBitmap(id);
    const double factor = ContentScale();
    ScaledLibraries& libraries = Scaled();
    const QString key = CacheKey(ArtKind::Bitmap, id, factor);
    {
        const std::lock_guard lock(libraries.mutex);
        if (auto it = libraries.pixmaps.constFind(key); it != libraries.pixmaps.constEnd()) return it.value();
    }
    QImage image = TakeScaledPicture(ArtKind::Bitmap, id, factor, false);
    if (image.isNull()) return {};
    const qint64 bytes = image.sizeInBytes();
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(factor);
    const std::lock_guard lock(libraries.mutex);
    MakeRoom(libraries, bytes);
    libraries.pixmaps.insert(key, pixmap);
    return pixmap;
}

QImage ScaledArtPng(int id)
{
    return ScaledPicture(ArtKind::Png, id, ContentScale());
}

QImage ScaledArtJpg(int id)
{
    return ScaledPicture(ArtKind::Jpg, id, ContentScale());
}

void PrefetchScaledArt(ArtKind kind, const std::vector<int>& ids, double factor)
{
    if (IsUnscaled(factor)) return;
    ScaledLibraries& libraries = Scaled();
    const std::lock_guard lock(libraries.mutex);
    std::vector<std::pair<int, std::shared_ptr<std::promise<QImage>>>> work;
    for (int id : ids) {
        const QString key = CacheKey(kind, id, factor);
        if (libraries.cache.contains(key) || libraries.preparing.contains(key)) continue;
        auto promise = std::make_shared<std::promise<QImage>>();
        libraries.preparing.insert(key, promise->get_future().share());
        work.emplace_back(id, std::move(promise));
    }
    if (work.empty()) return;
    libraries.workers.push_back(
        std::async(std::launch::async, [kind, factor, paths = libraries.paths, work = std::move(work)] {
            for (const auto& [id, promise] : work)
                promise->set_value(MakeScaledPicture(kind, id, factor, paths));
        }).share());
}

int ArtEnlargementCount()
{
    return Scaled().enlargements;
}

int ScaledArtLibraryCount()
{
    const auto& paths = Scaled().paths;
    return static_cast<int>(
        std::count_if(paths.begin(), paths.end(), [](const QString& p) { return !p.isEmpty(); }));
}

QSize DesignSize(const QImage& picture)
{
    return picture.deviceIndependentSize().toSize();
}

QSize DesignSize(const QPixmap& picture)
{
    return picture.deviceIndependentSize().toSize();
}

namespace {

// The device pixels that a design rectangle covers at `ratio`, its edges
// rounded, so that rectangles that meet in design pixels meet in device
// pixels too.
QRect DeviceRect(const QRectF& design, double ratio)
{
    const auto edge = [ratio](double value) { return static_cast<int>(std::lround(value * ratio)); };
    return QRect(QPoint(edge(design.left()), edge(design.top())),
                 QPoint(edge(design.right()) - 1, edge(design.bottom()) - 1));
}

// The device pixel of the painter's design origin when it maps design
// pixels to device pixels by a plain scale of `ratio` (and a move), as the
// scaled window does; none otherwise. A picture made at that resolution can
// then be copied pixel for pixel in device coordinates, Qt's fast path,
// instead of being sampled again through the scale.
std::optional<QPoint> DeviceOrigin(const QPainter& painter, double ratio)
{
    const QTransform t = painter.deviceTransform();
    constexpr double kTolerance = 1e-9;
    if (t.type() > QTransform::TxScale || std::abs(t.m11() - ratio) > kTolerance ||
        std::abs(t.m22() - ratio) > kTolerance)
        return std::nullopt;
    return QPoint(static_cast<int>(std::lround(t.dx())), static_cast<int>(std::lround(t.dy())));
}

// Runs `draw` with the painter's coordinates in device pixels. The device
// transform is the world transform followed by what the painter adds (the
// screen's pixel ratio, the offset of a widget rendered into another's
// painter); the world transform that cancels it all is the device
// transform's inverse followed by the world transform.
template <class Draw>
void InDevicePixels(QPainter& painter, Draw draw)
{
    painter.save();
    painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
    draw();
    painter.restore();
}

// `tile` with a device pixel ratio of 1, for tiling in device pixels; the
// last one made is kept, as the same tile is drawn at every paint.
const QPixmap& PlainTile(const QPixmap& tile)
{
    static qint64 key = 0;
    static QPixmap plain;
    if (key != tile.cacheKey() || plain.isNull()) {
        key = tile.cacheKey();
        plain = tile;
        plain.setDevicePixelRatio(1);
    }
    return plain;
}

}  // namespace

void DrawFrameRegion(QPainter& painter, const QImage& frame, const QRegion& region)
{
    const double ratio = frame.devicePixelRatio();
    if (ratio == 1) {
        for (const QRect& r : region) painter.drawImage(r.topLeft(), frame, r);
    } else if (const std::optional<QPoint> origin = DeviceOrigin(painter, ratio)) {
        InDevicePixels(painter, [&] {
            for (const QRect& r : region) {
                const QRect part = DeviceRect(r, ratio);
                painter.drawImage(QRectF(part.translated(*origin)), frame, QRectF(part));
            }
        });
    } else {
        for (const QRect& r : region) painter.drawImage(QRectF(r), frame, ScaledRect(r, ratio));
    }
}

void DrawPicturePart(QPainter& painter, const QPoint& at, const QPixmap& picture, const QRect& source)
{
    const double ratio = picture.devicePixelRatio();
    if (ratio == 1) {
        painter.drawPixmap(at, picture, source);
    } else if (const std::optional<QPoint> origin = DeviceOrigin(painter, ratio)) {
        const QRect part = DeviceRect(source, ratio);
        const QPoint place = DeviceRect(QRect(at, source.size()), ratio).topLeft() + *origin;
        InDevicePixels(painter,
                       [&] { painter.drawPixmap(QRectF(place, part.size()), picture, QRectF(part)); });
    } else {
        painter.drawPixmap(QRectF(QPointF(at), QSizeF(source.size())), picture, ScaledRect(source, ratio));
    }
}

void DrawTiledPattern(QPainter& painter, const QRectF& area, const QPixmap& tile)
{
    if (area.isEmpty() || tile.isNull()) return;
    const auto remainder = [](double value, double modulus) {
        const double r = std::fmod(value, modulus);
        return r < 0 ? r + modulus : r;
    };
    const double ratio = tile.devicePixelRatio();
    if (const std::optional<QPoint> origin = ratio != 1 ? DeviceOrigin(painter, ratio) : std::nullopt) {
        const QPixmap& plain = PlainTile(tile);
        const QRect part = DeviceRect(area, ratio);
        const QPointF offset(remainder(part.x(), plain.width()), remainder(part.y(), plain.height()));
        InDevicePixels(painter,
                       [&] { painter.drawTiledPixmap(QRectF(part.translated(*origin)), plain, offset); });
        return;
    }
    const QSizeF size = tile.deviceIndependentSize();
    painter.drawTiledPixmap(area, tile,
                            QPointF(remainder(area.x(), size.width()), remainder(area.y(), size.height())));
}

void DrawArtPng(QPainter& painter, const QRect& dest, const QImage& picture, int opacity)
{
    if (picture.isNull() || dest.isEmpty() || opacity <= 0) return;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(std::min(opacity, 255) / 255.0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, dest.size() != DesignSize(picture));
    painter.drawImage(dest, picture);
    painter.restore();
}

void DrawArtCopy(QPainter& painter, const QRect& dest, const QImage& picture)
{
    if (picture.isNull() || dest.isEmpty()) return;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setOpacity(1.0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, dest.size() != DesignSize(picture));
    painter.drawImage(dest, picture);
    painter.restore();
}

void DrawArtCopy(QPainter& painter, const QRect& dest, const QPixmap& picture)
{
    if (picture.isNull() || dest.isEmpty()) return;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setOpacity(1.0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, dest.size() != DesignSize(picture));
    painter.drawPixmap(dest, picture);
    painter.restore();
}

void StartFrameFrom(QImage& frame, const QImage& base)
{
    if (frame.size() != base.size() || frame.format() != base.format()) {
        frame = base.copy();
    } else {
        std::memcpy(frame.bits(), base.constBits(), static_cast<std::size_t>(frame.sizeInBytes()));
        frame.setDevicePixelRatio(base.devicePixelRatio());
    }
}

}  // namespace quizorb
