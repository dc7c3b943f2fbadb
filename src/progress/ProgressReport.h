// The one-page report for parents: the charts, the times-table grid,
// totals per mode, the recent mistakes and the date, as a PDF file.
#pragma once

#include <QDateTime>
#include <QString>

#include "history/ProgressData.h"

namespace quizorb {

// Writes the report of `child` to `path`; false when the file cannot be
// written.
bool WriteProgressReport(const QString& path, const QString& child, const history::ProgressData& data,
                         const QDateTime& madeAt);

// "3 h 05 min", "12 min", "40 s": how long a child spent.
QString DurationText(double seconds);

}  // namespace quizorb
