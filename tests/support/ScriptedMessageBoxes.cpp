/*
 * Stands in for the message-box service. Show records each request, then hands out the oldest
 * queued answer or, with none left, the request's default button.
 */
#include "support/ScriptedMessageBoxes.h"

namespace quizorb::testing {

ScriptedMessageBoxes::ScriptedMessageBoxes() : previous_(InstalledMessageBoxService())
{
    SetMessageBoxService(this);
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    SetMessageBoxService(previous_);
}

MessageResult ScriptedMessageBoxes::Show(QWidget* /*parent*/, const MessageRequest& request)
{
    asked.push_back(request);
    if (answers.empty()) return request.defaultButton;
    const MessageResult result = answers.front();
    answers.pop_front();
    return result;
}

}  // namespace quizorb::testing
