// UTF-8 <-> UTF-16 conversion at the boundaries of the core (the engine
// command line, test tables): the core works on std::u16string.
#pragma once

#include <string>
#include <string_view>

namespace quizorb {

// Malformed UTF-8 (stray continuation bytes, overlong forms, surrogates,
// truncated sequences) becomes U+FFFD; characters beyond U+FFFF become
// surrogate pairs.
std::u16string Utf8ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace quizorb
