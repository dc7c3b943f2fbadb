// The libraries of each language's pictures with text: they hold only the
// pictures whose text differs from English, at the base library's sizes, and
// the program takes a picture from the current language's library, falling
// back to the base one.
#include <gtest/gtest.h>

#include <QDir>
#include <QMap>

#include "LibraryPictures.h"
#include "assets/Art.h"
#include "assets/ArtIds.h"
#include "platform/ContentScale.h"
#include "platform/Language.h"

namespace quizorb {
namespace {

const char* const kLanguages[] = {"de", "fr", "es", "pt_BR", "zh_CN"};

QString LibraryPath(const QString& name)
{
    return QFileInfo(QStringLiteral(QUIZORB_ARTPACK)).absoluteDir().filePath(name);
}

// Every picture of the library at `path` with the size its header gives.
QMap<int, QSize> SizesIn(const QString& path)
{
    QMap<int, QSize> sizes;
    const QMap<int, testing::StoredPicture> pictures = testing::PicturesOf(path);
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) sizes.insert(it.key(), it->size);
    return sizes;
}

TEST(LanguageLibraries, HoldThePicturesWithTextAtEveryScale)
{
    const QMap<int, QSize> base = SizesIn(QStringLiteral(QUIZORB_ARTPACK));
    ASSERT_FALSE(base.isEmpty());
    for (const char* language : kLanguages) {
        for (int scale : {1, 2, 3}) {
            const QString name =
                scale == 1 ? QStringLiteral("artpack.%1.dll").arg(QLatin1String(language))
                           : QStringLiteral("artpack.%1@%2x.dll").arg(QLatin1String(language)).arg(scale);
            SCOPED_TRACE(name.toStdString());
            const QMap<int, QSize> pictures = SizesIn(LibraryPath(name));
            // The menu's background and its buttons carry text; the pattern
            // behind the windows does not.
            EXPECT_TRUE(pictures.contains(kArtMenuBackground));
            EXPECT_TRUE(pictures.contains(kArtMenuColumnDrillNormal));
            EXPECT_FALSE(pictures.contains(kArtFullScreenTile));
            EXPECT_LT(pictures.size(), base.size());
            for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
                ASSERT_TRUE(base.contains(it.key())) << it.key();
                EXPECT_EQ(it.value(), base.value(it.key()) * scale) << it.key();
            }
        }
    }
}

TEST(LanguageLibraries, APictureComesInTheProgramsLanguageOrElseInEnglish)
{
    int code = -1;
    ASSERT_TRUE(OpenArtLibrary(QStringLiteral(QUIZORB_ARTPACK), &code)) << code;
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    const QImage englishMenu = LoadArtBitmap(kArtMenuBackground).toImage();
    const QImage englishTile = LoadArtBitmap(kArtFullScreenTile).toImage();
    SetContentScale(2);
    const QImage englishMenuAt2 = ScaledArtBitmap(kArtMenuBackground).toImage();
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(ApplyLanguage(QLatin1String(language)));
        EXPECT_NE(LoadArtBitmap(kArtMenuBackground).toImage(), englishMenu);
        EXPECT_EQ(LoadArtBitmap(kArtFullScreenTile).toImage(), englishTile) << "from the base library";
        const QImage menuAt2 = ScaledArtBitmap(kArtMenuBackground).toImage();
        EXPECT_EQ(menuAt2.size(), englishMenuAt2.size());
        EXPECT_NE(menuAt2, englishMenuAt2);
    }
    // Back to English, the English pictures again.
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    EXPECT_EQ(LoadArtBitmap(kArtMenuBackground).toImage(), englishMenu);
    EXPECT_EQ(ScaledArtBitmap(kArtMenuBackground).toImage(), englishMenuAt2);
    SetContentScale(1);
    CloseArtLibrary();
}

}  // namespace
}  // namespace quizorb
