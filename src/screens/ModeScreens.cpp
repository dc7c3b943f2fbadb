#include "screens/ModeScreens.h"

#include <map>

#include "screens/ModeScreen.h"
#include "screens/ScreenTransition.h"

namespace quizorb {

namespace {

std::map<int, ModeScreenRecord>& Registered()
{
    static std::map<int, ModeScreenRecord> records;
    return records;
}

std::map<int, ModeScreenFactory>& StandIns()
{
    static std::map<int, ModeScreenFactory> factories;
    return factories;
}

// The factory that builds the mode's screen now: a stand-in first, then the
// registered screen; nullptr when there is neither.
const ModeScreenFactory* FactoryOf(int index)
{
    if (FindScreenTransition(index) == nullptr) return nullptr;
    if (auto it = StandIns().find(index); it != StandIns().end()) return &it->second;
    if (auto it = Registered().find(index); it != Registered().end()) return &it->second.factory;
    return nullptr;
}

}  // namespace

void RegisterModeScreen(int index, std::string name, ModeScreenFactory factory)
{
    Registered()[index] = ModeScreenRecord{index, std::move(name), std::move(factory)};
}

std::vector<ModeScreenRecord> RegisteredModeScreens()
{
    std::vector<ModeScreenRecord> records;
    for (const auto& [index, record] : Registered()) records.push_back(record);
    return records;
}

bool HasModeScreen(int index)
{
    return FactoryOf(index) != nullptr;
}

ModeScreen* CreateModeScreen(int index, ScreenHost* host)
{
    const ModeScreenFactory* factory = FactoryOf(index);
    return factory ? (*factory)(host) : nullptr;
}

void SetStandInScreen(int index, ModeScreenFactory factory)
{
    if (factory) {
        StandIns()[index] = std::move(factory);
    } else {
        StandIns().erase(index);
    }
}

}  // namespace quizorb
