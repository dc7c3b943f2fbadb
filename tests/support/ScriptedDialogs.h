#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "platform/ModalDialogs.h"

namespace quizorb::testing {

// Records the caption of every modal dialog and answers from a script. An
// answer is either a plain result (Ok accepts the dialog as its OK button
// would, Cancel rejects it) or a function that works the dialog's controls
// while it is shown, for instance moves a trackbar and clicks OK; the result
// is then whatever the dialog was closed with (Cancel if it is still open).
// With the script empty every dialog is cancelled. Installs itself while it
// lives and gives the service it replaced back afterwards.
class ScriptedDialogs : public ModalDialogService {
public:
    using Script = std::function<void(QDialog& dialog)>;

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    DialogResult Show(QDialog& dialog) override;

    void Answer(DialogResult result);
    void Answer(Script script) { answers.push_back(std::move(script)); }

    std::vector<QString> shown;  // window titles, in order
    std::deque<Script> answers;

private:
    ModalDialogService* previous_;
};

}  // namespace quizorb::testing
