#include "platform/ModalDialogs.h"

#include <QDialog>

namespace quizorb {

namespace {

class RealDialogs : public ModalDialogService {
public:
    DialogResult Show(QDialog& dialog) override
    {
        return dialog.exec() == QDialog::Accepted ? DialogResult::Ok : DialogResult::Cancel;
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

ScriptedDialogs::ScriptedDialogs() : previous_(g_service == &g_realDialogs ? nullptr : g_service)
{
    SetModalDialogService(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    SetModalDialogService(previous_);
}

void ScriptedDialogs::Answer(DialogResult result)
{
    answers.push_back([result](QDialog& dialog) {
        if (result == DialogResult::Ok) {
            dialog.accept();
        } else {
            dialog.reject();
        }
    });
}

DialogResult ScriptedDialogs::Show(QDialog& dialog)
{
    shown.push_back(dialog.windowTitle());
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    if (!answers.empty()) {
        const Script script = std::move(answers.front());
        answers.pop_front();
        script(dialog);
    }
    const bool accepted = dialog.result() == QDialog::Accepted;
    dialog.hide();
    return accepted ? DialogResult::Ok : DialogResult::Cancel;
}

}  // namespace quizorb
