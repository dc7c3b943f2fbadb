// The spoken praise and encouragement: each clip in the program's language,
// from the runtime folder's wav/ tree.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/Language.h"
#include "practice/board/Praise.h"

namespace quizorb {
namespace {

// Turns the backslash paths the sound functions return into forward-slash paths for the existence
// check.
QString OnDisk(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

TEST(Praise, EveryClipIsSpokenInTheProgramsLanguage)
{
    for (const Language& language : Languages()) {
        SCOPED_TRACE(language.code);
        ASSERT_TRUE(ApplyLanguage(QLatin1String(language.code)));
        // English clips sit directly in the voice folder, every other language in a subfolder
        // named by its code.
        const QString folder = QLatin1String(language.code) == QLatin1String("en")
                                   ? QStringLiteral(".\\wav\\voice\\")
                                   : QStringLiteral(".\\wav\\voice\\%1\\").arg(QLatin1String(language.code));
        // Draws 0 to 4 pick praise clips and draws 0 to 1 encouragement clips; each must lie under
        // the language's folder and exist on disk.
        for (int draw = 0; draw < 5; ++draw) {
            const QString praise = PraiseSound(draw);
            EXPECT_TRUE(praise.startsWith(folder)) << praise.toStdString();
            EXPECT_TRUE(QFile::exists(OnDisk(praise))) << praise.toStdString();
        }
        for (int draw = 0; draw < 2; ++draw) {
            const QString encouragement = EncouragementSound(draw);
            EXPECT_TRUE(encouragement.startsWith(folder)) << encouragement.toStdString();
            EXPECT_TRUE(QFile::exists(OnDisk(encouragement))) << encouragement.toStdString();
        }
    }
    // Switches back to English so later tests don't run in the last language of the list.
    ApplyLanguage(QStringLiteral("en"));
}

}  // namespace
}  // namespace quizorb
