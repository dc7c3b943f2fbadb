#pragma once

#include <deque>
#include <vector>

#include "platform/MessageBox.h"

namespace quizorb::testing {

// Records every request and answers from a script; with the script empty it
// answers with the request's default button. Installs itself while it lives
// and gives the service it replaced back afterwards, so scripts may nest.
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

}  // namespace quizorb::testing
