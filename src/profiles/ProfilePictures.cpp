/*
 * Returns a profile picture's art by index, with out-of-range indices falling back to Guest's.
 */
#include "profiles/ProfilePictures.h"

#include "assets/Art.h"

namespace quizorb {

QImage ProfilePicture(int index)
{
    if (index < 0 || index >= kProfilePictureCount) index = 0;
    return ScaledArtPng(kFirstProfilePicture + index);
}

}  // namespace quizorb
