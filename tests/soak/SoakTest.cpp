// Random input on every screen, a few thousand events each with a fixed
// seed. QUIZORB_SOAK_EVENTS sets the number of events per screen and
// QUIZORB_SOAK_SEED the seed, to run longer or to replay a failure
// (scripts/soak runs long with fresh seeds).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "practice/board/ScratchFolder.h"
#include "screens/ModeScreens.h"
#include "soak/SoakScreens.h"
#include "support/ShellTestHarness.h"

namespace quizorb::testing {
namespace {

constexpr int kDefaultEvents = 2000;

int EventsToRun(int fixed)
{
    const char* text = std::getenv("QUIZORB_SOAK_EVENTS");
    const int events = text ? std::atoi(text) : 0;
    return events > 0 ? events : fixed;
}

std::uint32_t SeedToUse(std::uint32_t fixed)
{
    const char* text = std::getenv("QUIZORB_SOAK_SEED");
    return text && *text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : fixed;
}

void Soak(const char* name, const char* testName, std::uint32_t fixedSeed, int fixedEvents = kDefaultEvents,
          double scale = 1)
{
    const SoakScreen* screen = FindSoakScreen(name);
    ASSERT_NE(screen, nullptr) << name << " has no soak entry";
    const std::uint32_t seed = SeedToUse(fixedSeed);
    const int events = EventsToRun(fixedEvents);
    const SoakOutcome outcome = RunSoak(*screen, seed, events, scale);
    std::printf("soak %s: seed %u, %d events, %d visits\n", name, seed, outcome.events, outcome.visits);
    EXPECT_EQ(outcome.failure, "") << "seed " << seed << "; replay with QUIZORB_SOAK_SEED=" << seed
                                   << " QUIZORB_SOAK_EVENTS=" << events << " --gtest_filter=Soak."
                                   << testName;
}

TEST(Soak, Exercise)
{
    Soak("exercise", "Exercise", 1501);
}
TEST(Soak, Cards24)
{
    Soak("24-point", "Cards24", 1502);
}
TEST(Soak, Elimination)
{
    Soak("elimination", "Elimination", 1503);
}
TEST(Soak, Mission)
{
    // Its animations (fades, falls, the list scrolling) take many frames per
    // event: fewer events keep the run as short as the others'.
    Soak("mission", "Mission", 1504, 600);
}
TEST(Soak, Drill)
{
    Soak("drill", "Drill", 1505);
}
TEST(Soak, Progress)
{
    Soak("progress", "Progress", 1506);
}
// The 24-point game (card drags, double clicks, the drag window) in a window
// scaled to twice the design's size: every event goes through the scaled
// window's mapping.
TEST(Soak, Cards24AtTwiceTheSize)
{
    Soak("24-point", "Cards24AtTwiceTheSize", 1507, kDefaultEvents, 2.0);
}

std::string FileText(const std::string& path)
{
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// A seed replays a run exactly, the screens' own deals included: two runs
// with the same seed show the same picture after every event.
TEST(Soak, ASeedReplaysTheSameFrames)
{
    constexpr int kEvents = 150;
    const char* previous = std::getenv("QUIZORB_SOAK_FRAMES");
    const std::string kept = previous ? previous : "";
    ScratchFolder folder;
    for (const char* name : {"elimination", "drill"}) {
        const SoakScreen* screen = FindSoakScreen(name);
        ASSERT_NE(screen, nullptr);
        std::string frames[2];
        for (int run = 0; run < 2; ++run) {
            const std::string path = folder.Path() + "/frames" + std::to_string(run) + ".txt";
            setenv("QUIZORB_SOAK_FRAMES", path.c_str(), 1);
            EXPECT_EQ(RunSoak(*screen, 77, kEvents).failure, "") << name;
            frames[run] = FileText(path);
        }
        EXPECT_FALSE(frames[0].empty()) << name;
        EXPECT_EQ(frames[0], frames[1]) << name;
    }
    if (previous) {
        setenv("QUIZORB_SOAK_FRAMES", kept.c_str(), 1);
    } else {
        unsetenv("QUIZORB_SOAK_FRAMES");
    }
}

// Every screen the menu registers has a soak entry, so that a new screen
// is soaked from the day it is registered.
TEST(Soak, EveryRegisteredScreenHasAnEntry)
{
    ShellTestHarness shell;  // registers the built-in screens
    for (const ModeRecord& record : RegisteredModes()) {
        const SoakScreen* screen = FindSoakScreen(record.id.c_str());
        ASSERT_NE(screen, nullptr) << record.id << " has no soak entry";
        EXPECT_EQ(screen->index, record.index) << record.id;
    }
    EXPECT_EQ(SoakScreens().size(), RegisteredModes().size());
}

}  // namespace
}  // namespace quizorb::testing
