/*
 * Maps item codes to text. TokenChar gives the ASCII character that goes into the expression text
 * the evaluator reads, and ItemLabel gives the label drawn under a position, using × and ÷ in
 * place of * and /.
 */
#include "games/cards24/CardItems.h"

namespace quizorb {

char16_t TokenChar(int token)
{
    switch (token) {
        case kTokenPlus:
            return u'+';
        case kTokenMinus:
            return u'-';
        case kTokenTimes:
            return u'*';
        case kTokenDivide:
            return u'/';
        case kTokenOpen:
            return u'(';
        case kTokenClose:
            return u')';
        default:
            return 0;
    }
}

std::u16string ItemLabel(int item)
{
    if (IsCard(item)) {
        const int value = CardValue(item);
        std::u16string label;
        // Card values run from 1 to 13, so there are at most two digits: 12 gives '1' and then
        // '2'.
        if (value >= 10) label.push_back(static_cast<char16_t>(u'0' + value / 10));
        label.push_back(static_cast<char16_t>(u'0' + value % 10));
        return label;
    }
    switch (item) {
        case kTokenTimes:
            return u"\u00d7";
        case kTokenDivide:
            return u"\u00f7";
        default: {
            const char16_t c = TokenChar(item);
            // An empty item or an unknown code gets an empty label.
            return c == 0 ? std::u16string() : std::u16string(1, c);
        }
    }
}

}  // namespace quizorb
