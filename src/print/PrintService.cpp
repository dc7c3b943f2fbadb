/*
 * Sends worksheets either to an installed PrintService or, when none is installed, to a
 * dialog-based service that asks the system print dialog for a printer and paints the sheets onto
 * it. The installed pointer is a single shared global that is not owned, so whoever installs it
 * must keep it alive until it is cleared. Only PrintWorksheets tells the user about a failure; a
 * cancel is silent.
 */
#include "print/PrintService.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/MessageBox.h"
#include "platform/ModalDialogs.h"
#include "platform/ScaledDialog.h"

namespace quizorb {

namespace {

class DialogPrintService : public PrintService {
public:
    PrintOutcome Print(QWidget* parent, const SheetContent& content) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(DefaultSheetLayout());
        printer.setDocName(content.Title());
        printer.setCreator(QStringLiteral("Quizorb"));
        QPrintDialog dialog(&printer, RealWindowOf(parent));
        dialog.setWindowTitle(PrintDialogCaption());
        // Page ranges are switched off because PaintSheets paints every page of the plan.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (ShowModalDialog(dialog) != DialogResult::Ok) return PrintOutcome::Cancelled;
        return PaintSheets(printer, content) ? PrintOutcome::Printed : PrintOutcome::Failed;
    }
};

PrintService* g_service = nullptr;

}  // namespace

void SetPrintService(PrintService* service)
{
    g_service = service;
}

QString PrintDialogCaption()
{
    return QCoreApplication::translate("Print", "Print worksheets");
}

PrintOutcome PrintWorksheets(QWidget* parent, const SheetContent& content)
{
    DialogPrintService dialogService;
    PrintService& service = g_service ? *g_service : dialogService;
    const PrintOutcome outcome = service.Print(parent, content);
    if (outcome == PrintOutcome::Failed) {
        ShowMessageBox(parent, QCoreApplication::translate("Print", "The worksheets could not be printed."),
                       PrintDialogCaption(), MessageIcon::Warning);
    }
    return outcome;
}

}  // namespace quizorb
