#include "controls/BoardFocus.h"

#include <QKeyEvent>

#include "controls/KeyboardFocus.h"

namespace quizorb {

BoardFocus::BoardFocus(QWidget* screen, const QRect& area) : QWidget(screen)
{
    setGeometry(area);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // Reached by Tab only: a click on the board leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    connect(&KeyboardFocus::Instance(), &KeyboardFocus::ShownChanged, this,
            &BoardFocus::HighlightMayHaveChanged);
    show();
}

bool BoardFocus::ShowsHighlight() const
{
    return hasFocus() && KeyboardFocus::Instance().IsShown();
}

void BoardFocus::keyPressEvent(QKeyEvent* event)
{
    if (onKey && onKey(*event)) {
        // A key that acts on the board shows where it acts.
        KeyboardFocus::Instance().Show();
        event->accept();
        return;
    }
    event->ignore();
}

void BoardFocus::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    HighlightMayHaveChanged();
}

void BoardFocus::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    HighlightMayHaveChanged();
}

void BoardFocus::HighlightMayHaveChanged()
{
    const bool shown = ShowsHighlight();
    if (shown == shown_) return;
    shown_ = shown;
    if (onHighlightChanged) onHighlightChanged();
}

}  // namespace quizorb
