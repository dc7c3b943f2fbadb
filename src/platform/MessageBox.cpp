/*
 * Turns the program's own icon, button and result enums into QMessageBox's and back, and sends
 * every ShowMessageBox call through one replaceable service pointer. By default the pointer holds
 * a built-in service that builds the box with MakeMessageBox, runs it through ExecScaled and reads
 * the pressed standard button back as a MessageResult. Tests swap the pointer with
 * SetMessageBoxService and receive the MessageRequest instead of a real box.
 */
#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "platform/ScaledDialog.h"

namespace quizorb {

namespace {

// The switch has no default, so a value outside the named enumerators falls through to the return
// after it; the same holds for the other conversions below.
QMessageBox::StandardButton ToStandard(MessageResult result)
{
    switch (result) {
        case MessageResult::Ok:
            return QMessageBox::Ok;
        case MessageResult::Cancel:
            return QMessageBox::Cancel;
        case MessageResult::Yes:
            return QMessageBox::Yes;
        case MessageResult::No:
            return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButtons ToStandard(MessageButtons buttons)
{
    switch (buttons) {
        case MessageButtons::Ok:
            return QMessageBox::Ok;
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Error is the one name that differs: Qt calls that icon Critical.
QMessageBox::Icon ToStandard(MessageIcon icon)
{
    switch (icon) {
        case MessageIcon::None:
            return QMessageBox::NoIcon;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Error:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// The choice when the box is closed without pressing a button.
MessageResult DismissResult(MessageButtons buttons)
{
    // A set without Cancel reads a dismissal as its refusing or only button: YesNo gives No and Ok
    // alone gives Ok, while YesNoCancel prefers Cancel over No.
    switch (buttons) {
        case MessageButtons::Ok:
            return MessageResult::Ok;
        case MessageButtons::YesNo:
            return MessageResult::No;
        case MessageButtons::OkCancel:
        case MessageButtons::YesNoCancel:
            return MessageResult::Cancel;
    }
    return MessageResult::Cancel;
}

class RealMessageBoxes : public MessageBoxService {
public:
    MessageResult Show(QWidget* parent, const MessageRequest& request) override
    {
        // The unique_ptr owns the box even though it has a parent, so the box is deleted when Show
        // returns, after its result has been read.
        const std::unique_ptr<QMessageBox> made = MakeMessageBox(parent, request);
        QMessageBox& box = *made;
        switch (ExecScaled(box)) {
            case QMessageBox::Ok:
                return MessageResult::Ok;
            case QMessageBox::Cancel:
                return MessageResult::Cancel;
            case QMessageBox::Yes:
                return MessageResult::Yes;
            case QMessageBox::No:
                return MessageResult::No;
            default:
                // Any other exec code, not one of the four standard buttons, is read as a
                // dismissal of this button set.
                return DismissResult(request.buttons);
        }
    }
};

RealMessageBoxes g_realBoxes;
// Never null: SetMessageBoxService maps nullptr back to the built-in service.
MessageBoxService* g_service = &g_realBoxes;

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const MessageRequest& request)
{
    auto box = std::make_unique<QMessageBox>(ToStandard(request.icon), request.caption, request.text,
                                             ToStandard(request.buttons), parent);
    box->setDefaultButton(ToStandard(request.defaultButton));
    return box;
}

MessageResult FirstButton(MessageButtons buttons)
{
    switch (buttons) {
        case MessageButtons::Ok:
        case MessageButtons::OkCancel:
            return MessageResult::Ok;
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
            return MessageResult::Yes;
    }
    return MessageResult::Ok;
}

MessageResult ShowMessageBox(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon,
                             MessageButtons buttons)
{
    // For example YesNoCancel preselects Yes and OkCancel preselects Ok.
    return ShowMessageBox(parent, text, caption, icon, buttons, FirstButton(buttons));
}

MessageResult ShowMessageBox(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon,
                             MessageButtons buttons, MessageResult defaultButton)
{
    return g_service->Show(parent, MessageRequest{text, caption, icon, buttons, defaultButton});
}

void SetMessageBoxService(MessageBoxService* service)
{
    g_service = service ? service : &g_realBoxes;
}

MessageBoxService* InstalledMessageBoxService()
{
    // Reporting the built-in service as nullptr lets a caller tell whether a test service is
    // installed without seeing g_realBoxes.
    return g_service == &g_realBoxes ? nullptr : g_service;
}

}  // namespace quizorb
