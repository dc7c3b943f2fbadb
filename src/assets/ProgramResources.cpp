#include "assets/ProgramResources.h"

#include <QPixmap>

// The resource file lives in a static library; referencing its initialiser
// keeps the linker from dropping it. Q_INIT_RESOURCE must be used outside any
// namespace.
static void InitProgramResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(program);
        return true;
    }();
    (void)done;
}

namespace quizorb {

QCursor ProgramCursor(int id)
{
    InitProgramResources();
    if (id != kCursorPoint && id != kCursorGrab && id != kCursorOpenHand) return QCursor(Qt::ArrowCursor);
    const QPixmap picture(QStringLiteral(":/program/cursor%1.png").arg(id));
    if (picture.isNull()) return QCursor(Qt::ArrowCursor);
    return QCursor(picture, 6, 0);
}

QIcon ProgramIcon()
{
    InitProgramResources();
    QIcon icon;
    for (int size : {16, 32, 48, 256}) {
        icon.addFile(QStringLiteral(":/program/icon%1-%2.png").arg(kIconApp).arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace quizorb
