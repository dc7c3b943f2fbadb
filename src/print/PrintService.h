// Printing worksheets from a screen: the system print dialog (real printers
// and "Save as PDF"), then the pages. Screens print through PrintWorksheets,
// so tests can answer the dialog.
#pragma once

#include <QString>

#include "print/SheetPainter.h"

class QWidget;

namespace quizorb {

enum class PrintOutcome { Printed, Cancelled, Failed };

// Where PrintWorksheets sends its sheets. The program asks the system print
// dialog; tests install their own service.
class PrintService {
public:
    virtual ~PrintService() = default;
    virtual PrintOutcome Print(QWidget* parent, const SheetContent& content) = 0;
};

// Installs `service` (not owned) for every later print; nullptr restores the
// print dialog.
void SetPrintService(PrintService* service);

// Shows the print dialog over `parent` with the page size of the locale and
// prints `content` when the user accepts. A failed print is reported in a
// message box.
PrintOutcome PrintWorksheets(QWidget* parent, const SheetContent& content);

// The caption of the print dialog and of its failure message.
QString PrintDialogCaption();

}  // namespace quizorb
