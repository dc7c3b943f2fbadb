#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

class QDialog;

namespace quizorb {

// How a modal dialog was closed.
enum class DialogResult { Ok, Cancel };

// Shows `dialog` modally and returns how it was closed: Ok when it was
// accepted (its OK button), Cancel otherwise. Every modal dialog of the
// program goes through here, so that tests can answer it.
DialogResult ShowModalDialog(QDialog& dialog);

// Where ShowModalDialog sends its dialogs. The program runs them modally;
// tests install a scripted service.
class ModalDialogService {
public:
    virtual ~ModalDialogService() = default;
    virtual DialogResult Show(QDialog& dialog) = 0;
};

// Installs `service` (not owned) for every later dialog; nullptr restores
// the real one.
void SetModalDialogService(ModalDialogService* service);

// Records the caption of every dialog and answers from a script. An answer
// is either a plain result (Ok accepts the dialog as its OK button would,
// Cancel rejects it) or a function that works the dialog's controls while it
// is shown, for instance moves a trackbar and clicks OK; the result is then
// whatever the dialog was closed with (Cancel if it is still open). With the
// script empty every dialog is cancelled. Installs itself while it lives.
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

}  // namespace quizorb
