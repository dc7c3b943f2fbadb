/*
 * Gives the program's own dialogs one shared Qt style sheet, held as a single UTF-16 literal and
 * handed out as a QString by HouseDialogStyle. Rules keyed on object names (#title, #message,
 * #remove, #play) reach only widgets that set that object name, as the profile dialog does for its
 * title, its message line and its "Remove…" and "Play as this child" buttons. The other rules
 * style every widget of the listed classes inside a dialog that applies the sheet.
 */
#include "profiles/DialogStyle.h"

namespace quizorb {

namespace {

// The house colours: ink text on cream, rounded buttons with an ink edge.
const char16_t kStyle[] =
    u"QDialog { background: #fff8e6; }"
    u"QLabel, QListWidget, QLineEdit, QPushButton, QCheckBox { color: #262f5a; font-family: 'DejaVu Sans'; "
    u"font-size: "
    u"14px; }"
    u"QLabel#title { font-size: 22px; font-weight: bold; }"
    u"QLabel#message { font-weight: bold; }"
    u"QListWidget { background: white; border: 2px solid #262f5a; border-radius: 10px; padding: 4px; }"
    u"QListWidget::item { padding: 4px; border-radius: 8px; }"
    u"QListWidget::item:selected { background: #ffe08a; color: #262f5a; }"
    u"QLineEdit { background: white; border: 2px solid #262f5a; border-radius: 8px; padding: 4px 8px; "
    u"font-size: 16px; }"
    u"QPushButton { background: #6fb3ff; color: white; font-weight: bold; border: 2px solid #262f5a; "
    u"border-radius: 12px; padding: 6px 14px; }"
    u"QPushButton:hover { background: #8cc4ff; }"
    u"QPushButton:pressed { background: #4f93e0; }"
    u"QPushButton:disabled { background: #c9cbd6; color: #f4f4f8; border-color: #9095ad; }"
    u"QPushButton#remove { background: #ff6b6b; }"
    u"QPushButton#remove:hover { background: #ff8a8a; }"
    u"QPushButton#play { background: #2ec25f; }"
    u"QPushButton#play:hover { background: #4fd27a; }"
    u"QPushButton#remove:disabled, QPushButton#play:disabled { background: #c9cbd6; color: #f4f4f8; "
    u"border-color: #9095ad; }"
    u"QComboBox { background: white; border: 2px solid #262f5a; border-radius: 8px; padding: 4px 8px; "
    u"font-size: 14px; }"
    u"QSlider::groove:horizontal { height: 8px; background: #ffe08a; border: 2px solid #262f5a; "
    u"border-radius: 5px; }"
    u"QSlider::sub-page:horizontal { background: #6fb3ff; border: 2px solid #262f5a; border-radius: 5px; }"
    u"QSlider::handle:horizontal { background: #ffc81e; border: 2px solid #262f5a; width: 16px; "
    u"margin: -6px 0; border-radius: 10px; }"
    u"QSlider::sub-page:horizontal:disabled, QSlider::handle:horizontal:disabled { background: #c9cbd6; "
    u"border-color: #9095ad; }"
    u"QToolButton { background: transparent; border: 3px solid transparent; border-radius: 27px; }"
    u"QToolButton:checked { border-color: #ffc81e; background: #ffe9a8; }"
    u"QToolButton:hover { background: #fff1c4; }"
    u"QTableWidget { background: white; color: #262f5a; font-family: 'DejaVu Sans'; font-size: 14px; "
    u"border: 2px solid #262f5a; border-radius: 10px; gridline-color: #e6dcc2; }"
    u"QTableWidget::item:selected { background: #ffe08a; color: #262f5a; }"
    u"QHeaderView::section { background: #fff1c4; color: #262f5a; font-family: 'DejaVu Sans'; "
    u"font-weight: bold; border: none; padding: 4px; }";

}  // namespace

// Builds a fresh QString on every call. A dialog applies it with setStyleSheet, so each dialog
// gets the whole sheet, including the table, header, slider and tool-button rules, whether or not
// it uses those widgets.
QString HouseDialogStyle()
{
    // The compiler joins the literal's adjacent pieces into one null-terminated array, and
    // fromUtf16 reads up to that terminator.
    return QString::fromUtf16(kStyle);
}

}  // namespace quizorb
