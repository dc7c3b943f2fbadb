#pragma once

#include <QCursor>
#include <QIcon>

namespace quizorb {

// The program's own resources, compiled into the program (not part of the
// picture library): the application icon 128 and three cursors, 32 x 32 with
// their hot spot at (6, 0):
//   154  a hand with the index finger pointing up (buttons, clickable items)
//   167  a closed, grabbing hand (while an item is carried)
//   168  an open hand (over an item that can be picked up)
inline constexpr int kIconApp = 128;
inline constexpr int kCursorPoint = 154;
inline constexpr int kCursorGrab = 167;
inline constexpr int kCursorOpenHand = 168;

// The cursor with that resource id; the platform's arrow for an unknown id.
QCursor ProgramCursor(int id);
// The application icon (resource 128).
QIcon ProgramIcon();

}  // namespace quizorb
