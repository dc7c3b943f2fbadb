#include "screens/ModeScreen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cassert>

#include "assets/Sound.h"
#include "controls/SkinButton.h"
#include "platform/DialogUnits.h"
#include "platform/Pace.h"
#include "screens/ModeScreens.h"
#include "screens/ScreenHost.h"

namespace quizorb {

namespace {

ScreenTransition TransitionOf(int index)
{
    const ModeRecord* mode = FindMode(index);
    assert(mode != nullptr && "a mode screen belongs to a registered mode");
    return mode ? mode->transition : ScreenTransition{};
}

SlideRect ToSlideRect(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}
QRect ToQRect(const SlideRect& r)
{
    return QRect(r.x, r.y, r.width, r.height);
}

// Sets the pace of the slides: one step every 10 ms.
constexpr int kSlideWaitMs = 10;

}  // namespace

ModeScreen::ModeScreen(int index, ScreenHost* host)
    : QWidget(host->HostWindow()),
      index_(index),
      transition_(TransitionOf(index)),
      host_(host),
      // A screen that is sliding out hears no more timers: its animations
      // would otherwise go on drawing and cut off the slide's sound.
      timers_(
          [this](int id) {
              if (!leaving_) OnTimer(id);
          },
          this)
{
    hide();
    // Geometry of the screen during its initialisation: the menu's rectangle.
    if (QWidget* menu = Menu()) setGeometry(menu->geometry());
}

ModeScreen::~ModeScreen()
{
    timers_.StopAll();
}

QWidget* ModeScreen::Menu() const
{
    return host_->MenuWindow();
}

SkinButton* ModeScreen::Control(int controlId) const
{
    auto it = controls_.find(controlId);
    return it == controls_.end() ? nullptr : it->second;
}

SkinButton* ModeScreen::AddSkinButton(int controlId, int xUnits, int yUnits, int widthUnits, int heightUnits)
{
    auto* button = new SkinButton(this, controlId);
    button->setGeometry(DialogUnitsToPixelsX(xUnits), DialogUnitsToPixelsY(yUnits),
                        DialogUnitsToPixelsX(widthUnits), DialogUnitsToPixelsY(heightUnits));
    controls_[controlId] = button;
    if (controlId == transition_.backButton) {
        connect(button, &QAbstractButton::clicked, this, [this] { OnCancel(); });
    }
    return button;
}

void ModeScreen::Create()
{
    InitScreen();
    SlideIn();
    created_ = true;
    AfterSlideIn();
}

void ModeScreen::SlideIn()
{
    QWidget* menu = Menu();
    const QWidget* hostWindow = host_->HostWindow();
    const SlideRect from = ToSlideRect(menu->geometry());
    const SlidePlan plan = PlanSlideIn(transition_.entry, from, hostWindow->width(), hostWindow->height());
    setGeometry(ToQRect(plan.start));
    show();
    raise();
    // The caption buttons stay above whatever slides past them.
    host_->RaiseCaptionButtons();
    setFocus();
    RunSlide(this, menu, transition_.entry, transition_.entryProfile, plan.distance);
}

void ModeScreen::RunSlide(QWidget* first, QWidget* second, SlideDirection travel, SlideProfile profile,
                          int distance)
{
    host_->SetSliding(true);
    SlideStepper stepper(profile, distance);
    for (int moved = 0; moved < distance;) {
        const int step = stepper.NextStep(moved);
        first->move(ToQRect(MoveBy(ToSlideRect(first->geometry()), travel, step)).topLeft());
        second->move(ToQRect(MoveBy(ToSlideRect(second->geometry()), travel, step)).topLeft());
        host_->HostWindow()->repaint();
        Menu()->repaint();
        repaint();
        Pace::Wait(kSlideWaitMs);
        moved += step;
    }
    host_->SetSliding(false);
}

void ModeScreen::AfterSlideIn() {}

void ModeScreen::RedrawScreenPicture()
{
    repaint();
}

void ModeScreen::OnTimer(int /*id*/) {}

void ModeScreen::OnOK() {}

void ModeScreen::OnCancel()
{
    SlideOut();
}

void ModeScreen::SlideOut()
{
    if (!created_ || leaving_) return;
    leaving_ = true;
    if (transition_.timerStoppedOnLeaving >= 0) StopTimer(transition_.timerStoppedOnLeaving);
    PlayWav(QStringLiteral(".\\wav\\slipgo.wav"));

    QWidget* menu = Menu();
    menu->show();
    const QWidget* hostWindow = host_->HostWindow();
    const SlidePlan plan =
        PlanSlideOut(transition_.exit, ToSlideRect(geometry()), hostWindow->width(), hostWindow->height());
    menu->setGeometry(ToQRect(plan.start));
    RunSlide(this, menu, transition_.exit, transition_.exitProfile, plan.distance);

    host_->ScreenLeft(index_);

    // The window goes now; the object follows once control is back in the
    // event loop, so that the handler that called us can finish.
    timers_.StopAll();
    hide();
    deleteLater();
}

void ModeScreen::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Escape:
            event->accept();
            OnCancel();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            OnOK();
            break;
        default:
            // The main window discards it.
            event->ignore();
            break;
    }
}

// The screen's own area takes its mouse events, so they do not reach the main
// window (which would move the window or open its system menu).
void ModeScreen::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}
void ModeScreen::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}
void ModeScreen::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}
void ModeScreen::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

}  // namespace quizorb
