#pragma once
// What the tutorial manager asks of the folders above it and of windows not in the client yet.

#include <functional>

#include "runtime/base/seam.h"

// The game status manager's start came from a login (the flow answers).
using QmTutorialStartFromLogin = std::function<bool()>;
rt::Seam<QmTutorialStartFromLogin>& TutorialStartFromLoginSeam();

// The crafting make window's count slider takes touches (false while a tutorial runs).
using QmTutorialCraftSliderActive = std::function<void(bool active)>;
rt::Seam<QmTutorialCraftSliderActive>& TutorialCraftSliderSeam();

// The guest-book write window is open in its write mode (window tutorials of that type start
// only then).
using QmTutorialGuestBookWriteMode = std::function<bool()>;
rt::Seam<QmTutorialGuestBookWriteMode>& TutorialGuestBookWriteModeSeam();
