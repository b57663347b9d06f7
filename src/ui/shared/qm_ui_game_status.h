#pragma once
// What the UI's bundle-made singletons (the tween library, the UI sounds) ask of the game
// status: whether it is past the asset-bundle set-up. Unanswered, it is not.

#include <functional>

#include "runtime/base/seam.h"

rt::Seam<std::function<bool()>>& UIStatusIsAssetBundleAfterSeam();

// The seam's answer; false while none is installed.
bool QmUICurrentStatusIsAssetBundleAfter();
