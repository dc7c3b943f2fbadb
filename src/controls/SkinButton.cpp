#include "controls/SkinButton.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

#include "assets/Art.h"
#include "assets/ProgramResources.h"
#include "platform/ContentScale.h"
#include "platform/FittedText.h"

namespace quizorb {

SkinButton::SkinButton(QWidget* parent, int controlId)
    : QAbstractButton(parent), controlId_(controlId), textColour_(palette().color(QPalette::ButtonText))
{
    // Hover needs mouse moves without a pressed button.
    setMouseTracking(true);
    setCursor(ProgramCursor(kCursorPoint));
}

void SkinButton::ApplySkin(int normal, int pressed, int hover, int disabled, int mask)
{
    const QPixmap maskPicture = LoadArtBitmap(mask);
    ApplySkinPictures(LoadArtBitmap(normal), LoadArtBitmap(pressed), LoadArtBitmap(hover),
                      disabled != 0 ? LoadArtBitmap(disabled) : QPixmap(), maskPicture.toImage());
    // Kept for drawing the same pictures at a scaled window's resolution.
    pictureIds_ = {{normal_.cacheKey(), normal},
                   {pressed_.cacheKey(), pressed},
                   {hover_.cacheKey(), hover},
                   {disabled_.cacheKey(), disabled != 0 ? disabled : normal}};
    maskId_ = mask;
    skinIds_ = {normal, pressed, hover, disabled, mask};
}

void SkinButton::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && skinIds_[0] != 0)
        ApplySkin(skinIds_[0], skinIds_[1], skinIds_[2], skinIds_[3], skinIds_[4]);
}

void SkinButton::ApplySkinPictures(const QPixmap& normal, const QPixmap& pressed, const QPixmap& hover,
                                   const QPixmap& disabled, const QImage& mask)
{
    normal_ = normal;
    pressed_ = pressed;
    hover_ = hover;
    disabled_ = disabled.isNull() ? normal : disabled;
    mask_ = mask;
    cutOut_.clear();
    pictureIds_.clear();
    maskId_ = 0;
    skinIds_ = {};
    shape_ = ShapeFromMask(mask);
    if (mask.isNull()) {
        clearMask();
    } else {
        resize(mask.size());
        setMask(shape_);
    }
    update();
}

QRegion SkinButton::ShapeFromMask(const QImage& mask)
{
    QRegion shape;
    if (mask.isNull()) return shape;
    const QImage rgb = mask.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        int x = 0;
        while (x < rgb.width()) {
            if ((line[x] & 0xffffff) == 0xffffff) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < rgb.width() && (line[x] & 0xffffff) != 0xffffff) ++x;
            shape += QRect(start, y, x - start, 1);
        }
    }
    return shape;
}

bool SkinButton::hitButton(const QPoint& pos) const
{
    return mask_.isNull() ? rect().contains(pos) : shape_.contains(pos);
}

void SkinButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QPixmap* picture = nullptr;
    if (!isEnabled()) {
        picture = &disabled_;
    } else if (isDown()) {
        picture = &pressed_;
    } else if (hovering_ && !hover_.isNull()) {
        picture = &hover_;
    } else {
        picture = &normal_;
    }
    if (picture->isNull()) {
        painter.fillRect(rect(), palette().color(QPalette::Button));
    } else {
        DrawThroughMask(painter, *picture);
    }
    DrawText(painter);
}

// Result = ((what was there XOR picture) AND mask) XOR picture, bit by bit:
// where the mask is black the picture shows, where it is white what was
// there stays; grey mask pixels mix the two bit by bit.
void SkinButton::DrawThroughMask(QPainter& painter, const QPixmap& picture) const
{
    if (painter.deviceTransform().type() > QTransform::TxTranslate) {
        painter.drawPixmap(0, 0, ScaledLook(picture));
        return;
    }
    if (mask_.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(0, 0, picture);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawPixmap(0, 0, picture);
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(0, 0, mask_);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawPixmap(0, 0, picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Scaled (the window is fitted to a larger screen), the picture is drawn at
// the screen's resolution, and the raster operations, which work on whole
// device pixels, give way to a picture cut out by the mask once (black shows
// it, white hides it, grey lets it through in part) and drawn over.
QPixmap SkinButton::ScaledLook(const QPixmap& picture) const
{
    const double factor = ContentScale();
    if (factor != cutOutFactor_) {
        cutOut_.clear();
        cutOutFactor_ = factor;
    }
    if (auto cut = cutOut_.constFind(picture.cacheKey()); cut != cutOut_.constEnd()) return cut.value();
    const int id = pictureIds_.value(picture.cacheKey(), 0);
    QPixmap scaled = id != 0 ? ScaledArtBitmap(id) : picture;
    if (scaled.isNull()) scaled = picture;
    QPixmap look = scaled;
    if (!mask_.isNull()) {
        QImage mask = maskId_ != 0 ? ScaledArtBitmap(maskId_).toImage() : QImage();
        if (mask.size() != scaled.size()) {
            mask = mask_.convertToFormat(QImage::Format_RGB32)
                       .scaled(scaled.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        look = CutOut(scaled, mask);
    }
    return cutOut_.insert(picture.cacheKey(), look).value();
}

QPixmap SkinButton::CutOut(const QPixmap& picture, const QImage& mask)
{
    QImage cut = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage shape = mask.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < cut.height() && y < shape.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(cut.scanLine(y));
        const auto* maskLine = reinterpret_cast<const QRgb*>(shape.constScanLine(y));
        for (int x = 0; x < cut.width() && x < shape.width(); ++x) {
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 255 - qGray(maskLine[x]));
        }
    }
    QPixmap result = QPixmap::fromImage(cut);
    result.setDevicePixelRatio(picture.devicePixelRatio());
    return result;
}

void SkinButton::DrawText(QPainter& painter) const
{
    const QString label = text();
    if (label.isEmpty()) return;
    const QRect area = rect().adjusted(2, 0, -2, 0);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    painter.setFont(font());
    if (!isEnabled()) {
        painter.setPen(palette().color(QPalette::Highlight));
        DrawFittedText(painter, area, flags, label);
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        DrawFittedText(painter, area.translated(-1, -1), flags, label);
    } else if (isDown()) {
        painter.setPen(textColour_);
        DrawFittedText(painter, area.translated(1, 1), flags, label);
    } else {
        painter.setPen(textColour_);
        DrawFittedText(painter, area, flags, label);
    }
}

void SkinButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractButton::mousePressEvent(event);
        return;
    }
    if (hovering_) {
        hovering_ = false;
        update();
    }
    QAbstractButton::mousePressEvent(event);
    pressedByMouse_ = isDown();
}

void SkinButton::mouseMoveEvent(QMouseEvent* event)
{
    if (pressedByMouse_ && (event->buttons() & Qt::LeftButton)) {
        // The pushed look follows whether the pointer is over the button.
        QAbstractButton::mouseMoveEvent(event);
        return;
    }
    if (!hovering_ && hitButton(event->position().toPoint())) {
        hovering_ = true;
        update();
    }
}

void SkinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractButton::mouseReleaseEvent(event);
        return;
    }
    const bool wasPressed = pressedByMouse_;
    pressedByMouse_ = false;
    if (wasPressed) {
        // Reports a click only when released over the button.
        QAbstractButton::mouseReleaseEvent(event);
    } else {
        setDown(false);
        event->ignore();
    }
}

// A quick second click counts as a click of its own.
void SkinButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void SkinButton::leaveEvent(QEvent* event)
{
    hovering_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// Losing the focus in the middle of a press drops the press: no click follows.
void SkinButton::focusOutEvent(QFocusEvent* event)
{
    if (pressedByMouse_) {
        pressedByMouse_ = false;
        setDown(false);
    }
    QAbstractButton::focusOutEvent(event);
}

}  // namespace quizorb
