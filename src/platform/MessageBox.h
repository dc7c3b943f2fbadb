#pragma once

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace quizorb {

enum class MessageIcon { None, Information, Warning, Question, Error };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

// One message box as the program asks for it.
struct MessageRequest {
    QString text;  // "\n" starts a new line
    QString caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageResult defaultButton = MessageResult::Ok;  // preselected button
};

// The box the program shows for `request`, not yet shown (the real service
// runs it; the layout tests look at it).
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const MessageRequest& request);

// The first button of a set, which is preselected unless told otherwise.
MessageResult FirstButton(MessageButtons buttons);

// Shows a modal message box over `parent` (nullptr: no owner) and returns the
// button the user chose. Without an explicit default the first button is
// preselected. Closing the box without a choice gives Cancel or No when the
// set has one, else the only button.
MessageResult ShowMessageBox(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon,
                             MessageButtons buttons = MessageButtons::Ok);
MessageResult ShowMessageBox(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon,
                             MessageButtons buttons, MessageResult defaultButton);

// Where ShowMessageBox sends its requests. The program shows real boxes;
// tests install a scripted service.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual MessageResult Show(QWidget* parent, const MessageRequest& request) = 0;
};

// Installs `service` (not owned) for every later message box; nullptr
// restores the real boxes.
void SetMessageBoxService(MessageBoxService* service);
// The service installed with SetMessageBoxService; nullptr while the real
// boxes are in use.
MessageBoxService* InstalledMessageBoxService();

}  // namespace quizorb
