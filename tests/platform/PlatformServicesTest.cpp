/*
 * Exercises the platform layer's services: numbered window timers that all call one handler, the
 * message box and pacing services that test doubles take over for as long as they live, and the
 * font helpers that size fonts at 96 DPI and swap design faces for installed ones. The waiting
 * timer test depends on the Qt event loop that QTest waits run.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTest>

#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Pace.h"
#include "platform/WindowTimers.h"
#include "support/RecordingPacer.h"
#include "support/ScriptedMessageBoxes.h"

namespace quizorb {
namespace {

using namespace Qt::StringLiterals;

class PlatformServices : public ::testing::Test {
protected:
};

TEST_F(PlatformServices, TimersAreAddressedByTheirOwnIds)
{
    // Collects each id the shared handler is called with, in call order.
    std::vector<int> fired;
    WindowTimers timers([&](int id) { fired.push_back(id); });
    timers.Start(0, 50);
    timers.Start(2, 1000);
    // Only ids 0 and 2 were started, so RunningIds lists just those, and Period reports -1 for an
    // id that isn't running.
    EXPECT_EQ(timers.RunningIds(), (std::vector<int>{0, 2}));
    EXPECT_EQ(timers.Period(0), 50);
    EXPECT_EQ(timers.Period(1), -1);

    // Starting a running id again restarts it with the new period.
    timers.Start(0, 10);
    EXPECT_EQ(timers.Period(0), 10);
    // The restart replaced id 0's period instead of adding a second timer, so two ids still run.
    EXPECT_EQ(timers.RunningIds().size(), 2u);

    // Fire calls the handler only for a running id and reports whether it did, so firing idle id 1
    // leaves fired unchanged.
    EXPECT_TRUE(timers.Fire(2));
    EXPECT_FALSE(timers.Fire(1));
    EXPECT_EQ(fired, (std::vector<int>{2}));

    // Stop is true only when it stopped a running timer, so a second Stop of the same id is false.
    EXPECT_TRUE(timers.Stop(2));
    EXPECT_FALSE(timers.Stop(2));
    EXPECT_FALSE(timers.IsRunning(2));
}

TEST_F(PlatformServices, TimersExpireRepeatedlyUntilStopped)
{
    int count = 0;
    // The handler must stop its own timer but is built before timers exists, so it reaches it
    // through this pointer, set once timers is constructed.
    WindowTimers* self = nullptr;
    WindowTimers timers([&](int id) {
        EXPECT_EQ(id, 7);
        if (++count == 3) self->Stop(7);
    });
    self = &timers;
    timers.Start(7, 1);
    // Runs the event loop until three expiries have come, giving up after 5000 ms.
    QTRY_COMPARE_WITH_TIMEOUT(count, 3, 5000);
    // Twenty more milliseconds would hold many more 1 ms periods, so an unchanged count shows the
    // stop from inside the handler took effect.
    QTest::qWait(20);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(timers.IsRunning(7));
}

TEST_F(PlatformServices, ScriptedMessageBoxesRecordAndAnswer)
{
    // While it lives, boxes replaces the message box service: it records each request and answers
    // from its queue.
    testing::ScriptedMessageBoxes boxes;
    boxes.Answer(MessageResult::No);
    EXPECT_EQ(ShowMessageBox(nullptr, u"Do you want to restart?"_s, u"Question"_s, MessageIcon::Question,
                             MessageButtons::YesNo, MessageResult::No),
              MessageResult::No);
    // With the script used up the default button answers.
    EXPECT_EQ(
        ShowMessageBox(nullptr, u"Go on?"_s, u"Question"_s, MessageIcon::Question, MessageButtons::YesNo),
        MessageResult::Yes);
    // The second call left out the default button, and it was recorded as Yes.
    ASSERT_EQ(boxes.asked.size(), 2u);
    EXPECT_EQ(boxes.asked[0].text, u"Do you want to restart?"_s);
    EXPECT_EQ(boxes.asked[0].caption, u"Question"_s);
    EXPECT_EQ(boxes.asked[0].icon, MessageIcon::Question);
    EXPECT_EQ(boxes.asked[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(boxes.asked[0].defaultButton, MessageResult::No);
    EXPECT_EQ(boxes.asked[1].defaultButton, MessageResult::Yes);
}

TEST_F(PlatformServices, NestedTestServicesRestoreTheOuterOne)
{
    // Each test double takes over its service when constructed and hands it back to the one it
    // replaced when destroyed, so calls after the inner scope reach outer again.
    testing::ScriptedMessageBoxes outer;
    {
        testing::ScriptedMessageBoxes inner;
        ShowMessageBox(nullptr, u"inner"_s, u""_s, MessageIcon::None);
        EXPECT_EQ(inner.asked.size(), 1u);
    }
    ShowMessageBox(nullptr, u"outer"_s, u""_s, MessageIcon::None);
    EXPECT_EQ(outer.asked.size(), 1u);

    testing::RecordingPacer outerPacer;
    {
        testing::RecordingPacer innerPacer;
        Pace::Wait(10);
        EXPECT_EQ(innerPacer.waits, (std::vector<int>{10}));
    }
    Pace::Wait(5);
    EXPECT_EQ(outerPacer.waits, (std::vector<int>{5}));
}

TEST_F(PlatformServices, FontSizesAreTakenAt96Dpi)
{
    // Pixels are points times 96/72, rounded to nearest: 17 pt gives 22.67 and so 23 px, 13 pt
    // gives 17.33 and so 17 px.
    const std::pair<int, int> sizes[] = {{8, 11},  {10, 13}, {12, 16}, {13, 17}, {16, 21}, {17, 23},
                                         {20, 27}, {22, 29}, {30, 40}, {39, 52}, {66, 88}, {85, 113}};
    for (auto [pt, px] : sizes) {
        EXPECT_EQ(FontPixelSize(pt), px) << pt;
        // ProgramFont sets its size in pixels, so pixelSize returns the same table value.
        EXPECT_EQ(ProgramFont(u"Arial"_s, pt).pixelSize(), px) << pt;
    }
}

// The design faces resolve to installed faces of the same character (the
// set-up scripts install them).
TEST_F(PlatformServices, DesignFacesMapToInstalledFaces)
{
    const std::pair<QString, QString> faces[] = {
        {u"Arial"_s, u"Liberation Sans"_s},
        {u"Times New Roman"_s, u"Liberation Serif"_s},
        {u"Lucida Handwriting"_s, u"Dancing Script"_s},
        {u"bradley Hand ITC"_s, u"Comic Neue"_s},
        {u"digifacewide"_s, u"DSEG7 Classic"_s},
    };
    for (auto [face, family] : faces) {
        EXPECT_EQ(MappedFontFamily(face), family);
        // QFontInfo reports the family the font system actually matched, so this also needs each
        // face installed.
        EXPECT_EQ(QFontInfo(ProgramFont(face, 20)).family(), family) << face.toStdString();
    }
    // Lookup ignores case, and a face with no mapping passes through unchanged.
    EXPECT_EQ(MappedFontFamily(u"BRADLEY HAND ITC"_s), u"Comic Neue"_s);
    EXPECT_EQ(MappedFontFamily(u"Some Other Face"_s), u"Some Other Face"_s);
    EXPECT_TRUE(ProgramFont(u"Arial"_s, 13, QFont::Bold).bold());
}

}  // namespace
}  // namespace quizorb
