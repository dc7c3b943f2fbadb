#include "practice/board/Praise.h"

#include "assets/Sound.h"
#include "platform/Language.h"
#include "platform/Random.h"

namespace quizorb {

namespace {

// A spoken clip in the program's language: English ones in wav\voice, the
// others' in wav\voice\<code>, with the same names.
QString Voice(const char* name)
{
    const QString language = CurrentLanguage();
    if (language == QLatin1String("en"))
        return QStringLiteral(".\\wav\\voice\\%1.wav").arg(QLatin1String(name));
    return QStringLiteral(".\\wav\\voice\\%1\\%2.wav").arg(language, QLatin1String(name));
}

}  // namespace

QString PraiseSound(int draw)
{
    switch (draw % 5) {
        case 0:
            return Voice("good");
        case 1:
            return Voice("goodjob");
        case 2:
            return Voice("verygood");
        case 3:
            return Voice("great");
        default:
            return Voice("excellent");
    }
}

QString EncouragementSound(int draw)
{
    return Voice(draw % 2 == 0 ? "comeon" : "oh");
}

void PlayPraise()
{
    PlayWav(PraiseSound(Rand()));
}

void PlayEncouragement()
{
    PlayWav(EncouragementSound(Rand()));
}

}  // namespace quizorb
