#pragma once

namespace quizorb {

// Registers every mode this program has (its record, with its screen) with
// the mode registry. Registering again replaces the records with equal ones.
void RegisterBuiltInScreens();

}  // namespace quizorb
