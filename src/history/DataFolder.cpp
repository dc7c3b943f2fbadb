/*
 * Finds the program's folders from the XDG variables, falling back to folders under HOME, and
 * builds the history file and each profile's settings folder from a data folder.
 */
#include "history/DataFolder.h"

#include <cstdlib>
#include <string>

namespace quizorb::history {

namespace {

// $<variable>/quizorb when the variable holds an absolute path, else
// $HOME/<homeFallback>/quizorb (the working directory's when HOME is unset).
std::filesystem::path XdgFolder(const char* variable, const std::filesystem::path& homeFallback)
{
    const char* xdg = std::getenv(variable);
    // An XDG value that is empty or relative does not count, and the HOME fallback is used
    // instead.
    if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "quizorb";
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, so the base becomes "." and the result is a path relative to
    // the working directory.
    const std::filesystem::path base = home != nullptr && home[0] != '\0' ? home : ".";
    return base / homeFallback / "quizorb";
}

}  // namespace

std::filesystem::path DataFolder()
{
    return XdgFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path ConfigFolder()
{
    return XdgFolder("XDG_CONFIG_HOME", ".config");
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
