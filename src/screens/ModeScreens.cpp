#include "screens/ModeScreens.h"

#include <map>

namespace quizorb {

namespace {

std::map<int, ModeRecord>& Registered()
{
    static std::map<int, ModeRecord> records;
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
    const ModeRecord* mode = FindMode(index);
    if (mode == nullptr) return nullptr;
    if (auto it = StandIns().find(index); it != StandIns().end()) return &it->second;
    return mode->factory ? &mode->factory : nullptr;
}

}  // namespace

void RegisterMode(ModeRecord record)
{
    const int index = record.index;
    Registered().insert_or_assign(index, std::move(record));
}

void UnregisterMode(int index)
{
    Registered().erase(index);
}

std::vector<ModeRecord> RegisteredModes()
{
    std::vector<ModeRecord> records;
    // Each record is copied out, so callers hold nothing that points into the map; std::map yields
    // ascending menu index.
    for (const auto& [index, record] : Registered()) records.push_back(record);
    return records;
}

const ModeRecord* FindMode(int index)
{
    auto it = Registered().find(index);
    return it == Registered().end() ? nullptr : &it->second;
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
