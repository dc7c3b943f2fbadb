// The hint search written out step by step as the game's rules state it,
// without any shortcut: the reference that FindHint must always agree with.
#pragma once

#include <cstdint>

#include "games/mission/MissionHint.h"

namespace quizorb::testing {

struct LiteralHintStats {
    std::uint64_t candidates = 0;  // complete candidates reached
};

HintResult LiteralFindHint(const HintBoard& board, LiteralHintStats* stats = nullptr);

}  // namespace quizorb::testing
