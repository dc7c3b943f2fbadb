#include "history/DataFolder.h"

#include <cstdlib>
#include <string>

namespace quizorb::history {

std::filesystem::path DataFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "quizorb";
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = home != nullptr && home[0] != '\0' ? home : ".";
    return base / ".local" / "share" / "quizorb";
}

std::filesystem::path ConfigFolder()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "quizorb";
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = home != nullptr && home[0] != '\0' ? home : ".";
    return base / ".config" / "quizorb";
}

std::filesystem::path HistoryFile(const std::filesystem::path& dataFolder)
{
    return dataFolder / "history.sqlite3";
}

std::filesystem::path ProfileSettingsFolder(const std::filesystem::path& dataFolder, ProfileId profile)
{
    if (profile == kGuestProfileId) return {};
    return dataFolder / "profiles" / std::to_string(profile);
}

}  // namespace quizorb::history
