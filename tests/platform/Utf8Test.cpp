/*
 * Checks the UTF-8 and UTF-16 converters both ways: well-formed text, including a character
 * outside the basic plane held as a surrogate pair, survives a round trip, and malformed input in
 * either encoding turns into U+FFFD instead of failing.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Utf8.h"

namespace quizorb {
namespace {

TEST(Utf8, WellFormedTextRoundTrips)
{
    const std::u16string cases[] = {
        u"",
        u"12 × 3 ÷ 4",         // two-byte characters
        u"\u20ac and \u4e2d",  // three-byte characters
        u"\U0001F600",         // beyond U+FFFF: a surrogate pair
    };
    // Converting to UTF-8 and back must give the original text, the empty string included.
    for (const std::u16string& text : cases) EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
    EXPECT_EQ(Utf16ToUtf8(u"×"), "\xC3\x97");
    EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80"), std::u16string(u"\U0001F600"));
}

TEST(Utf8, MalformedInputBecomesReplacementCharacters)
{
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    // Bad sequences are replaced, not skipped: each of the two overlong bytes becomes its own
    // U+FFFD, while the encoded surrogate and the truncated tail each collapse into one.
    const Case cases[] = {
        {"stray continuation byte",
         "a\x80"
         "b",
         u"a\uFFFDb"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
        {"truncated at the end", "1\xE2\x82", u"1\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.name;
    }
    // An unpaired surrogate in UTF-16 becomes U+FFFD in UTF-8.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace quizorb
