#include "platform/ScaledDialog.h"

#include <QApplication>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QVBoxLayout>
#include <cmath>

#include "platform/ContentScale.h"

namespace quizorb {

namespace {

// A plain dialog window holding a view of one embedded dialog, scaled.
class ScaledDialogFrame : public QDialog {
public:
    ScaledDialogFrame(QDialog& inner, double viewScale, QWidget* owner) : QDialog(owner)
    {
        setWindowTitle(inner.windowTitle());
        setWindowIcon(inner.windowIcon());
        view_ = new QGraphicsView(&scene_, this);
        view_->setFrameShape(QFrame::NoFrame);
        view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view_->setTransform(QTransform::fromScale(viewScale, viewScale));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view_);
        proxy_ = scene_.addWidget(&inner);
        viewScale_ = viewScale;
        Fit();
        connect(proxy_, &QGraphicsWidget::geometryChanged, this, &ScaledDialogFrame::Fit);
        connect(&inner, &QDialog::finished, this, &QDialog::done);
    }
    ~ScaledDialogFrame() override
    {
        // The dialog belongs to the caller: take it out before the scene
        // would delete it.
        if (proxy_) proxy_->setWidget(nullptr);
    }

private:
    void Fit()
    {
        const QRectF area = proxy_->geometry();
        scene_.setSceneRect(area);
        const QSize size(static_cast<int>(std::ceil(area.width() * viewScale_)),
                         static_cast<int>(std::ceil(area.height() * viewScale_)));
        setFixedSize(size);
    }

    QGraphicsScene scene_;
    QGraphicsView* view_ = nullptr;
    QPointer<QGraphicsProxyWidget> proxy_;
    double viewScale_ = 1;
};

}  // namespace

QWidget* RealWindowOf(QWidget* widget)
{
    while (widget) {
        QWidget* window = widget->window();
        const QGraphicsProxyWidget* proxy = window->graphicsProxyWidget();
        if (!proxy || !proxy->scene() || proxy->scene()->views().isEmpty()) return window;
        widget = proxy->scene()->views().first();
    }
    return nullptr;
}

namespace {

// A window manager gives the activation back to the window a dialog
// belonged to; without one (a bare X server) that window takes it back
// itself, so that its keyboard focus works on after the dialog.
int GivingActivationBack(QWidget* owner, int result)
{
    if (owner != nullptr && owner->isVisible() && QApplication::activeWindow() == nullptr)
        owner->activateWindow();
    return result;
}

}  // namespace

int ExecScaled(QDialog& dialog)
{
    QWidget* owner = RealWindowOf(dialog.parentWidget());
    const double screenRatio = owner ? owner->devicePixelRatioF() : dialog.devicePixelRatioF();
    const double viewScale = ContentScale() / screenRatio;
    // Qt's own print and file dialogs keep the desktop's scaling.
    const bool desktopDialog = dialog.inherits("QAbstractPrintDialog") || dialog.inherits("QFileDialog");
    if (IsUnscaled(viewScale) || desktopDialog) return GivingActivationBack(owner, dialog.exec());

    QWidget* parent = dialog.parentWidget();
    const Qt::WindowFlags flags = dialog.windowFlags();
    // A dialog whose parent is drawn in a scaled view has been taken into
    // that view's scene as a window of its own: it leaves it for its frame.
    if (QGraphicsProxyWidget* embedded = dialog.graphicsProxyWidget()) {
        embedded->setWidget(nullptr);
        delete embedded;
    }
    // Embedded as a plain frameless widget: the frame window carries the
    // title and the border.
    dialog.setParent(nullptr, Qt::Widget | Qt::FramelessWindowHint);
    int result = QDialog::Rejected;
    {
        ScaledDialogFrame frame(dialog, viewScale, owner);
        frame.setWindowFlag(Qt::BypassGraphicsProxyWidget);
        result = frame.exec();
    }
    dialog.setParent(parent, flags);
    return GivingActivationBack(owner, result);
}

}  // namespace quizorb
