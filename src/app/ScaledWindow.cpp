/*
 * Shows the main window inside a graphics scene, scaled by one factor. The constructor embeds the
 * main window through a proxy. Rescale then fits the design to the view's device pixels, sets the
 * view transform and the process-wide content scale, and tells the main window when the factor
 * changes. It runs on every proxy geometry change, view resize and Place. The margins are tiled
 * with the background pattern. Close and window-state events are passed on to the main window.
 * While windowed, the viewport's filter turns edge hovers into resize cursors and edge presses
 * into platform resizes.
 */
#include "app/ScaledWindow.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <cmath>
#include <cstdlib>

#include "app/MainWindow.h"
#include "app/QuizorbApp.h"
#include "app/ShellLayout.h"
#include "assets/Art.h"
#include "assets/ArtIds.h"
#include "platform/ContentScale.h"

namespace quizorb {

namespace {

constexpr int kTilePicture = kArtFullScreenTile;

int DevicePixels(double logical, double ratio)
{
    // Rounds half away from zero. For example, 1366 logical pixels at ratio 1.25 give 1707.5,
    // which becomes 1708.
    return static_cast<int>(std::lround(logical * ratio));
}

Qt::CursorShape EdgeCursor(Qt::Edges edges)
{
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // Top-left and bottom-right corners take the falling diagonal cursor. For example,
        // TopEdge|RightEdge gives SizeBDiagCursor.
        const bool falling =
            edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

}  // namespace

ScaledWindow::ScaledWindow(MainWindow& design) : design_(design)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(design.windowTitle());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setScene(&scene_);
    proxy_ = scene_.addWidget(&design);
    connect(proxy_, &QGraphicsWidget::geometryChanged, this, &ScaledWindow::Rescale);
    viewport()->installEventFilter(this);
    // Tracking delivers moves with no button held, which the edge cursors need.
    viewport()->setMouseTracking(true);
    // The margins' pattern and the design cover every pixel: filling the
    // whole viewport first would only cost time on a large screen.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    design.ShowIn(this);
}

ScaledWindow::~ScaledWindow()
{
    // The main window belongs to its owner, not to the scene.
    if (proxy_) proxy_->setWidget(nullptr);
    // Content scale returns to 1 once no view scales the design.
    SetContentScale(1);
}

void ScaledWindow::Place(int mode)
{
    // Before the window is shown, screen() can be null, so the primary screen stands in.
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    // abs() places a minimised mode (-1 or -2) as the mode it came from.
    if (std::abs(mode) == kFullScreen) {
        // Clears the windowed minimum so it cannot constrain the full-screen geometry.
        setMinimumSize(0, 0);
        setWindowState(Qt::WindowFullScreen);
        setGeometry(shown->geometry());
    } else {
        const QRect work = shown->availableGeometry();
        const double ratio = shown->devicePixelRatio();
        // The factor is chosen in device pixels; dividing by the ratio converts the size back to
        // logical pixels. For example, factor 1.5 at ratio 1.25 sizes the window at 1.2 times the
        // windowed design.
        const double factor =
            WindowedScaleFactor(DevicePixels(work.width(), ratio), DevicePixels(work.height(), ratio));
        const QSize size(DevicePixels(kWindowedWidth, factor / ratio),
                         DevicePixels(kWindowedHeight, factor / ratio));
        // Never smaller than the design at 1 x.
        setMinimumSize(DevicePixels(kWindowedWidth, 1 / ratio), DevicePixels(kWindowedHeight, 1 / ratio));
        setWindowState(Qt::WindowNoState);
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, work));
    }
    // setGeometry to an unchanged size sends no resize event, so Rescale is called directly as
    // well.
    Rescale();
}

QRect ScaledWindow::DesignRect() const
{
    const QRectF design = sceneRect();
    // The transform is a uniform scale, so m11 alone scales both sides of the design.
    const double scale = transform().m11();
    return QRect(mapFromScene(design.topLeft()),
                 QSize(static_cast<int>(std::lround(design.width() * scale)),
                       static_cast<int>(std::lround(design.height() * scale))));
}

void ScaledWindow::Rescale()
{
    // The proxy can vanish with the main window. Its geometry is empty before the design has a
    // size.
    if (!proxy_) return;
    const QRectF design = proxy_->geometry();
    if (design.isEmpty()) return;
    scene_.setSceneRect(design);
    const double ratio = devicePixelRatioF();
    const ShellScale fit = FitScale(DevicePixels(width(), ratio), DevicePixels(height(), ratio),
                                    static_cast<int>(design.width()), static_cast<int>(design.height()));
    const bool changed = fit.factor != factor_;
    factor_ = fit.factor;
    // View coordinates are logical, so the transform divides the factor by the ratio. For example,
    // factor 2 at ratio 2 is a transform of 1.
    setTransform(QTransform::fromScale(factor_ / ratio, factor_ / ratio));
    SetContentScale(factor_);
    // Pictures are redrawn only when the factor actually changed.
    if (changed) design_.ScaleChanged();
}

void ScaledWindow::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    Rescale();
}

void ScaledWindow::drawBackground(QPainter* painter, const QRectF& rect)
{
    // The pattern continues the one the full-screen design draws from its
    // own top-left corner, at the same scale.
    if (tile_.isNull() || tile_.devicePixelRatio() != factor_) tile_ = ScaledArtBitmap(kTilePicture);
    if (tile_.isNull()) {
        QGraphicsView::drawBackground(painter, rect);
        return;
    }
    // Only the margins: the design covers the rest. The strips reach one
    // pixel into the design, so that no gap shows where its edge falls
    // between device pixels.
    const QRectF design = sceneRect().adjusted(1, 1, -1, -1);
    // The strips lie above, below, left and right; the side strips span only the design's height,
    // so no strip overlaps another.
    const QRectF strips[] = {
        QRectF(QPointF(rect.left(), rect.top()), QPointF(rect.right(), design.top())),
        QRectF(QPointF(rect.left(), design.bottom()), QPointF(rect.right(), rect.bottom())),
        QRectF(QPointF(rect.left(), design.top()), QPointF(design.left(), design.bottom())),
        QRectF(QPointF(design.right(), design.top()), QPointF(rect.right(), design.bottom())),
    };
    for (const QRectF& strip : strips) DrawTiledPattern(*painter, strip.intersected(rect), tile_);
}

void ScaledWindow::closeEvent(QCloseEvent* event)
{
    // The window ends only through the main window's close command.
    event->ignore();
    design_.RequestClose();
}

void ScaledWindow::changeEvent(QEvent* event)
{
    QGraphicsView::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) design_.OnWindowStateChanged();
}

Qt::Edges ScaledWindow::ResizeEdgesAt(const QPoint& point) const
{
    Qt::Edges edges;
    // The zones combine at corners. For example, point (2, 3) gives LeftEdge|TopEdge, and on an
    // 800-wide window any x of 794 or more is the right edge.
    if (point.x() < kResizeZone) edges |= Qt::LeftEdge;
    if (point.x() >= width() - kResizeZone) edges |= Qt::RightEdge;
    if (point.y() < kResizeZone) edges |= Qt::TopEdge;
    if (point.y() >= height() - kResizeZone) edges |= Qt::BottomEdge;
    return edges;
}

bool ScaledWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only viewport events while windowed are handled; in any other mode everything passes
    // through.
    if (watched != viewport() || App().windowMode != kWindowed)
        return QGraphicsView::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const Qt::Edges edges =
            mouse->buttons() == Qt::NoButton ? ResizeEdgesAt(mouse->position().toPoint()) : Qt::Edges();
        if (edges) {
            viewport()->setCursor(EdgeCursor(edges));
            edgeCursorShown_ = true;
            return true;
        }
        // The cursor is reset once, on leaving the zones.
        if (edgeCursorShown_) {
            viewport()->unsetCursor();
            edgeCursorShown_ = false;
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const Qt::Edges edges = ResizeEdgesAt(mouse->position().toPoint());
        // The resize is left to the platform, and the press is consumed so the design never sees
        // it.
        if (mouse->button() == Qt::LeftButton && edges && windowHandle()) {
            windowHandle()->startSystemResize(edges);
            return true;
        }
    }
    return QGraphicsView::eventFilter(watched, event);
}

}  // namespace quizorb
