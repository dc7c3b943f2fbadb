// The main of every Qt test program: one QApplication for the whole process
// (Qt allows only one), on the offscreen platform unless told otherwise, so
// the tests run headless and their listing works at build time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    // Tests open and close windows of their own; the last one closing must
    // not end anything.
    QApplication::setQuitOnLastWindowClosed(false);
    const int result = RUN_ALL_TESTS();
    // The worker threads that Qt's smooth image scaling started finish now,
    // long before the leak check at exit stops every thread to look at it
    // (a thread still on its way out can upset that check).
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
