// Random identifiers for rows: each row gets one where it is made, so that
// rows from any machine (even laptops cloned from one image) never collide
// and a row sent twice is recognised.
#pragma once

#include <string>

namespace quizorb::school {

// A random (version 4) UUID in its usual text form,
// "8f14e45f-ceea-4e7a-9c2b-0a1d3e5f7b90", from the system's random source.
std::string NewUuid();

// The system's random source as text of `length` letters and digits (for
// passwords).
std::string RandomLettersAndDigits(int length);

}  // namespace quizorb::school
