// The teacher's view of their classes (quizorb --teacher): each child of a
// class with their last activity and this week's answers, the class's
// times-table grid (how many children are fluent in each fact), each
// child's progress screen and report, and the class as CSV. It reads the
// teacher's copy, which the school's worker keeps up to date; offline it
// shows the copy and when it was fetched.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "history/HistoryRecords.h"
#include "school/ClassReport.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace quizorb {

class ProfileService;

class ClassDialog : public QDialog {
    Q_OBJECT
public:
    ClassDialog(QWidget* parent, ProfileService& service);

    QComboBox* ClassField() const { return class_; }
    QTableWidget* Children() const { return children_; }
    QTableWidget* Grid() const { return grid_; }
    QString FetchedText() const;
    QString Message() const;
    // The child selected in the table (0 when none).
    history::ProfileId SelectedChild() const;
    // Whether the dialog was closed with "Progress…": the progress screen
    // shows the selected child next.
    bool ProgressRequested() const { return progressRequested_; }
    // The class shown, as CSV to `path`; the selected child's report as PDF.
    bool ExportCsvTo(const QString& path);
    bool ExportPdfTo(const QString& path);

private:
    void Refill();     // the classes, when the copy changed
    void ShowClass();  // the class chosen
    void Say(const QString& text, bool refusal);

    ProfileService& service_;
    QComboBox* class_ = nullptr;
    QLabel* fetched_ = nullptr;
    QTableWidget* children_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLabel* message_ = nullptr;
    QPushButton* progress_ = nullptr;
    QPushButton* pdf_ = nullptr;
    std::vector<school::ChildWeek> week_;
    bool progressRequested_ = false;
};

}  // namespace quizorb
