// What the practice screens say after a check.
#pragma once

#include <QString>

namespace quizorb {

// One of the five praise sounds, picked by a fresh random number modulo 5:
// good, good job, very good, great, excellent.
void PlayPraise();
// "Come on" for an even random number, "oh" for an odd one.
void PlayEncouragement();

// The sound files, by the random number that picks them.
QString PraiseSound(int draw);
QString EncouragementSound(int draw);

}  // namespace quizorb
