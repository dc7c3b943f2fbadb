// Random input on every screen, a few thousand events each with a fixed
// seed. QUIZORB_SOAK_EVENTS sets the number of events per screen and
// QUIZORB_SOAK_SEED the seed, to run longer or to replay a failure
// (scripts/soak runs long with fresh seeds).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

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

void Soak(const char* name, const char* testName, std::uint32_t fixedSeed, int fixedEvents = kDefaultEvents)
{
    const SoakScreen* screen = FindSoakScreen(name);
    ASSERT_NE(screen, nullptr) << name << " has no soak entry";
    const std::uint32_t seed = SeedToUse(fixedSeed);
    const int events = EventsToRun(fixedEvents);
    const SoakOutcome outcome = RunSoak(*screen, seed, events);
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

// Every screen the menu registers has a soak entry, so that a new screen
// is soaked from the day it is registered.
TEST(Soak, EveryRegisteredScreenHasAnEntry)
{
    ShellTestHarness shell;  // registers the built-in screens
    for (const ModeScreenRecord& record : RegisteredModeScreens()) {
        const SoakScreen* screen = FindSoakScreen(record.name.c_str());
        ASSERT_NE(screen, nullptr) << record.name << " has no soak entry";
        EXPECT_EQ(screen->index, record.index) << record.name;
    }
    EXPECT_EQ(SoakScreens().size(), RegisteredModeScreens().size());
}

}  // namespace
}  // namespace quizorb::testing
