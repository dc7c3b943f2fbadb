// The profile pictures of the picture library.
#pragma once

#include <QImage>

namespace quizorb {

inline constexpr int kFirstProfilePicture = 1900;  // Guest's; the animals follow
inline constexpr int kProfilePictureCount = 10;

// Picture `index` (0..kProfilePictureCount - 1; others give Guest's),
// premultiplied, at its stored size of 96 x 96.
QImage ProfilePicture(int index);

}  // namespace quizorb
