#pragma once

namespace quizorb {

// How many device pixels one pixel of the program's design takes on the
// screen. It is 1 while the main window shows the design as it is; the
// window that scales the design to the screen sets it whenever its factor
// changes (full screen, windowed, resized). Pictures and back buffers are
// made at this resolution so that they stay sharp.
double ContentScale();
void SetContentScale(double factor);

}  // namespace quizorb
