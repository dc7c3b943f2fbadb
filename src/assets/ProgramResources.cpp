#include "assets/ProgramResources.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cmath>

#include "platform/ContentScale.h"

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

namespace {
// The cursors' hot spot: the tip of the pointing finger, (6, 0).
constexpr int kCursorHotX = 6;
}  // namespace

QCursor ProgramCursor(int id)
{
    InitProgramResources();
    if (id != kCursorPoint && id != kCursorGrab && id != kCursorOpenHand) return QCursor(Qt::ArrowCursor);
    const QPixmap picture(QStringLiteral(":/program/cursor%1.png").arg(id));
    if (picture.isNull()) return QCursor(Qt::ArrowCursor);
    const double factor = ContentScale();
    if (IsUnscaled(factor)) return QCursor(picture, kCursorHotX, 0);
    // In a scaled window the pointer grows with everything else.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double screenRatio = screen ? screen->devicePixelRatio() : 1;
    const int pixels = static_cast<int>(std::lround(picture.width() * factor));
    QPixmap scaled = picture.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(screenRatio);
    return QCursor(scaled, static_cast<int>(std::lround(kCursorHotX * factor / screenRatio)), 0);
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
