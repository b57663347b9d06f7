#pragma once
// What the request board windows ask of the tutorial, which ranks above the windows: the
// board and the registration window say themselves that they opened (the tutorial's own
// window watch leaves those two out). Until the wiring installs it nothing is told.

#include <functional>
#include <string>

#include "runtime/base/seam.h"

// The window type's name ("Request_main", "Request_Ready"); the answer checks that a tutorial
// manager exists and that the player has tutorials left.
using QmRequestTutorialOpenUI = std::function<void(const std::string& windowType)>;
rt::Seam<QmRequestTutorialOpenUI>& RequestTutorialOpenUISeam();
