#pragma once

class QDialog;
class QWidget;

namespace quizorb {

// Runs `dialog` modally and returns its result code, as QDialog::exec does.
// While the program's design is scaled (ContentScale() differs from the
// screen's own device pixel ratio), the dialog is shown inside a window of
// its own that draws it scaled by the same factor, so that its texts,
// pictures and controls grow with the rest of the program and stay sharp;
// its parent and window flags are restored afterwards. Qt's own print and
// file dialogs are run as they are.
int ExecScaled(QDialog& dialog);

// The real top-level window that shows `widget`: its own window, or, for a
// widget drawn inside a scaled view, the view's window. Qt's own dialogs
// (files, printing) take it as their parent, so that they open as ordinary
// windows at the desktop's scaling.
QWidget* RealWindowOf(QWidget* widget);

}  // namespace quizorb
