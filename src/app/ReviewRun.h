#pragma once

#include <optional>

#include "profiles/ProfileService.h"

namespace quizorb {

class MainWindow;

// Opens the next practice screen of the review run under way with its
// questions from the menu of `window`: the drill's first, then the
// exercise's. The questions it hands over leave `review`, which is reset
// once none are left.
void OpenReviewPart(MainWindow& window, std::optional<ProfileService::ReviewPlan>& review);

}  // namespace quizorb
