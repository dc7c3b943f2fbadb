// Whether this machine belongs to a school, and how it reaches the school's
// server. A machine joins a school when a file school.conf exists; without
// it Quizorb connects nowhere, whatever the environment says.
//
//   # Quizorb at Hillside Primary
//   connection = host=db.hillside.example dbname=quizorb user=class_4b sslrootcert=/etc/quizorb/school-ca.crt
//   class = 4B
//
// The connection is a libpq connection string of keyword=value pairs. It
// never holds a password (that lives in the account's ~/.pgpass, where libpq
// reads it); a connection leaving the machine checks the server's
// certificate against the school's own authority, unless a line
//   tls_risk = host-name-unchecked   (or server-unverified)
// accepts a weaker check by name (see ServerConnection.h).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Translatable.h"
#include "school/ServerConnection.h"

namespace quizorb::school {

inline constexpr std::string_view kSchoolConfigName = "school.conf";

// Where school.conf may be, the first one found counting: the user's
// ($XDG_CONFIG_HOME/quizorb/, ~/.config/quizorb/ when that is unset or not
// absolute), then the machine's (/etc/quizorb/). `xdgConfigHome` and `home`
// are the environment's values (nullptr when unset).
std::vector<std::filesystem::path> SchoolConfigPlaces(const char* xdgConfigHome, const char* home);

struct SchoolConfig {
    std::filesystem::path file;  // where it was read
    std::string connection;      // as UsableConnection makes it
    std::string className;       // UTF-8, as the file writes it
    std::string teacher;         // the teacher's role, empty when none is named
};

// What reading school.conf gave: the settings, or the one message to show
// (never with the file's text in it, which may hold a secret).
struct SchoolConfigResult {
    std::optional<SchoolConfig> config;
    std::u16string problem;
};

// Reads the settings from the text of a school.conf.
SchoolConfigResult ReadSchoolConfig(std::string_view text, const std::filesystem::path& file);
// Finds and reads school.conf: nullopt when the machine has none (no school).
std::optional<SchoolConfigResult> LoadSchoolConfig(const std::vector<std::filesystem::path>& places);

inline constexpr std::u16string_view kNoConnectionText =
    QZ_TRANSLATABLE("School", "school.conf names no connection to the school's server.");
inline constexpr std::u16string_view kNoClassText = QZ_TRANSLATABLE("School", "school.conf names no class.");
inline constexpr std::u16string_view kBadLineText =
    QZ_TRANSLATABLE("School", "school.conf has a line that Quizorb does not understand.");
inline constexpr std::u16string_view kNoTeacherText =
    QZ_TRANSLATABLE("School", "school.conf names no teacher (teacher = the teacher's login role).");
inline constexpr std::u16string_view kUnreadableConfigText =
    QZ_TRANSLATABLE("School", "school.conf cannot be read.");

}  // namespace quizorb::school
