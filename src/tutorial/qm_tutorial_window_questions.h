#pragma once
// What the window tutorials ask of windows already made (qm_tutorial_seams.h): the make
// window's count slider locked or freed, and whether the own-book write window writes a new
// entry.

#include "tutorial/qm_tutorial_seams.h"

QmTutorialCraftSliderActive MakeQmTutorialCraftSliderActive();
QmTutorialGuestBookWriteMode MakeQmTutorialGuestBookWriteMode();
