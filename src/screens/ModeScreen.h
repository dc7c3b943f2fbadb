#pragma once

#include <QWidget>
#include <map>

#include "platform/WindowTimers.h"
#include "screens/ScreenTransition.h"

namespace quizorb {

class SkinButton;
class ScreenHost;

// The base of every mode screen. A screen lives for one visit: the menu
// creates it, Create() builds it (InitScreen) and slides it in over the menu;
// the back button, Escape or the main window's close button slide it out
// again, re-enable the menu and destroy it. The directions, step profiles,
// back button and the timer stopped on leaving come from the mode's record
// (ModeRecord.h); what follows the slide-in is the screen's own
// AfterSlideIn().
class ModeScreen : public QWidget {
    Q_OBJECT
public:
    // `index` is the mode's menu index; the mode must be registered
    // (ModeScreens.h).
    ModeScreen(int index, ScreenHost* host);
    ~ModeScreen() override;

    int Index() const { return index_; }
    const ScreenTransition& Transition() const { return transition_; }
    ScreenHost* Host() const { return host_; }

    // Builds the screen (InitScreen), slides it in and runs the step that
    // follows the slide-in. Called once, by the menu.
    void Create();

    // The cancel operation: the back button, Escape and the main window's
    // close button call it. By default it slides the screen out and
    // destroys it.
    virtual void OnCancel();
    // The confirm operation (Enter): does nothing.
    virtual void OnOK();

    // Whether the screen is sliding out or gone from the main window.
    bool IsLeaving() const { return leaving_; }

    WindowTimers& Timers() { return timers_; }
    // A button added with AddSkinButton, by control id.
    SkinButton* Control(int controlId) const;

protected:
    // Builds the screen's own state; the screen already has its final size
    // (the menu's rectangle) and is still hidden.
    virtual void InitScreen() = 0;
    // Runs right after the slide-in; by default nothing.
    virtual void AfterSlideIn();
    // Redraws the screen picture; the default repaints the window.
    virtual void RedrawScreenPicture();
    // Timer `id` of this screen expired.
    virtual void OnTimer(int id);

    void StartTimer(int id, int periodMs) { timers_.Start(id, periodMs); }
    bool StopTimer(int id) { return timers_.Stop(id); }

    // Creates a skinned button at a template position in dialog units. The
    // screen's back button is connected to OnCancel.
    SkinButton* AddSkinButton(int controlId, int xUnits, int yUnits, int widthUnits, int heightUnits);

    // Slides the screen out, gives the menu back and destroys the screen.
    void SlideOut();

    // The menu this screen slides over.
    QWidget* Menu() const;

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void SlideIn();
    void RunSlide(QWidget* first, QWidget* second, SlideDirection travel, SlideProfile profile, int distance);

    int index_;
    ScreenTransition transition_;
    ScreenHost* host_;
    WindowTimers timers_;
    std::map<int, SkinButton*> controls_;
    bool created_ = false;
    bool leaving_ = false;
};

}  // namespace quizorb
