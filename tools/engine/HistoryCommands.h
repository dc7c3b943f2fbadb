// The progress history's command of quizorb-engine.
#pragma once

namespace quizorb::engine {

// The commands below read a history file kept by Quizorb, bringing one of an
// older Quizorb up to date first as the program would; exit code 1 when the
// file cannot be read (or is newer) or has no profile NAME, 2 on bad
// arguments.

// history --db FILE --profile NAME: prints the history of the profile NAME
// kept in FILE as comma-separated values (UTF-8), the same text the profile
// dialog saves.
int RunHistory(int argc, char** argv);

// review --db FILE --profile NAME [--date YYYY-MM-DD]: prints every review
// item of NAME due on that date (today when none is given), oldest first,
// one line each: "box B", "due YYYY-MM-DD", the kind (drill, exercise or
// fact), the question and its right answer, separated by tabs.
int RunReview(int argc, char** argv);

// facts --db FILE --profile NAME: prints the 10 x 10 grid of how fluently
// NAME knows each times fact, after a line naming the letters.
int RunFacts(int argc, char** argv);

}  // namespace quizorb::engine
