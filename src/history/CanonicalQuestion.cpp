/*
 * Builds one form of a question: each run of blanks becomes one space, blanks at either end go,
 * and * and / become × and ÷.
 */
#include "history/CanonicalQuestion.h"

namespace quizorb::history {

std::u16string CanonicalQuestion(std::u16string_view question)
{
    std::u16string canonical;
    bool space = false;
    for (char16_t c : question) {
        if (c == u' ' || c == u'\u00a0' || c == u'\t') {
            // A pending space is set only after some character is kept, so leading blanks vanish,
            // and trailing blanks never have a character after them to write.
            space = !canonical.empty();
            continue;
        }
        if (space) canonical.push_back(u' ');
        space = false;
        canonical.push_back(c == u'*' ? u'\u00d7' : c == u'/' ? u'\u00f7' : c);
    }
    return canonical;
}

}  // namespace quizorb::history
