// The progress screen: a child's progress (charts, times-table grid, recent
// mistakes) as a screen of its own that slides in over the menu and back,
// like the modes. The profile dialog's "Progress…" opens it for the child
// chosen there.
#pragma once

#include "screens/ModeScreen.h"

namespace quizorb {

class ProgressView;

// The screen's index among the modes: its launch timer and `currentScreen`
// while it is open (its record: ProgressMode.h). No menu button has it.
inline constexpr int kProgressIndex = 7;

class ProgressScreen : public ModeScreen {
    Q_OBJECT
public:
    explicit ProgressScreen(ScreenHost* host) : ModeScreen(kProgressIndex, host) {}

    // The back button, built in code (from no template).
    static constexpr int kBackButton = 1300;

    ProgressView* View() const { return view_; }

protected:
    // Reads the child's history and builds the view.
    void InitScreen() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ProgressView* view_ = nullptr;
};

}  // namespace quizorb
