#pragma once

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

// The service installed with SetModalDialogService; nullptr while the real
// dialogs are in use.
ModalDialogService* InstalledModalDialogService();

}  // namespace quizorb
