#pragma once

#include <QString>
#include <deque>
#include <vector>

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

// Records every request and answers from a script; with the script empty it
// answers with the request's default button. Installs itself while it lives.
class ScriptedMessageBoxes : public MessageBoxService {
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    MessageResult Show(QWidget* parent, const MessageRequest& request) override;

    // Queues the answer to the next unanswered request.
    void Answer(MessageResult result) { answers.push_back(result); }

    std::vector<MessageRequest> asked;
    std::deque<MessageResult> answers;

private:
    MessageBoxService* previous_;
};

}  // namespace quizorb
