// artgen: draws every picture of the catalogue and packs the picture library
// artpack.dll (or, with --scale 2 or 3, the same pictures drawn two or three
// times finer: artpack@2x.dll, artpack@3x.dll); lists a library; draws
// contact sheets; draws the program's own icon and cursors.
//
//   artgen --build <catalogue.tsv> <work dir> <artpack.dll> --rcc <rcc> [--scale 1|2|3]
//          [--lang <code> --translations <folder of quizorb_<code>.qm>]
//   artgen --list <artpack.dll>
//   artgen --contact-sheet <out.png> --library <artpack.dll> --catalogue <catalogue.tsv>
//   artgen --program-resources <dir>
//   artgen --hicolor-icons <dir> <name>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QProcess>
#include <QTextStream>
#include <QTranslator>
#include <cstdio>

#include "Catalogue.h"
#include "ContactSheet.h"
#include "Painters.h"
#include "Style.h"
#include "assets/Art.h"
#include "assets/RawPicture.h"

using namespace quizorb;
using namespace quizorb::artgen;

namespace {

QTextStream& Err()
{
    static QTextStream err(stderr);
    return err;
}

int Fail(const QString& message)
{
    Err() << "artgen: " << message << Qt::endl;
    return 1;
}

bool SaveImage(const QImage& image, const QString& path, const char* format, int quality = -1)
{
    QImageWriter writer(path, format);
    if (quality >= 0) writer.setQuality(quality);
    return writer.write(image);
}

bool IsMask(const CatalogueEntry& entry)
{
    return entry.recipe.startsWith(QLatin1String("mask:"));
}

// The 2x and 3x libraries store their bitmaps and "PNG" pictures as raw
// pixels, compressed by the library: the program reads the large ones at
// start-up several times faster than from PNG. Masks (1-bit) and photos
// (JPG) keep their own formats.
bool StoredRaw(const CatalogueEntry& entry, int scale)
{
    return scale > 1 && entry.kind != ArtKind::Jpg && !IsMask(entry);
}

QString FileName(const CatalogueEntry& entry, int scale)
{
    QString extension = QStringLiteral("png");
    if (entry.kind == ArtKind::Jpg) extension = QStringLiteral("jpg");
    if (StoredRaw(entry, scale)) extension = QStringLiteral("raw");
    return QStringLiteral("%1/%2.%3").arg(ArtKindName(entry.kind)).arg(entry.id).arg(extension);
}

bool SaveRaw(const QImage& image, const QString& path)
{
    const QByteArray data = EncodeRawPicture(image);
    QFile file(path);
    return !data.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(data) == data.size();
}

// The pictures of `language`'s library: with its translator installed,
// those that come out different from English (the ones that carry text).
struct LanguageBuild {
    QTranslator* translator = nullptr;  // none: the base library, every picture
};

int Build(const QString& cataloguePath, const QString& workDir, const QString& outPath, const QString& rcc,
          int scale, const LanguageBuild& language)
{
    QString error;
    const std::optional<Catalogue> catalogue = ReadCatalogue(cataloguePath, &error);
    if (!catalogue) return Fail(error);

    QDir work(workDir);
    for (ArtKind kind : {ArtKind::Bitmap, ArtKind::Png, ArtKind::Jpg}) {
        QDir folder(work.filePath(ArtKindName(kind)));
        folder.removeRecursively();  // no stale pictures of removed entries
        if (!work.mkpath(ArtKindName(kind)))
            return Fail(QStringLiteral("cannot create %1").arg(folder.path()));
    }

    QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n");
    for (const CatalogueEntry& entry : catalogue->entries) {
        const QImage image = DrawPicture(entry, *catalogue, scale, &error);
        if (image.isNull())
            return Fail(error.isEmpty() ? QStringLiteral("%1: not drawn").arg(entry.id) : error);
        if (language.translator) {
            QCoreApplication::removeTranslator(language.translator);
            const QImage english = DrawPicture(entry, *catalogue, scale, &error);
            QCoreApplication::installTranslator(language.translator);
            if (english == image) continue;  // no text: the base library's serves
        }
        const QString name = FileName(entry, scale);
        bool saved = false;
        if (StoredRaw(entry, scale)) {
            saved = SaveRaw(image, work.filePath(name));
        } else if (IsMask(entry)) {
            // Masks are pure black and white: store them as 1-bit pictures.
            saved = SaveImage(image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither),
                              work.filePath(name), "png");
        } else if (entry.kind == ArtKind::Jpg) {
            saved = SaveImage(image, work.filePath(name), "jpg", 92);
        } else {
            saved = SaveImage(image, work.filePath(name), "png");
        }
        if (!saved) return Fail(QStringLiteral("cannot write %1").arg(work.filePath(name)));
        qrc += QStringLiteral("  <file>%1</file>\n").arg(name);
    }
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    const QString qrcPath = work.filePath(QStringLiteral("artpack.qrc"));
    {
        QFile file(qrcPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return Fail(QStringLiteral("cannot write qrc"));
        file.write(qrc.toUtf8());
    }

    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList arguments = {QStringLiteral("--binary")};
    if (scale == 1) {
        // Format 1 stores no file times, so the same pictures always give
        // the same library file.
        arguments << QStringLiteral("--no-compress") << QStringLiteral("--format-version")
                  << QStringLiteral("1");
    } else {
        // Format 3 is the first to compress with zstd, which unpacks the raw
        // pictures faster than anything else; its file times are fixed so
        // that the same pictures still give the same file.
        arguments << QStringLiteral("--format-version") << QStringLiteral("3")
                  << QStringLiteral("--compress-algo") << QStringLiteral("zstd")
                  << QStringLiteral("--compress") << QStringLiteral("14");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_RCC_SOURCE_DATE_OVERRIDE"), QStringLiteral("1"));
        environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
    }
    arguments << QStringLiteral("-o") << outPath << qrcPath;
    process.start(rcc, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return Fail(QStringLiteral("rcc failed to pack %1").arg(outPath));
    return 0;
}

int List(const QString& libraryPath)
{
    int code = 0;
    if (!OpenArtLibrary(libraryPath, &code))
        return Fail(QStringLiteral("cannot open %1 (error %2)").arg(libraryPath).arg(code));
    QTextStream out(stdout);
    for (const ArtEntry& entry : ListArtLibrary()) {
        QSize size;
        switch (entry.kind) {
            case ArtKind::Bitmap:
                size = LoadArtBitmap(entry.id).size();
                break;
            case ArtKind::Png:
                size = LoadArtPng(entry.id).size();
                break;
            case ArtKind::Jpg:
                size = LoadArtJpg(entry.id).size();
                break;
        }
        out << ArtKindName(entry.kind) << ' ' << entry.id << ' ' << size.width() << ' ' << size.height()
            << '\n';
    }
    CloseArtLibrary();
    return 0;
}

int ProgramResources(const QString& dirPath)
{
    QDir dir(dirPath);
    if (!dir.mkpath(QStringLiteral("."))) return Fail(QStringLiteral("cannot create %1").arg(dirPath));
    for (int size : {16, 32, 48, 256}) {
        if (!SaveImage(DrawProgramIcon(size), dir.filePath(QStringLiteral("icon128-%1.png").arg(size)),
                       "png"))
            return Fail(QStringLiteral("cannot write the icon"));
    }
    for (int id : {154, 167, 168}) {
        if (!SaveImage(DrawCursor(id), dir.filePath(QStringLiteral("cursor%1.png").arg(id)), "png"))
            return Fail(QStringLiteral("cannot write cursor %1").arg(id));
    }
    return 0;
}

// The program's icon for the desktop's hicolor theme, drawn at every size
// (not scaled from one picture): <dir>/<N>x<N>/apps/<name>.png.
int HicolorIcons(const QString& dirPath, const QString& name)
{
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(dirPath).arg(size);
        if (!QDir().mkpath(folder)) return Fail(QStringLiteral("cannot create %1").arg(folder));
        if (!SaveImage(DrawProgramIcon(size), QStringLiteral("%1/%2.png").arg(folder, name), "png"))
            return Fail(QStringLiteral("cannot write the %1 pixel icon").arg(size));
    }
    return 0;
}

int Usage()
{
    Err() << "usage:\n"
             "  artgen --build <catalogue.tsv> <work dir> <artpack.dll> --rcc <rcc> [--scale 1|2|3]\n"
             "         [--lang <code> --translations <folder>]\n"
             "  artgen --list <artpack.dll>\n"
             "  artgen --contact-sheet <out.png> --library <artpack.dll> --catalogue <catalogue.tsv>\n"
             "  artgen --program-resources <dir>\n"
             "  artgen --hicolor-icons <dir> <name>\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    // Always headless, so the pictures never depend on a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto option = [&args](const QString& name) {
        const qsizetype i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
    };

    QString error;
    if (!LoadFonts(&error)) return Fail(error);

    if (args.size() >= 5 && args[1] == QLatin1String("--build")) {
        const QString rcc = option(QStringLiteral("--rcc"));
        if (rcc.isEmpty()) return Usage();
        // Image pixels per catalogue pixel: 1 for the library itself, 2 or 3
        // for the ones of the enlarged windows.
        int scale = 1;
        if (args.contains(QStringLiteral("--scale"))) {
            bool ok = false;
            scale = option(QStringLiteral("--scale")).toInt(&ok);
            if (!ok || scale < 1 || scale > 3) return Usage();
        }
        // With --lang, the library of that language's pictures (those with
        // text), translated with <translations>/quizorb_<lang>.qm.
        LanguageBuild language;
        QTranslator translator;
        if (args.contains(QStringLiteral("--lang"))) {
            const QString code = option(QStringLiteral("--lang"));
            if (!translator.load(QStringLiteral("quizorb_") + code, option(QStringLiteral("--translations"))))
                return Fail(QStringLiteral("cannot load the translations of %1").arg(code));
            QCoreApplication::installTranslator(&translator);
            language.translator = &translator;
        }
        return Build(args[2], args[3], args[4], rcc, scale, language);
    }
    if (args.size() == 3 && args[1] == QLatin1String("--list")) return List(args[2]);
    if (args.size() >= 3 && args[1] == QLatin1String("--contact-sheet")) {
        const QString library = option(QStringLiteral("--library"));
        const QString catalogue = option(QStringLiteral("--catalogue"));
        if (library.isEmpty() || catalogue.isEmpty()) return Usage();
        if (!WriteContactSheets(args[2], library, catalogue, &error)) return Fail(error);
        return 0;
    }
    if (args.size() == 3 && args[1] == QLatin1String("--program-resources")) return ProgramResources(args[2]);
    if (args.size() == 4 && args[1] == QLatin1String("--hicolor-icons"))
        return HicolorIcons(args[2], args[3]);
    return Usage();
}
