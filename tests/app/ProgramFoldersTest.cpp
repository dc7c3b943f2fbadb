/*
 * Tests how the program's own folder is found and used. FindProgramFolder is given a scratch tree
 * where the picture library sits in the working folder, beside the executable, under the share
 * prefix, or nowhere. ProgramFilePath must prefix relative paths with the folder set by
 * SetProgramFolder. The drill screen's guest settings must land in the working folder or under
 * XDG_CONFIG_HOME, depending on where the library was found. The program folder, guest settings
 * folder, current directory and environment are process-wide, so each test resets them before it
 * ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/ProgramFolders.h"
#include "platform/ProgramFiles.h"
#include "practice/board/ScratchFolder.h"
#include "practice/drill/DrillScreen.h"
#include "profiles/PracticeSettingsFile.h"
#include "screens/ScreenTransition.h"
#include "support/ShellTestHarness.h"

namespace quizorb {
namespace {

namespace fs = std::filesystem;

// A scratch tree with a working folder, an executable's folder PREFIX/bin
// and PREFIX/share/quizorb; the picture library goes where a case puts it.
class ProgramTree {
public:
    ProgramTree()
    {
        // Only these three folders are created; Config() is left for the code under test to
        // create.
        for (const fs::path& folder : {Working(), Bin(), Share()}) fs::create_directories(folder);
    }
    fs::path Working() const { return fs::path(scratch_.Path()) / "work"; }
    fs::path Bin() const { return fs::path(scratch_.Path()) / "prefix" / "bin"; }
    fs::path Share() const { return fs::path(scratch_.Path()) / "prefix" / "share" / "quizorb"; }
    fs::path Config() const { return fs::path(scratch_.Path()) / "config"; }
    // Writes a single byte "x" into a file named like the library in the given folder.
    static void PutLibrary(const fs::path& folder) { std::ofstream(folder / kPictureLibraryFileName) << "x"; }
    static QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

private:
    testing::ScratchFolder scratch_;
};

TEST(ProgramFolders, TheFirstFolderHoldingThePictureLibraryIsTheProgramsFolder)
{
    // Bit flags, so one case can place the library in several folders at once, while `expected`
    // holds a single flag or 0.
    enum Where { kWorking = 1, kBin = 2, kShare = 4 };
    struct Case {
        const char* what;
        int libraries;
        int expected;  // 0: none
    };
    // The cases fix the order of search: with kWorking|kBin|kShare (7) the working folder wins,
    // and with kBin|kShare (6) the executable's folder wins over share.
    for (const Case& c : {Case{"the build folder's runtime folder", kWorking | kBin | kShare, kWorking},
                          Case{"beside the executable", kBin | kShare, kBin},
                          Case{"installed under a prefix", kShare, kShare}, Case{"nowhere", 0, 0}}) {
        SCOPED_TRACE(c.what);
        ProgramTree tree;
        if (c.libraries & kWorking) ProgramTree::PutLibrary(tree.Working());
        if (c.libraries & kBin) ProgramTree::PutLibrary(tree.Bin());
        if (c.libraries & kShare) ProgramTree::PutLibrary(tree.Share());
        // An expected value of 0 maps to an empty QString, meaning no folder was found.
        const QString expected = c.expected == kWorking ? ProgramTree::Q(tree.Working())
                                 : c.expected == kBin   ? ProgramTree::Q(tree.Bin())
                                 : c.expected == kShare ? ProgramTree::Q(tree.Share())
                                                        : QString();
        EXPECT_EQ(FindProgramFolder(ProgramTree::Q(tree.Working()), ProgramTree::Q(tree.Bin())), expected);
    }
}

TEST(ProgramFolders, ProgramFilesResolveAgainstTheProgramsFolder)
{
    // With no folder set, paths come back untouched; the reset on the last line keeps this state
    // from leaking into later tests.
    SetProgramFolder(QString());
    EXPECT_EQ(ProgramFilePath(QStringLiteral("./wav/good.wav")), QStringLiteral("./wav/good.wav"))
        << "the working directory: unchanged";
    SetProgramFolder(QStringLiteral("/usr/share/quizorb"));
    // The leading "./" is dropped when the path is joined to the folder.
    EXPECT_EQ(ProgramFilePath(QStringLiteral("./wav/good.wav")),
              QStringLiteral("/usr/share/quizorb/wav/good.wav"));
    EXPECT_EQ(ProgramFilePath(QStringLiteral("help/index.html")),
              QStringLiteral("/usr/share/quizorb/help/index.html"));
    SetProgramFolder(QString());
}

// Guest's drill settings, written as the drill screen closes: in the
// working directory for the program run from its build folder, under
// $XDG_CONFIG_HOME/quizorb for an installed one, with the same bytes.
TEST(ProgramFolders, GuestSettingsOfAnInstalledProgramGoToTheConfigFolder)
{
    struct Case {
        const char* what;
        bool installed;
    };
    // Saved so the working directory can be restored after each case.
    const QString runtimeFolder = QDir::currentPath();
    // Index 0 holds the bytes from the build-folder run and index 1 those from the installed run.
    std::string written[2];
    for (const Case& c : {Case{"run from the build folder", false}, Case{"installed", true}}) {
        SCOPED_TRACE(c.what);
        ProgramTree tree;
        ProgramTree::PutLibrary(c.installed ? tree.Share() : tree.Working());
        ASSERT_EQ(setenv("XDG_CONFIG_HOME", tree.Config().c_str(), 1), 0);
        QDir::setCurrent(ProgramTree::Q(tree.Working()));
        UseProgramFolders(ProgramTree::Q(tree.Working()), ProgramTree::Q(tree.Bin()));
        {
            // The harness is destroyed at the end of this block, which closes the drill screen and
            // writes the settings file.
            testing::ShellTestHarness shell;
            ASSERT_NE(shell.Launch<DrillScreen>(kDrillIndex), nullptr);
        }
        const fs::path inConfig = tree.Config() / "quizorb" / "prac2.cfg";
        const fs::path inWorking = tree.Working() / "prac2.cfg";
        EXPECT_EQ(fs::exists(inConfig), c.installed);
        EXPECT_EQ(fs::exists(inWorking), !c.installed);
        std::ifstream file(c.installed ? inConfig : inWorking, std::ios::binary);
        written[c.installed ? 1 : 0].assign(std::istreambuf_iterator<char>(file), {});

        // Each case restores the shared state, so the next case starts from a clean process.
        QDir::setCurrent(runtimeFolder);
        SetProgramFolder(QString());
        SetGuestSettingsFolder(std::string());
        unsetenv("XDG_CONFIG_HOME");
    }
    EXPECT_FALSE(written[0].empty());
    // Both places must receive identical, non-empty contents.
    EXPECT_EQ(written[0], written[1]);
}

}  // namespace
}  // namespace quizorb
