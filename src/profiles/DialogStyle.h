// The look of the program's own dialogs (the profile dialog, the teacher's
// class dialog): ink text on cream, rounded buttons with an ink edge.
#pragma once

#include <QString>

namespace quizorb {

QString HouseDialogStyle();

}  // namespace quizorb
