#pragma once

class QWidget;

namespace quizorb {

// The two review runs a child can start from their progress screen.
enum class ReviewKind {
    Mistakes,    // the due questions and facts missed before
    TimesFacts,  // the least fluent times facts
};

// What a mode screen needs from the window that hosts it: the window itself
// (the screens' parent), the menu the screens slide over, and a few notices
// around the slides. The main window implements it; test tools may provide
// their own.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;

    // The window the screens are children of.
    virtual QWidget* HostWindow() = 0;
    // The menu that a screen slides in over and that slides back when the
    // screen leaves.
    virtual QWidget* MenuWindow() = 0;
    // Keeps the window's own buttons above a screen that slides past them.
    virtual void RaiseCaptionButtons() = 0;
    // While a slide runs, close requests are ignored.
    virtual void SetSliding(bool sliding) = 0;
    // The screen of the mode with that menu index has slid out: the menu is
    // usable again, with the focus on that mode's button, and no screen is
    // open any more.
    virtual void ScreenLeft(int index) = 0;
    // The open screen asks for a review run of the child playing: it slides
    // out, and the practice screens take the review's questions in turn.
    virtual void StartReview(ReviewKind kind) { (void)kind; }
};

}  // namespace quizorb
