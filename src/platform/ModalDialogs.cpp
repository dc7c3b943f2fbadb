/*
 * Routes every modal dialog through one service pointer, which by default runs it with ExecScaled
 * and which tests may replace.
 */
#include "platform/ModalDialogs.h"

#include <QDialog>

#include "platform/ScaledDialog.h"

namespace quizorb {

namespace {

class RealDialogs : public ModalDialogService {
public:
    DialogResult Show(QDialog& dialog) override
    {
        // Only an Accepted code counts as Ok; Rejected or any other code gives Cancel.
        return ExecScaled(dialog) == QDialog::Accepted ? DialogResult::Ok : DialogResult::Cancel;
    }
};

RealDialogs g_realDialogs;
ModalDialogService* g_service = &g_realDialogs;

}  // namespace

DialogResult ShowModalDialog(QDialog& dialog)
{
    return g_service->Show(dialog);
}

void SetModalDialogService(ModalDialogService* service)
{
    g_service = service ? service : &g_realDialogs;
}

ModalDialogService* InstalledModalDialogService()
{
    return g_service == &g_realDialogs ? nullptr : g_service;
}

}  // namespace quizorb
