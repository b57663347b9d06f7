#pragma once
// What the timeline requests ask of the request board's window: the request a shared card
// advertises.

#include <functional>
#include <string>

#include "runtime/base/seam.h"

// The board request the request info window shows (its id; empty without the window): a shared
// request card advertises that request.
using QmSharedRequestId = std::function<std::string()>;
rt::Seam<QmSharedRequestId>& SharedRequestIdSeam();
