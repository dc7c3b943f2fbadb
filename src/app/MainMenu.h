#pragma once

#include <QPixmap>
#include <QWidget>
#include <map>
#include <vector>

#include "platform/WindowTimers.h"

namespace quizorb {

class MainWindow;
class SkinButton;

// The index of the menu's help button, which is not a mode: it opens the
// help page.
inline constexpr int kWebPageIndex = 3;

// The main menu: a child of the main window that fills the content
// rectangle while no mode is open. It shows a background with a preview area
// that follows the hovered button, a button for every registered mode that
// has one (ModeRecord::menuButton) and one that opens the help page.
class MainMenu : public QWidget {
    Q_OBJECT
public:
    explicit MainMenu(MainWindow* mainWindow);
    ~MainMenu() override;

    // The button of a menu index, nullptr for an index without one.
    SkinButton* Button(int index) const;
    // The menu index of a control id, -1 for none.
    static int IndexOfControl(int controlId);
    // The preview picture id of a menu index.
    static int PreviewPicture(int index);
    // The large pictures the menu shows when it first appears, the largest
    // first: its background, then the first preview.
    static std::vector<int> FirstPictures();
    // The small pictures of its first frame: each button as it first shows
    // and their mask.
    static std::vector<int> ButtonPictures();

    int HoverIndex() const { return hoverIndex_; }
    // Makes `index` the hovered button, refreshing the preview if it changed.
    void SetHoverIndex(int index);

    // Enables the button that launched a screen once that screen has left.
    void EnableLaunchButton(int index);
    void FocusFirstButton();
    // Draws the background with the hovered mode's preview again (also when
    // the scaled window's resolution changes).
    void RefreshPreview();

    // Opens the mode of a menu index now (what the launch timer does).
    void Launch(int index);
    // Opens the help page in the default browser.
    void OpenWebPage();

    WindowTimers& Timers() { return timers_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A new language brings its own background and previews.
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnTimer(int id);
    // Gives every button the name a screen reader says, in the program's
    // language.
    void NameButtons();
    // The first of the menu's focusable controls as they read on the screen.
    QWidget* FirstInReadingOrder() const;

    MainWindow* mainWindow_;
    std::map<int, SkinButton*> buttons_;  // by menu index
    int hoverIndex_ = 0;
    QPixmap background_;
    QPixmap preview_;  // of the hovered mode, drawn over the background
    WindowTimers timers_;
    // The focus starts on the first mode's button, below the profile chip;
    // the first Tab goes to the top of the reading order instead of on
    // from there.
    bool firstTabPending_ = true;
};

}  // namespace quizorb
