#pragma once

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPixmap>
#include <QPointer>

namespace quizorb {

class MainWindow;

// The program's window on a screen other than 1024 x 768 device pixels: a
// frameless view that shows the main window's design (the 1024 x 768 full
// screen or the 981 x 727 window) scaled by one factor, the largest at which
// it fits, and centred, with the background pattern in the margins at the
// same scale. The main window is embedded in it unchanged, in design
// coordinates; the view maps every mouse position back, and texts, shapes
// and pictures are drawn at the screen's resolution. The main window's own
// window commands (full screen, windowed, minimise, move, close) act on this
// window instead.
//
// Windowed, the window opens at WindowedScaleFactor of the screen's work
// area and can be resized by dragging its edges and corners; the design then
// takes the largest factor that fits the new size.
class ScaledWindow : public QGraphicsView {
    Q_OBJECT
public:
    explicit ScaledWindow(MainWindow& design);
    ~ScaledWindow() override;

    // Places the window for the display mode `mode` (a minimised mode as the
    // mode it came from): full screen over the whole screen, windowed
    // centred in the work area at the windowed factor.
    void Place(int mode);

    // Device pixels per design pixel.
    double Factor() const { return factor_; }
    // Where the design lies in the window, in the window's coordinates.
    QRect DesignRect() const;

    // The width of the zones along the window's edges that resize it
    // (windowed only), in the window's coordinates.
    static constexpr int kResizeZone = 6;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Rescale();
    Qt::Edges ResizeEdgesAt(const QPoint& point) const;

    MainWindow& design_;
    QGraphicsScene scene_;
    // Gone with the main window when that is destroyed first.
    QPointer<QGraphicsProxyWidget> proxy_;
    double factor_ = 1;
    QPixmap tile_;
    bool edgeCursorShown_ = false;
};

}  // namespace quizorb
