// The keyboard focus made visible: from the first key that moves it (Tab,
// Shift+Tab, an arrow key) until the next mouse click, a soft glowing ring
// follows the shape of the skinned button, keypad key or chip that holds it.
// A mouse user never sees it, so their screens stay exactly as they were.
#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>
#include <vector>

class QPainter;

namespace quizorb {

// The ring's colours: a crisp golden edge with a thin ink line outside it,
// in a soft orange glow; it stands out on the blue screens and on the cream
// panels alike.
inline const QColor kFocusRingEdge{0xff, 0xc8, 0x1e};
inline const QColor kFocusRingGlow{0xff, 0x8c, 0x00};
inline const QColor kFocusRingInk{0x26, 0x2f, 0x5a};
// How far the ring reaches outside the shape it follows, in pixels.
inline constexpr int kFocusRingReach = 8;

// Marks a widget that is not a skinned button (the profile chip) as one that
// shows the ring when it holds the focus; the ring then follows the rounded
// rectangle `shape` (in the widget's coordinates).
void ShowFocusRingAround(QWidget* widget, const QPainterPath& shape);

// The shape the ring follows around `widget`, in its own coordinates: a
// skinned button's mask, a marked widget's shape; empty for widgets that
// draw their own focus (text boxes, list views, boards).
QPainterPath FocusRingShape(const QWidget* widget);

// Draws the ring around `shape` (which stays untouched) with `painter`.
void DrawFocusRing(QPainter& painter, const QPainterPath& shape);
// The ring around `shape`, drawn into a transparent picture of `size` at
// `origin` (where the shape's origin lies in the picture).
QImage PaintFocusRing(const QPainterPath& shape, QSize size, QPoint origin);

// The ring itself: a widget with no input of its own, stacked just beneath
// the widget it surrounds (whose own picture is clipped to its shape, so the
// ring shows only outside it).
class FocusRingWidget : public QWidget {
    Q_OBJECT
public:
    explicit FocusRingWidget(QWidget* parent);
    // Surrounds `target` (a sibling) or, with nullptr, hides.
    void Follow(QWidget* target);
    QWidget* Target() const { return target_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> target_;
    QPainterPath shape_;  // the target's shape, in this widget's coordinates
};

// Whether the keyboard focus is on show, for the whole program.
class KeyboardFocus : public QObject {
    Q_OBJECT
public:
    // The one instance, made on first use (a child of the application).
    static KeyboardFocus& Instance();

    bool IsShown() const { return shown_; }
    // A key moved the focus (or a board's highlight): the focus shows.
    void Show();
    // The mouse was used: the focus hides.
    void Hide();

    // The ring on show now (nullptr while none is): for tests and pictures.
    FocusRingWidget* Ring() const;

signals:
    void ShownChanged(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardFocus();
    void PlaceRing();

    bool shown_ = false;
    QPointer<FocusRingWidget> ring_;
    QPointer<QWidget> watched_;  // the widget the ring follows, watched for moves
};

// `widgets` in reading order: rows from top to bottom (widgets whose
// vertical extents overlap by half share a row), left to right within a row.
std::vector<QWidget*> InReadingOrder(std::vector<QWidget*> widgets);
// Tab moves from each widget to the next, Shift+Tab back.
void ChainTabOrder(const std::vector<QWidget*>& widgets);
// Chains the focusable widgets directly inside `container` in reading order.
void SetReadingTabOrder(QWidget* container);

}  // namespace quizorb
