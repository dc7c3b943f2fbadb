/*
 * Finds and parses school.conf. SchoolConfigPlaces lists the candidate paths in order of
 * precedence, and LoadSchoolConfig reads the first one that exists. ReadSchoolConfig then parses
 * key = value lines into a SchoolConfig, or returns a single translatable problem text and no
 * config. The parser refuses a password key, unknown keys and repeated keys. It then checks the
 * connection, then the accepted TLS risk, then the class, and the first failure is the message
 * returned.
 */
#include "school/SchoolConfig.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

namespace quizorb::school {

namespace {

bool IsSpace(char c)
{
    // Matches exactly the C locale's whitespace characters, so trimming does not depend on the
    // program's locale.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values.
    std::ranges::transform(lowered, lowered.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

SchoolConfigResult Refused(std::u16string_view problem)
{
    return SchoolConfigResult{std::nullopt, std::u16string(problem)};
}

}  // namespace

std::vector<std::filesystem::path> SchoolConfigPlaces(const char* xdgConfigHome, const char* home)
{
    std::vector<std::filesystem::path> places;
    // An XDG folder that is not absolute is to be ignored.
    if (xdgConfigHome != nullptr && std::filesystem::path(xdgConfigHome).is_absolute()) {
        places.push_back(std::filesystem::path(xdgConfigHome) / "quizorb" / kSchoolConfigName);
    } else if (home != nullptr && std::filesystem::path(home).is_absolute()) {
        places.push_back(std::filesystem::path(home) / ".config" / "quizorb" / kSchoolConfigName);
    }
    // The machine-wide file is always the last candidate.
    places.push_back(std::filesystem::path("/etc/quizorb") / kSchoolConfigName);
    return places;
}

SchoolConfigResult ReadSchoolConfig(std::string_view text, const std::filesystem::path& file)
{
    std::optional<std::string> connection;
    std::optional<std::string> className;
    std::string teacher;
    std::optional<std::string> tlsRisk;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        const std::string_view content = Trimmed(line);
        // Blank lines and lines whose first non-space character is # are skipped.
        if (content.empty() || content.front() == '#') continue;
        // Only the first '=' splits key from value, so "connection = host=h dbname=d" keeps
        // "host=h dbname=d" whole as the value.
        const std::size_t equals = content.find('=');
        if (equals == std::string_view::npos) return Refused(kBadLineText);
        // Keys ignore case and surrounding spaces, so "Class = 4B" sets the class.
        const std::string key = Lowered(Trimmed(content.substr(0, equals)));
        const std::string value(Trimmed(content.substr(equals + 1)));
        // A password key refuses the whole file with its own message, whatever else the file
        // holds.
        if (key == "password") return Refused(kPasswordInConfigText);
        std::optional<std::string>* slot = key == "connection" ? &connection
                                           : key == "class"    ? &className
                                           : key == "tls_risk" ? &tlsRisk
                                                               : nullptr;
        // Teacher may appear more than once, and the last value wins. The slot keys are accepted
        // only once, so a second "class" line is refused like an unknown key.
        if (key == "teacher") {
            teacher = value;
        } else if (slot != nullptr && !slot->has_value()) {
            *slot = value;
        } else {
            // An unknown setting, or one given twice.
            return Refused(kBadLineText);
        }
    }
    if (!connection || connection->empty()) return Refused(kNoConnectionText);
    // Without a tls_risk line the default is TlsRisk::None; a tls_risk value that ParseTlsRisk
    // rejects is reported as a bad line.
    const std::optional<TlsRisk> accepted = tlsRisk ? ParseTlsRisk(*tlsRisk) : TlsRisk::None;
    if (!accepted) return Refused(kBadLineText);
    std::u16string problem;
    // UsableConnection fills `problem` when it refuses, and its returned form, not the file's
    // text, is what the config keeps.
    const std::optional<std::string> usable = UsableConnection(*connection, *accepted, problem);
    if (!usable) return Refused(problem);
    if (!className || className->empty()) return Refused(kNoClassText);
    return SchoolConfigResult{SchoolConfig{file, *usable, *className, teacher}, {}};
}

std::optional<SchoolConfigResult> LoadSchoolConfig(const std::vector<std::filesystem::path>& places)
{
    for (const std::filesystem::path& place : places) {
        std::error_code error;
        // An existence check that fails with an error counts as absent, and the search moves on to
        // the next place.
        if (!std::filesystem::exists(place, error)) continue;
        std::ifstream in(place, std::ios::binary);
        std::ostringstream text;
        if (std::filesystem::is_regular_file(place, error) && in) text << in.rdbuf();
        // The first place that exists settles the result even when it is a folder or cannot be
        // opened; later places are not tried.
        if (!std::filesystem::is_regular_file(place, error) || !in) {
            SchoolConfigResult unreadable;
            unreadable.problem = kUnreadableConfigText;
            return unreadable;
        }
        return ReadSchoolConfig(text.str(), place);
    }
    return std::nullopt;
}

}  // namespace quizorb::school
