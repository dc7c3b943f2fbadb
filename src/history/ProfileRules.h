// The rules for children's profiles: how many there may be and which names
// are allowed. The messages are shown in the profile dialog as they are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/HistoryRecords.h"

namespace quizorb::history {

inline constexpr int kMaxProfiles = 12;  // Guest included
inline constexpr int kMaxNameCharacters = 20;

// The name with leading and trailing white space removed.
std::u16string TrimName(std::u16string_view name);
// Characters of `text`, counting a surrogate pair as one character.
int CharacterCount(std::u16string_view text);
// True when the two names count as the same name: equal ignoring the case of
// A-Z (the database compares names the same way).
bool SameName(std::u16string_view a, std::u16string_view b);

// Why `name` (already trimmed) cannot be given to the profile `self` (nullopt
// for a new profile) among `profiles`; nullopt when it can.
std::optional<std::u16string> CheckProfileName(std::u16string_view name, const std::vector<Profile>& profiles,
                                               std::optional<ProfileId> self);
// Why no profile can be added to `profiles`; nullopt when one can.
std::optional<std::u16string> CheckCanAddProfile(const std::vector<Profile>& profiles);
// Why the profile `id` cannot be renamed or removed; nullopt when it can.
std::optional<std::u16string> CheckCanChangeProfile(ProfileId id);

}  // namespace quizorb::history
