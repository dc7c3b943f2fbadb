// The rules for children's profiles: how many there may be and which names
// are allowed. The messages are shown in the profile dialog, translated.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/HistoryRecords.h"
#include "platform/Translatable.h"

namespace quizorb::history {

inline constexpr int kMaxProfiles = 12;  // Guest included
inline constexpr int kMaxNameCharacters = 20;

// What the history says to the person changing profiles. A message with a
// name in it is made from its pattern with WithName; the dialog translates
// it as that pattern.
inline constexpr std::u16string_view kTypeANameText = QZ_TRANSLATABLE("Profiles", "Please type a name.");
inline constexpr std::u16string_view kNameTooLongText =
    QZ_TRANSLATABLE("Profiles", "A name can have at most 20 characters.");
inline constexpr std::u16string_view kNameHasControlsText =
    QZ_TRANSLATABLE("Profiles", "A name cannot contain tabs or line breaks.");
inline constexpr std::u16string_view kNameTakenPattern =
    QZ_TRANSLATABLE("Profiles", "There is already a profile called “%1”. Please choose another name.");
inline constexpr std::u16string_view kTooManyProfilesText =
    QZ_TRANSLATABLE("Profiles", "There can be at most 12 profiles. Please remove one first.");
inline constexpr std::u16string_view kGuestIsFixedText =
    QZ_TRANSLATABLE("Profiles", "The Guest profile cannot be renamed or removed.");
inline constexpr std::u16string_view kProfileGoneText =
    QZ_TRANSLATABLE("Profiles", "This profile no longer exists.");
inline constexpr std::u16string_view kHistoryClosedText =
    QZ_TRANSLATABLE("Profiles",
                    "The profiles cannot be changed now because the progress history cannot be opened. "
                    "Please try again later.");
inline constexpr std::u16string_view kHistoryPutAsidePattern =
    QZ_TRANSLATABLE("Profiles",
                    "The progress history could not be read, so it was put aside as “%1” and a new history "
                    "was started.");

inline constexpr std::u16string_view kSchoolRecordsWaitingPattern =
    QZ_TRANSLATABLE("Profiles",
                    "Some of %1's answers have not reached the school's server yet, so this laptop keeps "
                    "them for now. Please try again when it is online.");
inline constexpr std::u16string_view kSchoolNamesFixedText =
    QZ_TRANSLATABLE("Profiles", "The names of a class's children are set by the school.");

// `pattern` with its "%1" replaced by `name`.
std::u16string WithName(std::u16string_view pattern, std::u16string_view name);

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
