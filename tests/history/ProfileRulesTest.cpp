/*
 * Checks the profile name rules through TrimName and CheckProfileName directly, and the Guest and
 * profile-count rules through the HistoryStore calls that apply them. Narrow turns the optional
 * message into ASCII, so expectations are plain strings and "(accepted)" stands for no message.
 */
#include <gtest/gtest.h>

#include "HistoryTestSupport.h"
#include "history/ProfileRules.h"

namespace quizorb::history {
namespace {

std::string Narrow(const std::optional<std::u16string>& text)
{
    // An empty optional means the rule accepted the name.
    if (!text) return "(accepted)";
    std::string narrow;
    // Each UTF-16 unit at or above 0x80 becomes '?'. The quotes around names in the messages
    // therefore show as '?', and the two-unit name with its quotes becomes four question marks.
    for (char16_t c : *text) narrow.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return narrow;
}

TEST(ProfileRules, NamesAreCheckedAsTheDialogShowsThem)
{
    const std::vector<Profile> profiles = {{kGuestProfileId, u"Guest", 0, {}, {}, {}, 0},
                                           {2, u"Anna", 1, {}, {}, {}, 0},
                                           {3, u"\u674e\u534e", 2, {}, {}, {}, 0}};
    // Twenty characters outside the basic plane are forty UTF-16 units.
    std::u16string apples;
    // Twenty characters of two UTF-16 units each are accepted and a twenty-first is refused, so
    // the limit counts characters, not units.
    for (int i = 0; i < 20; ++i) apples += u"\U0001F34E";
    struct Case {
        std::u16string name;  // as typed
        // self is the profile being renamed. It is left out of the duplicate check, which lets
        // Anna change the case of her own name.
        std::optional<ProfileId> self;
        const char* expected;  // the message, or "(accepted)"
    } cases[] = {
        {u"", std::nullopt, "Please type a name."},
        {u"   ", std::nullopt, "Please type a name."},
        {u"Ben", std::nullopt, "(accepted)"},
        {u"  Ben  ", std::nullopt, "(accepted)"},               // trimmed first
        {u"abcdefghijklmnopqrst", std::nullopt, "(accepted)"},  // 20 characters
        {u"abcdefghijklmnopqrstu", std::nullopt, "A name can have at most 20 characters."},
        {u"\u0416\u0435\u043d\u044f \u00c9lo\u00efse \u05d3\u05df", std::nullopt,
         "(accepted)"},  // any script
        {apples, std::nullopt, "(accepted)"},
        {apples + u"\U0001F34E", std::nullopt, "A name can have at most 20 characters."},
        {u"Anna", std::nullopt, "There is already a profile called ?Anna?. Please choose another name."},
        {u"ANNA", std::nullopt, "There is already a profile called ?Anna?. Please choose another name."},
        {u"guest", std::nullopt, "There is already a profile called ?Guest?. Please choose another name."},
        {u"\u674e\u534e", std::nullopt,
         "There is already a profile called ????. Please choose another name."},
        {u"anna", 2, "(accepted)"},  // Anna changing the case of her own name
        {u"Anna", 3, "There is already a profile called ?Anna?. Please choose another name."},
        {u"Ann\ta", std::nullopt, "A name cannot contain tabs or line breaks."},
        {u"Ann\na", std::nullopt, "A name cannot contain tabs or line breaks."},
    };
    for (const Case& c : cases) {
        // Each name goes through TrimName first, so padded and blank names are checked without
        // their spaces. The duplicate check ignores case, which is why "ANNA" and "guest" are
        // refused.
        EXPECT_EQ(Narrow(CheckProfileName(TrimName(c.name), profiles, c.self)), c.expected) << Narrow(c.name);
    }
}

TEST(ProfileRules, GuestStaysAndTwelveProfilesAtMost)
{
    testing::ScratchFolder folder;
    HistoryStore store(folder.File());
    // The Guest profile refuses both a rename and a removal with the same message.
    EXPECT_EQ(Narrow(store.RenameProfile(kGuestProfileId, u"Visitor")),
              "The Guest profile cannot be renamed or removed.");
    EXPECT_EQ(Narrow(store.RemoveProfile(kGuestProfileId)),
              "The Guest profile cannot be renamed or removed.");
    // Guest already counts as one, so adding kMaxProfiles - 1 profiles reaches the limit. Since i
    // starts at 1, the names run "Child B", "Child C" and so on.
    for (int i = 1; i < kMaxProfiles; ++i) {
        const auto added =
            store.AddProfile(u"Child " + std::u16string(1, static_cast<char16_t>(u'A' + i)), i % 8);
        EXPECT_FALSE(added.error) << Narrow(added.error);
    }
    EXPECT_EQ(store.Profiles().size(), static_cast<std::size_t>(kMaxProfiles));
    const auto refused = store.AddProfile(u"One more", 0);
    // The message names 12 as the maximum, and the count stays unchanged.
    EXPECT_EQ(Narrow(refused.error), "There can be at most 12 profiles. Please remove one first.");
    EXPECT_EQ(store.Profiles().size(), static_cast<std::size_t>(kMaxProfiles));
    // A refused name leaves the profile as it was.
    const ProfileId second = store.Profiles()[1].id;
    // An empty name is refused, so the profile keeps its name.
    EXPECT_TRUE(store.RenameProfile(second, u""));
    EXPECT_EQ(store.FindProfile(second)->name, u"Child B");
    EXPECT_FALSE(store.RemoveProfile(second));
    // After one removal there is room for another profile again.
    EXPECT_FALSE(store.AddProfile(u"One more", 0).error);
}

}  // namespace
}  // namespace quizorb::history
