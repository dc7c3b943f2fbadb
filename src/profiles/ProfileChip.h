// The small chip in the main menu's top-right corner: the current child's
// picture and name. Clicking it opens the profile dialog.
#pragma once

#include <QPainterPath>
#include <QWidget>
#include <functional>

namespace quizorb {

class ProfileService;

class ProfileChip : public QWidget {
    Q_OBJECT
public:
    // Where the chip sits in the menu: the top-right corner, clear of the
    // buttons and the preview area.
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 52;
    static constexpr int kRightMargin = 16;
    static constexpr int kTop = 10;

    ProfileChip(QWidget* menu, ProfileService& service);

    // What a click does; the menu opens the profile dialog.
    std::function<void()> onClick;

    QString Name() const;
    int Picture() const;
    // The reviews due today for the child playing, as the chip shows them.
    int DueReviews() const { return dueReviews_; }
    // What a screen reader says for the chip: the name and the line under
    // it ("Guest, who is playing?").
    QString SpokenName() const;
    // Whether the chip shows the "offline" mark.
    bool ShowsOffline() const { return offline_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Counts the reviews due, which the chip shows under the name.
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CountDueReviews();
    // The line under the name: the reviews due today, else what the chip
    // is for.
    QString Hint() const;
    void UpdateSpokenName();
    // The rounded body the chip paints, which the focus ring follows.
    QPainterPath BodyShape() const;

    ProfileService& service_;
    int dueReviews_ = 0;
    bool hover_ = false;
    bool offline_ = false;  // records have waited long for the school's server
    bool spacePressed_ = false;
};

// Puts the profile chip on the menu when the program runs with profiles.
// `showProgress` opens the progress screen; the profile dialog's
// "Progress…" calls it once the dialog has closed.
void AttachProfileChip(QWidget* menu, std::function<void()> showProgress);

}  // namespace quizorb
