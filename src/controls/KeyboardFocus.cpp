#include "controls/KeyboardFocus.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <vector>

#include "controls/SkinButton.h"

namespace quizorb {

namespace {

constexpr const char* kRingShapeProperty = "quizorbFocusRingShape";

// Keys that move the focus (or a board's highlight).
bool MovesFocus(const QKeyEvent& key)
{
    switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            return true;
        default:
            return false;
    }
}

// The widget with the keyboard focus. In a window drawn inside a graphics
// view (the enlarged window) the application's focus is the view's; the
// focus that counts is the one inside the widget the view shows.
QWidget* FocusedWidget()
{
    QWidget* focus = QApplication::focusWidget();
    const auto* view = qobject_cast<QGraphicsView*>(focus);
    if (view == nullptr || view->scene() == nullptr) return focus;
    auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(view->scene()->focusItem());
    if (proxy == nullptr || proxy->widget() == nullptr) return focus;
    QWidget* inner = proxy->widget()->focusWidget();
    return inner != nullptr ? inner : focus;
}

}  // namespace

void ShowFocusRingAround(QWidget* widget, const QPainterPath& shape)
{
    widget->setProperty(kRingShapeProperty, QVariant::fromValue(shape));
}

QPainterPath FocusRingShape(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const SkinButton*>(widget)) {
        QPainterPath path;
        const QRegion shape = button->Shape();
        if (shape.isEmpty()) {
            path.addRect(QRectF(button->rect()));
        } else {
            path.addRegion(shape);
            path = path.simplified();
        }
        return path;
    }
    const QVariant marked = widget->property(kRingShapeProperty);
    return marked.isValid() ? marked.value<QPainterPath>() : QPainterPath();
}

void DrawFocusRing(QPainter& p, const QPainterPath& shape)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Inside the shape the widget shows itself as always: the ring is drawn
    // only around it.
    QPainterPath around;
    around.addRect(shape.boundingRect().adjusted(-kFocusRingReach - 1, -kFocusRingReach - 1,
                                                 kFocusRingReach + 1, kFocusRingReach + 1));
    p.setClipPath(around.subtracted(shape), Qt::IntersectClip);
    QPainterPathStroker stroker;
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    // The glow fades outwards; over it an ink line and the golden edge
    // (each stroke is centred on the shape's outline, so half of it lies
    // outside).
    struct Layer {
        double width;
        QColor colour;
        int alpha;
    };
    for (const Layer& layer :
         {Layer{2.0 * kFocusRingReach, kFocusRingGlow, 60}, Layer{12, kFocusRingGlow, 110},
          Layer{9, kFocusRingInk, 255}, Layer{6.5, kFocusRingEdge, 255}}) {
        stroker.setWidth(layer.width);
        QColor colour = layer.colour;
        colour.setAlpha(layer.alpha);
        p.fillPath(stroker.createStroke(shape), colour);
    }
    p.restore();
}

QImage PaintFocusRing(const QPainterPath& shape, QSize size, QPoint origin)
{
    QImage ring(size, QImage::Format_ARGB32_Premultiplied);
    ring.fill(Qt::transparent);
    QPainter p(&ring);
    p.translate(origin);
    DrawFocusRing(p, shape);
    return ring;
}

FocusRingWidget::FocusRingWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRingWidget::Follow(QWidget* target)
{
    target_ = target;
    if (!target) {
        hide();
        return;
    }
    const QRect around =
        target->geometry().adjusted(-kFocusRingReach, -kFocusRingReach, kFocusRingReach, kFocusRingReach);
    if (around != geometry()) setGeometry(around);
    shape_ = FocusRingShape(target).translated(kFocusRingReach, kFocusRingReach);
    stackUnder(target);
    show();
    update();
}

void FocusRingWidget::paintEvent(QPaintEvent* /*event*/)
{
    // Drawn as lines, not from a picture, so that it stays sharp in an
    // enlarged window.
    QPainter painter(this);
    DrawFocusRing(painter, shape_);
}

KeyboardFocus& KeyboardFocus::Instance()
{
    static QPointer<KeyboardFocus> instance;
    if (!instance) instance = new KeyboardFocus();
    return *instance;
}

KeyboardFocus::KeyboardFocus() : QObject(QCoreApplication::instance())
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &KeyboardFocus::PlaceRing);
}

FocusRingWidget* KeyboardFocus::Ring() const
{
    return ring_ && ring_->isVisible() ? ring_.data() : nullptr;
}

void KeyboardFocus::Show()
{
    if (shown_) return;
    shown_ = true;
    PlaceRing();
    emit ShownChanged(true);
}

void KeyboardFocus::Hide()
{
    if (!shown_) return;
    shown_ = false;
    PlaceRing();
    emit ShownChanged(false);
}

void KeyboardFocus::PlaceRing()
{
    QWidget* target = shown_ ? FocusedWidget() : nullptr;
    if (target && (!target->isVisible() || target->isWindow() || FocusRingShape(target).isEmpty()))
        target = nullptr;
    watched_ = target;
    if (!target) {
        if (ring_) ring_->Follow(nullptr);
        return;
    }
    if (!ring_ || ring_->parentWidget() != target->parentWidget()) {
        delete ring_.data();
        ring_ = new FocusRingWidget(target->parentWidget());
    }
    ring_->Follow(target);
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::KeyPress:
            if (MovesFocus(static_cast<const QKeyEvent&>(*event))) Show();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            Hide();
            break;
        case QEvent::FocusIn:
            // Also inside an enlarged window, where the application's focus
            // stays with the view that shows it.
            if (shown_) PlaceRing();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange:
            if (watched_ && watched == watched_) PlaceRing();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

std::vector<QWidget*> InReadingOrder(std::vector<QWidget*> widgets)
{
    std::ranges::stable_sort(widgets, {}, [](const QWidget* w) { return w->geometry().top(); });
    // Rows: a widget joins the row of the one before when their vertical
    // extents overlap by at least half the lower one's height.
    std::vector<std::vector<QWidget*>> rows;
    for (QWidget* widget : widgets) {
        const QRect g = widget->geometry();
        if (!rows.empty()) {
            const QRect first = rows.back().front()->geometry();
            const int overlap = std::min(first.bottom(), g.bottom()) - std::max(first.top(), g.top()) + 1;
            if (2 * overlap >= std::min(first.height(), g.height())) {
                rows.back().push_back(widget);
                continue;
            }
        }
        rows.push_back({widget});
    }
    std::vector<QWidget*> ordered;
    for (auto& row : rows) {
        std::ranges::stable_sort(row, {}, [](const QWidget* w) { return w->geometry().left(); });
        ordered.insert(ordered.end(), row.begin(), row.end());
    }
    return ordered;
}

void ChainTabOrder(const std::vector<QWidget*>& widgets)
{
    for (std::size_t i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

void SetReadingTabOrder(QWidget* container)
{
    std::vector<QWidget*> widgets;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && (child->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            widgets.push_back(child);
    }
    ChainTabOrder(InReadingOrder(std::move(widgets)));
}

}  // namespace quizorb
