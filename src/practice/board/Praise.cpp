#include "practice/board/Praise.h"

#include "assets/Sound.h"
#include "platform/Random.h"

namespace quizorb {

QString PraiseSound(int draw)
{
    switch (draw % 5) {
        case 0:
            return QStringLiteral(".\\wav\\voice\\good.wav");
        case 1:
            return QStringLiteral(".\\wav\\voice\\goodjob.wav");
        case 2:
            return QStringLiteral(".\\wav\\voice\\verygood.wav");
        case 3:
            return QStringLiteral(".\\wav\\voice\\great.wav");
        default:
            return QStringLiteral(".\\wav\\voice\\excellent.wav");
    }
}

QString EncouragementSound(int draw)
{
    return draw % 2 == 0 ? QStringLiteral(".\\wav\\voice\\comeon.wav")
                         : QStringLiteral(".\\wav\\voice\\oh.wav");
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
