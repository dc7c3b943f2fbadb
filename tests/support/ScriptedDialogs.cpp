/*
 * Stands in for the modal dialog service while a test runs. Show records the dialog's title, shows
 * it without an event loop of its own and runs the oldest queued script on it. The dialog's result
 * at that point then becomes Ok or Cancel.
 */
#include "support/ScriptedDialogs.h"

#include <QDialog>

namespace quizorb::testing {

ScriptedDialogs::ScriptedDialogs() : previous_(InstalledModalDialogService())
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
    // Resetting the result first means a dialog shown with no script, or left open by its script,
    // counts as Cancel.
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

}  // namespace quizorb::testing
