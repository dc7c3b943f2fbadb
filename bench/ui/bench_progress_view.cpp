// Opening the progress screen over 100,000 items: what happens between the
// request and the start of the slide — reading the child's progress from
// the history file, building the screen with its five charts, the
// times-table grid, the mistakes and the back button, and painting its first
// frame (under 100 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include "HistoryFixture.h"
#include "app/BuiltInScreens.h"
#include "assets/Art.h"
#include "profiles/ProfileService.h"
#include "progress/ProgressScreen.h"
#include "screens/ScreenHost.h"

namespace {

using namespace quizorb::history;
using namespace quizorb::history::bench;

// The main window and the menu the screen would slide over.
class BenchHost : public quizorb::ScreenHost {
public:
    BenchHost()
    {
        window_.resize(1024, 768);
        menu_.setGeometry(21, 49, 982, 700);
    }
    QWidget* HostWindow() override { return &window_; }
    QWidget* MenuWindow() override { return &menu_; }
    void RaiseCaptionButtons() override {}
    void SetSliding(bool) override {}
    void ScreenLeft(int) override {}

private:
    QWidget window_;
    QWidget menu_{&window_};
};

// The screen's own building step, as the menu runs it before the slide.
class OpenedProgressScreen : public quizorb::ProgressScreen {
public:
    using ProgressScreen::InitScreen;
    using ProgressScreen::ProgressScreen;
};

void BM_OpenProgressScreen100k(benchmark::State& state)
{
    const std::filesystem::path& file = LargeHistory();
    quizorb::ProfileService service(file.parent_path());
    BenchHost host;
    for (auto _ : state) {
        OpenedProgressScreen screen(&host);
        screen.InitScreen();
        const QPixmap shown = screen.grab();  // lays out and paints everything once
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_OpenProgressScreen100k)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The screen's background, as in the program.
    int error = 0;
    quizorb::OpenArtLibrary(QStringLiteral(QUIZORB_ARTPACK), &error);
    // The modes whose charts the screen shows.
    quizorb::RegisterBuiltInScreens();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
