// The line protocol of the engine's commands: one input per line on standard
// input (UTF-8), one result line per input line on standard output.
#pragma once

#include <functional>
#include <string>

namespace quizorb::engine {

// Calls handle for every line of standard input (without its line ending; a
// trailing carriage return and a leading byte-order mark are dropped) and
// prints what it returns as one line. Returns the process exit code.
int ForEachInputLine(const std::function<std::u16string(const std::u16string&)>& handle);

}  // namespace quizorb::engine
