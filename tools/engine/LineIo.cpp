/*
 * Runs the line protocol used by the expression and mission commands. It reads standard input one
 * line at a time, cleans each line, converts it to UTF-16 for the handler and writes the reply
 * back as UTF-8.
 */
#include "LineIo.h"

#include <iostream>

#include "platform/Utf8.h"

namespace quizorb::engine {

int ForEachInputLine(const std::function<std::u16string(const std::u16string&)>& handle)
{
    std::ios::sync_with_stdio(false);
    std::string line;
    bool first = true;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only the first line is checked for these three bytes; later lines that start with them
        // are kept whole.
        if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        first = false;
        std::cout << Utf16ToUtf8(handle(Utf8ToUtf16(line))) << '\n';
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}

}  // namespace quizorb::engine
