// Drives the program with the keyboard alone, as a child without a mouse
// would: every key goes to the widget holding the focus.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <vector>

#include "controls/SkinButton.h"

namespace quizorb::testing {

// Makes `window` the active window, so that it has a focus widget.
inline void Activate(QWidget* window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

// The control id of a skinned button, -1 for any other widget.
inline int ControlIdOf(const QWidget* widget)
{
    const auto* button = qobject_cast<const SkinButton*>(widget);
    return button != nullptr ? button->ControlId() : -1;
}

// Presses `key` on whatever holds the focus.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr) QTest::keyClick(focus, key, modifiers);
}

// The widgets Tab visits from the focus widget until it comes back to it
// (at most `limit`), the focus widget first.
inline std::vector<QWidget*> TabCycle(int limit = 60)
{
    std::vector<QWidget*> cycle;
    QWidget* start = QApplication::focusWidget();
    if (start == nullptr) return cycle;
    cycle.push_back(start);
    for (int i = 0; i < limit; ++i) {
        PressKey(Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == start || now == nullptr) break;
        cycle.push_back(now);
    }
    return cycle;
}

// Expects Tab, pressed from the focus widget, to visit `order` in turn and
// come round to its start again, and Shift+Tab to go back the same way.
// The focus starts on the widget before order[0] (or on the screen).
inline void ExpectTabOrder(const std::vector<QWidget*>& order)
{
    for (std::size_t step = 0; step <= order.size(); ++step) {
        PressKey(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[step % order.size()]) << "Tab " << step + 1;
    }
    for (std::size_t step = 1; step <= order.size(); ++step) {
        PressKey(Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), order[order.size() - step]) << "Shift+Tab " << step;
    }
}

}  // namespace quizorb::testing
