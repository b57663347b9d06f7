// The guest book's write windows' installs.

#include "flow/wiring/qm_client_wiring.h"
#include "tutorial/qm_tutorial_seams.h"
#include "tutorial/qm_tutorial_window_questions.h"

void QmWireWindowsGuestBook() {
  // The window tutorials of the own-book write window start only for a new entry.
  TutorialGuestBookWriteModeSeam().Install(MakeQmTutorialGuestBookWriteMode());
}
