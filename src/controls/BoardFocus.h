// A board's place in the Tab order. Boards are drawn by their screens and
// take the mouse there; for the keyboard each board has one of these: an
// invisible widget over the board that holds the focus and hands the
// board's keys (arrows, Space) to the screen. Clicks pass through it.
#pragma once

#include <QWidget>
#include <functional>

namespace quizorb {

class BoardFocus : public QWidget {
    Q_OBJECT
public:
    // Covers `area` of `screen` (its parent).
    BoardFocus(QWidget* screen, const QRect& area);

    // Offered every key pressed while the board holds the focus; returns
    // true when the board used it. Unused keys go on to the screen.
    std::function<bool(const QKeyEvent& key)> onKey;
    // Called when ShowsHighlight() may have changed: the screen draws or
    // removes the board's highlight.
    std::function<void()> onHighlightChanged;

    // Whether the board shows its highlight (the square or card the keys
    // act on): while it holds the focus and the keyboard focus is on show.
    bool ShowsHighlight() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void HighlightMayHaveChanged();
    bool shown_ = false;
};

}  // namespace quizorb
