#pragma once

#include <array>
#include <string>
#include <vector>

namespace quizorb {

// Lists the essentially different ways in which the four card values, each
// used exactly once, combine with + - * / and brackets into `target`.
//
// The search fills a fixed table of 93 expression templates over the letters
// A, B, C, D with the 24 orderings of the hand, skips orderings that only swap
// interchangeable operands (and, for four templates, that only swap the two
// halves or negate both brackets), evaluates each remaining candidate with the
// shared evaluator and keeps those whose value lies within 1e-8 of `target`.
// Answers that divide or multiply by a lone 1 are then withdrawn, except the
// first one that multiplies by a lone 1 from the left. When that filter would
// withdraw every answer of a hand, the first withdrawn answer is kept as the
// one answer, so a hand that has a solution never reports none.
//
// `values` are in hand order; the hand order decides which form of an answer
// is listed. Texts are in output order, tokens separated by single spaces,
// with ASCII "*" and "/", for example "8 / ( 3 - 8 / 3 )". The call keeps no
// state; with values 1 to 13 no hand has more than 11 answers.
std::vector<std::u16string> SolveCards(const std::array<int, 4>& values, double target = 24.0);

}  // namespace quizorb
