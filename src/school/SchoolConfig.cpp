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
    std::ranges::transform(lowered, lowered.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// Sets `keyword` to `value`, replacing every earlier pair of that keyword.
void Set(std::vector<ConnectionSetting>& settings, const std::string& keyword, const std::string& value)
{
    std::erase_if(settings, [&](const ConnectionSetting& s) { return s.first == keyword; });
    settings.emplace_back(keyword, value);
}

const std::string* Find(const std::vector<ConnectionSetting>& settings, std::string_view keyword)
{
    // libpq takes the last of repeated keywords.
    const auto found = std::ranges::find_if(settings.rbegin(), settings.rend(),
                                            [&](const ConnectionSetting& s) { return s.first == keyword; });
    return found == settings.rend() ? nullptr : &found->second;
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
    places.push_back(std::filesystem::path("/etc/quizorb") / kSchoolConfigName);
    return places;
}

std::optional<std::vector<ConnectionSetting>> ParseConnectionString(std::string_view text)
{
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.starts_with("postgresql://") || trimmed.starts_with("postgres://")) return std::nullopt;
    std::vector<ConnectionSetting> settings;
    std::size_t at = 0;
    auto skipSpace = [&] {
        while (at < text.size() && IsSpace(text[at])) ++at;
    };
    for (skipSpace(); at < text.size(); skipSpace()) {
        std::string keyword;
        while (at < text.size() && text[at] != '=' && !IsSpace(text[at])) keyword += text[at++];
        skipSpace();
        if (keyword.empty() || at >= text.size() || text[at] != '=') return std::nullopt;
        ++at;
        skipSpace();
        std::string value;
        if (at < text.size() && text[at] == '\'') {
            ++at;
            bool closed = false;
            while (at < text.size()) {
                const char c = text[at++];
                if (c == '\\' && at < text.size()) {
                    value += text[at++];
                } else if (c == '\'') {
                    closed = true;
                    break;
                } else {
                    value += c;
                }
            }
            if (!closed) return std::nullopt;
        } else {
            while (at < text.size() && !IsSpace(text[at])) {
                const char c = text[at++];
                if (c == '\\' && at < text.size()) {
                    value += text[at++];
                } else {
                    value += c;
                }
            }
        }
        settings.emplace_back(std::move(keyword), std::move(value));
    }
    return settings;
}

std::string ConnectionString(const std::vector<ConnectionSetting>& settings)
{
    std::string text;
    for (const auto& [keyword, value] : settings) {
        if (!text.empty()) text += ' ';
        text += keyword;
        text += "='";
        for (const char c : value) {
            if (c == '\\' || c == '\'') text += '\\';
            text += c;
        }
        text += '\'';
    }
    return text;
}

std::optional<std::string> UsableConnection(std::string_view connection, std::u16string& problem)
{
    std::optional<std::vector<ConnectionSetting>> settings = ParseConnectionString(connection);
    if (!settings) {
        // A URI may carry a password of its own; say so rather than only
        // that the form is wrong.
        const std::size_t scheme = connection.find("://");
        const std::size_t at = connection.find('@', scheme == std::string_view::npos ? 0 : scheme);
        const bool password =
            scheme != std::string_view::npos && at != std::string_view::npos &&
            connection.substr(scheme + 3, at - scheme - 3).find(':') != std::string_view::npos;
        problem = password ? kPasswordInConfigText : kBadConnectionText;
        return std::nullopt;
    }
    if (Find(*settings, "password") != nullptr) {
        problem = kPasswordInConfigText;
        return std::nullopt;
    }
    const std::string* sslmode = Find(*settings, "sslmode");
    Set(*settings, "sslmode", sslmode != nullptr && *sslmode == "verify-full" ? "verify-full" : "require");
    const std::string* timeout = Find(*settings, "connect_timeout");
    int seconds = 0;
    if (timeout != nullptr && !timeout->empty() && timeout->size() <= 2 &&
        std::ranges::all_of(*timeout, [](char c) { return c >= '0' && c <= '9'; }))
        seconds = std::stoi(*timeout);
    if (seconds < 1 || seconds > kConnectTimeoutSeconds) seconds = kConnectTimeoutSeconds;
    Set(*settings, "connect_timeout", std::to_string(seconds));
    return ConnectionString(*settings);
}

SchoolConfigResult ReadSchoolConfig(std::string_view text, const std::filesystem::path& file)
{
    std::optional<std::string> connection;
    std::optional<std::string> className;
    std::string teacher;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        const std::string_view content = Trimmed(line);
        if (content.empty() || content.front() == '#') continue;
        const std::size_t equals = content.find('=');
        if (equals == std::string_view::npos) return Refused(kBadLineText);
        const std::string key = Lowered(Trimmed(content.substr(0, equals)));
        const std::string value(Trimmed(content.substr(equals + 1)));
        if (key == "password") return Refused(kPasswordInConfigText);
        std::optional<std::string>* slot = key == "connection" ? &connection
                                           : key == "class"    ? &className
                                                               : nullptr;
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
    std::u16string problem;
    const std::optional<std::string> usable = UsableConnection(*connection, problem);
    if (!usable) return Refused(problem);
    if (!className || className->empty()) return Refused(kNoClassText);
    return SchoolConfigResult{SchoolConfig{file, *usable, *className, teacher}, {}};
}

std::optional<SchoolConfigResult> LoadSchoolConfig(const std::vector<std::filesystem::path>& places)
{
    for (const std::filesystem::path& place : places) {
        std::error_code error;
        if (!std::filesystem::exists(place, error)) continue;
        std::ifstream in(place, std::ios::binary);
        std::ostringstream text;
        if (std::filesystem::is_regular_file(place, error) && in) text << in.rdbuf();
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
