/*
 * Checks children's profile names: it trims white space, counts characters, compares names
 * ignoring A-Z case, and fills a name into a message pattern. CheckProfileName runs its checks in
 * a fixed order and returns the first refusal that applies, while the other two checks refuse a
 * thirteenth profile or any change to Guest.
 */
#include "history/ProfileRules.h"

#include <algorithm>

namespace quizorb::history {

namespace {

bool IsWhiteSpace(char16_t c)
{
    // Besides ASCII white space, this also trims no-break and ideographic spaces and U+2000 to
    // U+200B, so a zero-width space at either end is removed too.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' ||
           c == u'\u00a0' || c == u'\u3000' || (c >= u'\u2000' && c <= u'\u200b');
}

bool IsControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == u'\u2028' || c == u'\u2029';
}

char16_t FoldAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

}  // namespace

std::u16string TrimName(std::u16string_view name)
{
    std::size_t begin = 0;
    std::size_t end = name.size();
    while (begin < end && IsWhiteSpace(name[begin])) ++begin;
    while (end > begin && IsWhiteSpace(name[end - 1])) --end;
    return std::u16string(name.substr(begin, end - begin));
}

int CharacterCount(std::u16string_view text)
{
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A high surrogate followed by a low one counts once, so "a" plus an emoji is 3 code units
        // but 2 characters; a lone surrogate counts as one character.
        const bool pairStart = text[i] >= 0xd800 && text[i] <= 0xdbff && i + 1 < text.size() &&
                               text[i + 1] >= 0xdc00 && text[i + 1] <= 0xdfff;
        if (pairStart) ++i;
        ++count;
    }
    return count;
}

std::u16string WithName(std::u16string_view pattern, std::u16string_view name)
{
    std::u16string text(pattern);
    const std::size_t at = text.find(u"%1");
    if (at != std::u16string::npos) text.replace(at, 2, name);
    return text;
}

bool SameName(std::u16string_view a, std::u16string_view b)
{
    return std::ranges::equal(a, b, [](char16_t x, char16_t y) { return FoldAscii(x) == FoldAscii(y); });
}

std::optional<std::u16string> CheckProfileName(std::u16string_view name, const std::vector<Profile>& profiles,
                                               std::optional<ProfileId> self)
{
    if (name.empty()) return std::u16string(kTypeANameText);
    if (CharacterCount(name) > kMaxNameCharacters) return std::u16string(kNameTooLongText);
    if (std::ranges::any_of(name, IsControl)) return std::u16string(kNameHasControlsText);
    for (const Profile& profile : profiles) {
        // With `self` nullopt no profile is skipped; otherwise a profile may keep its own name or
        // change only its case.
        if (self == profile.id) continue;
        if (SameName(profile.name, name)) {
            return WithName(kNameTakenPattern, profile.name);
        }
    }
    return std::nullopt;
}

std::optional<std::u16string> CheckCanAddProfile(const std::vector<Profile>& profiles)
{
    // Guest is counted, so Guest plus 11 others already reach the limit of 12.
    if (profiles.size() >= static_cast<std::size_t>(kMaxProfiles)) {
        return std::u16string(kTooManyProfilesText);
    }
    return std::nullopt;
}

std::optional<std::u16string> CheckCanChangeProfile(ProfileId id)
{
    if (id == kGuestProfileId) return std::u16string(kGuestIsFixedText);
    return std::nullopt;
}

}  // namespace quizorb::history
