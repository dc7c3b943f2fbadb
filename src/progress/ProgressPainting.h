// Drawing a child's progress, shared by the progress view and the report
// for parents: mode names, the times-table grid and the charts' series.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <vector>

#include "history/ProgressData.h"

class QChart;
class QPainter;

namespace quizorb {

// The registered modes that have a chart (ModeRecord::chart), in the menu's
// order, with their names.
struct ModeInfo {
    std::u16string_view mode;  // as the history stores it
    const char* title;         // English, translated by ModeTitle
    bool rightRate;            // practice modes chart the right-answer rate, games their score
};
std::vector<ModeInfo> ProgressModes();
// A mode's title in the current language.
QString ModeTitle(const ModeInfo& mode);

// The 10 x 10 times-table grid with its row and column headings, filling
// `box` (square cells).
// The name of a fluency state, as the grid's key shows it.
QString FluencyName(history::Fluency fluency);
// The grid's key in one row across `box`, in the painter's font.
void PaintFluencyKey(QPainter& p, const QRectF& box);
// The colour of a fact's square: how fluently the child knows it.
QColor FluencyColour(history::Fluency fluency);
// Each square coloured by the fact's fluency and showing its counts.
void PaintMasteryGrid(QPainter& p, const QRectF& box, const history::MasteryGrid& grid,
                      const history::FluencyGrid& fluency);

// A chart of one mode over time: each session's final score (games) or
// right-answer rate in per cent (practice runs), by the session's start.
QChart* NewModeChart(const ModeInfo& mode, const history::ProgressData& data);
// Puts the chart's title on two lines when one line is wider than a chart
// `width` pixels wide can show (the chart would cut it short).
void FitChartTitle(QChart* chart, double width);

}  // namespace quizorb
