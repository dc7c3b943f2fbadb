// The profile pictures of the picture library.
#pragma once

#include <QImage>

#include "assets/ArtIds.h"

namespace quizorb {

inline constexpr int kFirstProfilePicture = kArtProfilePicture0;  // Guest's; the animals follow
inline constexpr int kProfilePictureCount = kArtProfilePicture9 - kArtProfilePicture0 + 1;

// Picture `index` (0..kProfilePictureCount - 1; others give Guest's),
// premultiplied, at its stored size of 96 x 96.
QImage ProfilePicture(int index);

}  // namespace quizorb
