#pragma once

namespace quizorb {

// Registers the screen of every mode this program has with the screen
// registry. Registering again replaces the records with equal ones.
void RegisterBuiltInScreens();

}  // namespace quizorb
