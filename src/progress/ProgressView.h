// A child's progress on screen: one chart per mode with the totals, the
// times-table grid with its colour key and the recent mistakes with their
// right answers, on the progress screen's background at 982 x 700.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "history/ProgressData.h"

namespace quizorb {

class ProgressView : public QWidget {
    Q_OBJECT
public:
    // `picture` is the child's profile picture (an index of ProfilePicture).
    ProgressView(QWidget* parent, const QString& child, int picture, const history::ProgressData& progress);

    const history::ProgressData& Data() const { return data_; }
    QString Child() const { return child_; }
    // The line under the child's name: what was played, or why nothing shows.
    QString Summary() const { return summary_; }
    // Replaces that line (the screen says so when the history cannot be read).
    void SetSummary(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintNamePlate(QPainter& p) const;
    void PaintGridKey(QPainter& p) const;

    history::ProgressData data_;
    QString child_;
    QString summary_;
    QImage picture_;
    QPixmap background_;
};

// The grid alone, painted to fit the widget.
class MasteryGridWidget : public QWidget {
    Q_OBJECT
public:
    MasteryGridWidget(QWidget* parent, const history::MasteryGrid& grid, const history::FluencyGrid& fluency);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    history::MasteryGrid grid_;
    history::FluencyGrid fluency_;
};

}  // namespace quizorb
