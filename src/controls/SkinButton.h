#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <array>

namespace quizorb {

// A push button drawn from pictures of the picture library: one picture for
// each look (normal, pressed, hover, disabled), composed through a mask
// picture that also gives the button its shape. Mask pixels that are not
// pure white belong to the button; clicks outside the shape go to the window
// below. Pictures are drawn unscaled at the top-left corner, without border
// or focus rectangle. Over the button the pointer is the pointing hand
// (cursor 154).
class SkinButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SkinButton(QWidget* parent = nullptr, int controlId = 0);

    // The control id of the button in its screen's layout (0 if none).
    int ControlId() const { return controlId_; }

    // Loads the pictures with these library ids. A disabled id of 0 lets the
    // normal picture serve as the disabled one. Releases the previous
    // pictures and shape first; the button takes the mask's size, keeping its
    // position. May be called again at any time.
    void ApplySkin(int normal, int pressed, int hover, int disabled, int mask);

    // The same with pictures at hand (null pictures count as missing; a null
    // disabled picture lets the normal one serve).
    void ApplySkinPictures(const QPixmap& normal, const QPixmap& pressed, const QPixmap& hover,
                           const QPixmap& disabled, const QImage& mask);

    // The shape made of the mask's pixels that are not pure white: one
    // rectangle per maximal horizontal run, united.
    static QRegion ShapeFromMask(const QImage& mask);

    QRegion Shape() const { return shape_; }
    bool IsHovering() const { return hovering_; }
    bool IsPressedByMouse() const { return pressedByMouse_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Pictures with text come in the program's language: a new language
    // skins the button again from the same ids.
    void changeEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // `picture` with `mask` as its transparency.
    static QPixmap CutOut(const QPixmap& picture, const QImage& mask);
    QPixmap ScaledLook(const QPixmap& picture) const;
    void DrawThroughMask(QPainter& painter, const QPixmap& picture) const;
    void DrawText(QPainter& painter) const;

    int controlId_;
    QPixmap normal_;
    QPixmap pressed_;
    QPixmap hover_;
    QPixmap disabled_;
    QImage mask_;
    QRegion shape_;
    // The library ids of the pictures set by ApplySkin, by the pictures'
    // cache keys, and of the mask.
    QHash<qint64, int> pictureIds_;
    int maskId_ = 0;
    // The ids of ApplySkin (normal, pressed, hover, disabled, mask), all 0
    // when the pictures were given directly.
    std::array<int, 5> skinIds_{};
    // The pictures as drawn in a scaled window (see ScaledLook), by the
    // plain pictures' cache keys, for the factor they were made for.
    mutable QHash<qint64, QPixmap> cutOut_;
    mutable double cutOutFactor_ = 0;
    bool hovering_ = false;
    bool pressedByMouse_ = false;
    QColor textColour_;
};

}  // namespace quizorb
