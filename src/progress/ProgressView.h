// A child's progress on screen: one chart per mode, the times-table grid
// and the recent mistakes with their right answers.
#pragma once

#include <QWidget>

#include "history/ProgressData.h"

namespace quizorb {

class ProgressView : public QWidget {
    Q_OBJECT
public:
    ProgressView(QWidget* parent, const QString& child, const history::ProgressData& progress);

    const history::ProgressData& Data() const { return data_; }

private:
    history::ProgressData data_;
};

// The grid alone, painted to fit the widget.
class MasteryGridWidget : public QWidget {
    Q_OBJECT
public:
    MasteryGridWidget(QWidget* parent, const history::MasteryGrid& grid);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    history::MasteryGrid grid_;
};

}  // namespace quizorb
