// Start-up time: from starting the quizorb program to its first frame on the
// screen, with QUIZORB_EXIT_AFTER_FIRST_FRAME=1 on an offscreen screen of a
// given size. Each repetition is one start from the runtime folder, with a
// scratch home folder; a start that takes longer than 30 s is killed and
// reported as an error.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

// One limit serves both for waiting on a start (30000 ms, the 30 s of the error text) and for
// waiting on the killed program to end.
constexpr int kTimeoutMs = 30000;

void StartToFirstFrame(benchmark::State& state)
{
    // The two range values are the width and height that each Args pair gives, e.g. 1920 and 1080.
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    // Each repetition calls this function anew, so each start gets a fresh, empty home folder.
    QTemporaryDir scratch;
    const QString screenFile = scratch.filePath(QStringLiteral("screen.json"));
    {
        QFile file(screenFile);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the screen file");
            return;
        }
        // One screen at the origin, sized width x height at 96 dpi and device pixel ratio 1, which
        // the offscreen platform reads through its configfile option.
        file.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                  "\"height\": %2, \"dpi\": 96, \"dpr\": 1}]}\n")
                       .arg(width)
                       .arg(height)
                       .toUtf8());
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + screenFile);
    environment.insert(QStringLiteral("QUIZORB_EXIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
    // With HOME set to the scratch folder and the XDG folders removed, settings and data fall back
    // to under that folder, so no saved state from the machine is read.
    environment.insert(QStringLiteral("HOME"), scratch.path());
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.remove(QStringLiteral("XDG_DATA_HOME"));

    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(QStringLiteral(QUIZORB_RUNTIME_DIR));
        // Output goes to files in the scratch folder rather than to the benchmark's own report.
        program.setStandardOutputFile(scratch.filePath(QStringLiteral("quizorb.out")));
        program.setStandardErrorFile(scratch.filePath(QStringLiteral("quizorb.err")));
        QElapsedTimer clock;
        clock.start();
        program.start(QStringLiteral(QUIZORB_RUNTIME_DIR "/quizorb"), {});
        const bool finished = program.waitForFinished(kTimeoutMs);
        // The time is read before the outcome is checked, so it covers the program's launch as
        // well as its run to exit.
        const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        if (!finished) {
            // The wait after the kill lets the process end before the QProcess is destroyed.
            program.kill();
            program.waitForFinished(kTimeoutMs);
            state.SkipWithError("no first frame within 30 s");
            return;
        }
        if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) {
            state.SkipWithError("the program did not start (see its standard error)");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

}  // namespace

// One iteration per repetition makes each of the ten repetitions a single timed start; only their
// aggregates are reported.
BENCHMARK(StartToFirstFrame)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->ArgNames({"width", "height"})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
