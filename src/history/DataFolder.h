// Where the history and the profiles' settings live on disk.
#pragma once

#include <filesystem>

#include "history/HistoryRecords.h"

namespace quizorb::history {

// $XDG_DATA_HOME/quizorb when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/quizorb (the working directory's "quizorb" folder when
// HOME is unset).
std::filesystem::path DataFolder();
// $XDG_CONFIG_HOME/quizorb when XDG_CONFIG_HOME is an absolute path, else
// $HOME/.config/quizorb (the working directory's "quizorb" folder when HOME
// is unset): where an installed program keeps Guest's practice settings.
std::filesystem::path ConfigFolder();
// The history file inside `dataFolder`: "history.sqlite3".
std::filesystem::path HistoryFile(const std::filesystem::path& dataFolder);
// The folder holding a profile's practice settings files ("prac2.cfg",
// "prac4.cfg"): the working directory (an empty path) for Guest, so that
// nothing changes for a family that never makes a profile; else the
// profile's own folder "profiles/<id>" inside `dataFolder`.
std::filesystem::path ProfileSettingsFolder(const std::filesystem::path& dataFolder, ProfileId profile);

}  // namespace quizorb::history
