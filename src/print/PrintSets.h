// The question sets that can be printed, made from a seed: what the engine's
// print command and the tests print.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "print/SheetPainter.h"

namespace quizorb {

enum class PrintMode { Drill, Exercise, Cards };

// "drill", "exercise" or "cards".
std::optional<PrintMode> PrintModeNamed(std::string_view name);

// The sheets of `mode` after seeding the generator with `seed`: `count`
// questions (0: thirteen deals or the settings' question count), drill and
// exercise questions from the settings file `settingsFile` (empty: the
// default settings). Returns nullptr and says why in `problem` when the set
// cannot be made.
std::unique_ptr<SheetContent> MakePrintSet(PrintMode mode, std::uint32_t seed, int count,
                                           const std::string& settingsFile, std::string& problem);

}  // namespace quizorb
