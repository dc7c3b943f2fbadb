// A machine without school.conf connects nowhere, whatever the PG*
// environment says; a school.conf that cannot be used is told once, and
// its secret is shown nowhere.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocalServer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "history/HistoryTestSupport.h"
#include "history/ProgressLog.h"
#include "practice/drill/DrillScreen.h"
#include "profiles/ClassDialog.h"
#include "profiles/ProfileDialog.h"
#include "profiles/ProfileService.h"
#include "school/SchoolConfig.h"
#include "support/ShellTestHarness.h"

namespace quizorb {
namespace {

using history::testing::ScratchFolder;

// Sets an environment variable for the length of a test.
class ScopedEnvironment {
public:
    // Keeps the variable's earlier value and, separately, whether it was set at all, because
    // qgetenv gives an empty array both for an unset variable and for one set to empty; the
    // destructor needs the difference.
    ScopedEnvironment(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name))
    {
        had_ = qEnvironmentVariableIsSet(name);
        qputenv(name, value);
    }
    // Puts back exactly what was there before the test: the old value if one was set, otherwise
    // removes the variable so later tests see it unset.
    ~ScopedEnvironment()
    {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    // Copies are refused so that two objects can never restore the same variable twice, the second
    // undoing the first.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; every use here passes a
    // string literal.
    const char* name_;
    QByteArray old_;
    bool had_ = false;
};

// Each test gets its own config folder (through XDG_CONFIG_HOME) and a local socket that PGHOST
// and PGPORT point to, so any PostgreSQL connection the program tries lands in connections_
// instead of a real server.
class SchoolStart : public ::testing::Test {
protected:
    // Members are built in declaration order, not in the order of this list: folder_ and sockets_
    // come before config_ and pgHost_, so their paths already exist when they are read here.
    SchoolStart()
        : config_("XDG_CONFIG_HOME", QByteArray::fromStdString(folder_.Path().string() + "/config")),
          pgHost_("PGHOST", sockets_.path().toUtf8()),
          pgPort_("PGPORT", QByteArrayLiteral("5432"))
    {
        // A PostgreSQL socket of the test's own, where PGHOST points.
        listener_.setSocketOptions(QLocalServer::WorldAccessOption);
        // With PGHOST as a directory and PGPORT 5432, libpq looks for a Unix socket named
        // .s.PGSQL.5432 in that directory, which is why the listener takes that exact name.
        EXPECT_TRUE(listener_.listen(sockets_.filePath(QStringLiteral(".s.PGSQL.5432"))))
            << listener_.errorString().toStdString();
        // Only counts connections and never answers them, so a client that reaches this socket
        // waits; the tests check the count, and the last test relies on the silence.
        QObject::connect(&listener_, &QLocalServer::newConnection, [this] { ++connections_; });
    }

    // Starts the program's profiles and shell, plays a drill question and
    // leaves; returns what the menu told.
    QString PlayARound()
    {
        // The service is built before the shell and outlives it, so any notice about school.conf
        // is raised while the window starts.
        ProfileService service(folder_.Path() / "data");
        testing::ShellTestHarness shell;
        shell.window->show();
        // Events are processed twice so that work posted during the first pass, such as a message
        // box queued at startup, has also run before the boxes are read.
        QApplication::processEvents();
        QApplication::processEvents();
        QString told;
        // Joins the text of every message box shown so far; with no notice this stays empty, which
        // is what the first test expects.
        for (const auto& asked : shell.messageBoxes.asked) told += asked.text;
        auto* drill = shell.Launch<DrillScreen>(kDrillIndex);
        EXPECT_NE(drill, nullptr);
        // Confirms the drill's opening dialog, then fires its settings timer directly instead of
        // waiting for it, so the question appears at once.
        shell.dialogs.Answer(DialogResult::Ok);
        drill->Timers().Fire(DrillScreen::kSettingsTimer);
        QTest::keyClick(drill->InputBox(), Qt::Key_7);
        QTest::keyClick(drill->InputBox(), Qt::Key_Return);
        shell.Back();
        // The notice was already shown while starting, so nothing may be left to take now; a
        // second copy here would mean it is told twice.
        EXPECT_EQ(service.TakeNotice(), QString()) << "told once";
        // Gives queued work from the answer and from leaving the drill a moment to run before the
        // shell and the service are destroyed.
        QTest::qWait(50);
        return told;
    }

    // Writes under the folder XDG_CONFIG_HOME points at; each call overwrites the file, which lets
    // one test try several configs in turn.
    void WriteConfig(const std::string& text)
    {
        std::filesystem::create_directories(folder_.Path() / "config" / "quizorb");
        std::ofstream(folder_.Path() / "config" / "quizorb" / "school.conf") << text;
    }

    ScratchFolder folder_;
    QTemporaryDir sockets_;
    ScopedEnvironment config_;
    ScopedEnvironment pgHost_;
    ScopedEnvironment pgPort_;
    QLocalServer listener_;
    int connections_ = 0;
};

TEST_F(SchoolStart, WithoutSchoolConfNothingConnectsWhateverPgHostSays)
{
    EXPECT_EQ(PlayARound(), QString());
    EXPECT_EQ(connections_, 0);
}

// The password sits inside the connection string itself; the notice must point to .pgpass instead,
// never repeat the secret, and the program must not connect with it.
TEST_F(SchoolStart, ASchoolConfWithAPasswordIsToldOnceAndNeverUsed)
{
    WriteConfig("connection = host=" + sockets_.path().toStdString() +
                " dbname=quizorb password=Tr0ub4dor\nclass = 4B\n");
    const QString notice = PlayARound();
    EXPECT_TRUE(notice.contains(QStringLiteral(".pgpass"))) << notice.toStdString();
    EXPECT_FALSE(notice.contains(QStringLiteral("Tr0ub4dor")));
    EXPECT_EQ(connections_, 0);
    // Nor is it in any file the program wrote (the history, its journal,
    // the settings).
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.Path() / "data")) {
        // Only regular files are read; directories and other entries under data are skipped.
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find("Tr0ub4dor"), std::string::npos) << entry.path();
    }
}

// The fixture is built once for all four cases, so the same folder and listener are reused and
// each WriteConfig replaces the previous file.
TEST_F(SchoolStart, AnEarlierSchoolConfThatTookAnyServerIsToldOnceWithWhatToChange)
{
    // Each worked before the server had to prove who it is.
    struct Case {
        const char* connection;
        const char* change;  // what the notice tells to write
    };
    // Each expected text is only searched for in the notice, so other wording around it may change
    // without breaking this test.
    for (const Case& c : {Case{"host=db.school.example dbname=quizorb user=class_4b", "sslrootcert="},
                          Case{"host=db.school.example sslmode=require", "tls_risk = server-unverified"},
                          Case{"host=db.school.example sslmode=verify-ca sslrootcert=/etc/quizorb/ca.crt",
                               "tls_risk = host-name-unchecked"},
                          Case{"host=db.school.example sslmode=prefer", "sslmode=verify-full"}}) {
        WriteConfig(std::string("connection = ") + c.connection + "\nclass = 4B\n");
        const QString notice = PlayARound();
        EXPECT_TRUE(notice.contains(QString::fromUtf8(c.change)))
            << c.connection << ": " << notice.toStdString();
    }
}

TEST_F(SchoolStart, TheDialogListsTheClassAndLeavesTheOtherChildrensProgressToTheTeacher)
{
    // No server to reach: the class list is the copy the worker made earlier.
    WriteConfig("connection = host=/nonexistent-quizorb dbname=quizorb user=class_4b\nclass = 4B\n");
    // The service creates the store file first, so the insert below finds the school_children
    // table.
    ProfileService service(folder_.Path() / "data");
    const std::u16string ben = u"0b0e5e55-1000-4000-8000-000000000001";
    const std::u16string ann = u"0b0e5e55-1000-4000-8000-000000000002";
    {
        history::SqliteDb db;
        ASSERT_EQ(db.Open(service.Store().File().string(), history::SqliteDb::Mode::ReadWrite), 0);
        // The worker may be writing its machine id at this moment.
        sqlite3_busy_timeout(db.Handle(), 5000);
        // Ben is inserted before Ann; the list below shows Ann first, so the dialog orders names
        // itself and not by insertion.
        history::Statement insert(db, "INSERT INTO school_children(id, name) VALUES(?, 'Ben'), (?, 'Ann')");
        insert.Bind(1, std::u16string_view(ben)).Bind(2, std::u16string_view(ann));
        ASSERT_EQ(insert.Run(), 0);
    }
    // Looks buttons up by their visible text; it returns null when none matches, so a check on a
    // missing button fails on a null pointer.
    ProfileDialog dialog(nullptr, service);
    auto button = [&](const QString& text) {
        for (QPushButton* found : dialog.findChildren<QPushButton*>()) {
            if (found->text() == text) return found;
        }
        return static_cast<QPushButton*>(nullptr);
    };
    // Three entries: one before the two school children, which take rows 1 and 2.
    ASSERT_EQ(dialog.List()->count(), 3);
    EXPECT_EQ(dialog.List()->item(1)->text(), QStringLiteral("Ann"));
    EXPECT_EQ(dialog.List()->item(2)->text(), QStringLiteral("Ben"));
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("classLine"))
                    ->text()
                    .startsWith(QStringLiteral("Class 4B.")));
    EXPECT_TRUE(button(QStringLiteral("Add a new child"))->isHidden()) << "the school names its children";

    // Ann has never played here: she can only choose herself.
    dialog.SelectSchoolChild(ann);
    // A school child who has never chosen herself here has no local profile yet, so Selected() is
    // 0 and her name cannot be edited.
    EXPECT_EQ(dialog.Selected(), 0);
    EXPECT_EQ(dialog.NameField()->text(), QStringLiteral("Ann"));
    EXPECT_TRUE(dialog.NameField()->isReadOnly());
    EXPECT_FALSE(dialog.LanguageField()->isEnabled());
    EXPECT_FALSE(button(QStringLiteral("Progress…"))->isEnabled());
    // Choosing creates the local profile tied to her school id, which is why the language field
    // and Progress become usable only afterwards.
    dialog.ChooseSelected();
    EXPECT_EQ(service.CurrentProfile().schoolChild, ann);
    EXPECT_EQ(service.CurrentProfile().name, u"Ann");
    EXPECT_TRUE(dialog.LanguageField()->isEnabled());
    EXPECT_TRUE(button(QStringLiteral("Progress…"))->isEnabled());
    // Checked only for being present, unlike the name field, which stays read-only.
    EXPECT_NE(button(QStringLiteral("Save picture")), nullptr) << "her name is the school's";

    // Ben plays next; Ann's progress and report are then not shown here.
    dialog.SelectSchoolChild(ben);
    // After Ben is chosen, Ann still has a profile (nonzero id) but is no longer the current
    // child, so her progress and exports are switched off.
    dialog.ChooseSelected();
    dialog.SelectSchoolChild(ann);
    EXPECT_NE(dialog.Selected(), 0);
    for (const QString& text :
         {QStringLiteral("Progress…"), QStringLiteral("Report as PDF…"), QStringLiteral("History as CSV…")}) {
        EXPECT_FALSE(button(text)->isEnabled()) << text.toStdString();
    }
    // The guest profile is not a school child, so its progress stays open even while a school
    // child is selected.
    dialog.Select(history::kGuestProfileId);
    EXPECT_TRUE(button(QStringLiteral("Progress…"))->isEnabled());
}

TEST_F(SchoolStart, TheTeachersViewShowsTheClassFromItsCopy)
{
    // No server to reach: the view shows the copy the worker fetched earlier.
    WriteConfig(
        "connection = host=/nonexistent-quizorb dbname=quizorb user=class_4b\nclass = 4B\n"
        "teacher = quizorb_t_mssmith_0b0e5e55\n");
    // The second argument makes a teacher's service; IsTeacher() then checks that the teacher line
    // in school.conf was taken.
    ProfileService service(folder_.Path() / "teacher", true);
    ASSERT_TRUE(service.IsTeacher());
    const std::u16string mia = u"0b0e5e55-1000-4000-8000-000000000001";
    const std::u16string noah = u"0b0e5e55-1000-4000-8000-000000000002";
    std::optional<std::u16string> error;
    // A failure leaves an empty optional and is reported through error; value_or(0) turns it into
    // id 0, which later checks would catch.
    const history::ProfileId miaProfile = service.Store().SchoolProfile(mia, u"Mia", error).value_or(0);
    const history::ProfileId noahProfile = service.Store().SchoolProfile(noah, u"Noah", error).value_or(0);
    // Mia answered 6 × 7 right twice out of three, quickly: fluent.
    const auto session = service.Store().BeginSession(
        history::SessionStart{miaProfile, std::u16string(history::kModeDrill), history::NowSeconds(), u"",
                              history::ReviewRun::None});
    // Three answers, two right: the dialog should show 3 answers and 2 right, and 2 of 3 is 66.7
    // %, shown rounded as 67 %.
    for (const bool right : {true, false, true}) {
        history::ItemRecord item;
        item.answered = history::NowSeconds();
        item.question = u"6 × 7 = ?";
        item.answer = right ? u"42" : u"48";
        item.rightAnswer = u"42";
        item.result = right ? history::ItemResult::Right : history::ItemResult::Wrong;
        item.seconds = 2;
        service.Store().AddItem(session, item);
    }
    // The worker may hold the file for a moment; the store never waits, so
    // the test does.
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.Store().Flush(); }, 5000));
    {
        history::SqliteDb db;
        ASSERT_EQ(db.Open(service.Store().File().string(), history::SqliteDb::Mode::ReadWrite), 0);
        sqlite3_busy_timeout(db.Handle(), 5000);
        // Class membership and names are written the way the worker's copy would hold them, since
        // the server named in the config cannot be reached.
        history::Statement insert(db,
                                  "INSERT INTO school_classes(class, child) VALUES('4B', ?1), ('4B', ?2)");
        insert.Bind(1, std::u16string_view(mia)).Bind(2, std::u16string_view(noah));
        ASSERT_EQ(insert.Run(), 0);
        history::Statement children(db,
                                    "INSERT INTO school_children(id, name) VALUES(?1, 'Mia'), (?2, 'Noah')");
        children.Bind(1, std::u16string_view(mia)).Bind(2, std::u16string_view(noah));
        ASSERT_EQ(children.Run(), 0);
        // The time the copy was fetched; the dialog turns it into the "Fetched from the school's
        // server on" line.
        ASSERT_EQ(db.Exec("INSERT INTO meta(key, value) VALUES('fetched', '1796601600')"), 0);
    }

    ClassDialog dialog(nullptr, service);
    EXPECT_EQ(dialog.ClassField()->currentText(), QStringLiteral("4B"));
    EXPECT_TRUE(dialog.FetchedText().startsWith(QStringLiteral("Fetched from the school's server on ")));
    ASSERT_EQ(dialog.Children()->rowCount(), 2);
    // Columns used here: 0 name, 1 last activity, 2 answers, 3 right with percent; Noah has played
    // nothing, so column 1 of his row is "not yet".
    EXPECT_EQ(dialog.Children()->item(0, 0)->text(), QStringLiteral("Mia"));
    EXPECT_EQ(dialog.Children()->item(0, 2)->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog.Children()->item(0, 3)->text(), QStringLiteral("2 (67 %)"));
    EXPECT_EQ(dialog.Children()->item(1, 1)->text(), QStringLiteral("not yet"));
    // Grid rows and columns start at 0, so 6 × 7 is at row 5, column 6; the one wrong answer is
    // counted there, and the swapped cell 7 × 6 stays empty.
    EXPECT_EQ(dialog.Grid()->item(5, 6)->text(), QStringLiteral("1")) << "6 × 7";
    EXPECT_EQ(dialog.Grid()->item(6, 5)->text(), QString());

    const QString csv = QString::fromStdString((folder_.Path() / "class.csv").string());
    ASSERT_TRUE(dialog.ExportCsvTo(csv));
    QFile written(csv);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("child,last activity,answers this week,right this week")))
        << text.toStdString();
    // Mia's row ends 3 answers, 2 right, 67 %, 0 in review runs (her session has ReviewRun::None);
    // Noah's row has no last activity and an empty percent.
    EXPECT_TRUE(text.contains(QStringLiteral(",3,2,67,0\r\nNoah,,0,0,,0\r\n"))) << text.toStdString();

    // A child's report, and their progress: the dialog closes and the
    // progress screen shows Mia.
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("play"))->isEnabled());
    // The play button stays disabled until a child row is selected.
    dialog.Children()->selectRow(0);
    // A newer copy from the worker keeps Mia selected.
    emit service.SchoolChanged();
    EXPECT_EQ(dialog.SelectedChild(), miaProfile);
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("play"))->isEnabled());
    const QString pdf = QString::fromStdString((folder_.Path() / "mia.pdf").string());
    ASSERT_TRUE(dialog.ExportPdfTo(pdf)) << dialog.Message().toStdString();
    QFile report(pdf);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    // A PDF file always begins with these five bytes.
    EXPECT_TRUE(report.read(5) == QByteArrayLiteral("%PDF-"));
    dialog.findChild<QPushButton*>(QStringLiteral("play"))->click();
    EXPECT_TRUE(dialog.ProgressRequested());
    EXPECT_EQ(service.ProgressProfile().id, miaProfile);
    // Checks only that Noah's profile was made; his rows above come from it.
    EXPECT_NE(noahProfile, 0);
}

TEST_F(SchoolStart, ASilentServerNeverSlowsAnAnswerAndTheProgramStillEndsAtOnce)
{
    // The socket accepts the worker's connection and never says a word.
    WriteConfig("connection = host=" + sockets_.path().toStdString() +
                " port=5432 dbname=quizorb user=class_4b\nclass = 4B\n");
    // Held in a unique_ptr so the test can time its destruction at the end.
    auto service = std::make_unique<ProfileService>(folder_.Path() / "data");
    std::optional<std::u16string> error;
    const auto mia = service->Store().SchoolProfile(u"0b0e5e55-1000-4000-8000-000000000001", u"Mia", error);
    ASSERT_TRUE(mia.has_value());
    service->SetCurrent(*mia);
    // Waits up to 5 seconds for the worker to reach the silent socket, so the answers below are
    // written while it is stuck on the server.
    ASSERT_TRUE(QTest::qWaitFor([this] { return connections_ > 0; }, 5000)) << "the worker connects";

    using Clock = std::chrono::steady_clock;
    // Logs a drill of 50 wrong answers, timing each Item call on its own.
    history::ProgressLog::Start(history::kModeDrill, u"questions=20");
    std::vector<Clock::duration> took;
    for (int i = 0; i < 50; ++i) {
        const auto start = Clock::now();
        history::ProgressLog::Item(history::ItemReport{u"7 × 8 = ?", u"54", u"56", history::ItemKind::Answer,
                                                       history::ItemResult::Wrong, 6.5, 0});
        took.push_back(Clock::now() - start);
    }
    history::ProgressLog::End(std::nullopt);
    // An answer that waited for the server would take the worker's whole
    // deadline (seconds); the typical one takes well under 5 ms, and none
    // more than a busy machine's scheduling hiccup.
    std::sort(took.begin(), took.end());
    // After sorting, index size / 2 (25 of 50) is the median duration.
    EXPECT_LT(took[took.size() / 2], std::chrono::milliseconds(5));
    EXPECT_LT(took.back(), std::chrono::milliseconds(100));
    // 52 is the 50 items plus two more records, matching the Start and End calls around them; none
    // reached the server because it never answered.
    EXPECT_EQ(service->Store().WaitingForSchool(*mia), 52) << "the records wait in the outbox";

    const auto leaving = Clock::now();
    // Destroying the service must not wait for the worker's connection to the silent server to
    // time out.
    service.reset();
    EXPECT_LT(Clock::now() - leaving, std::chrono::seconds(1));
}

}  // namespace
}  // namespace quizorb
