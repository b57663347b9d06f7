#pragma once
// What the main menu, the UI links and the requests ask of the guide book.

#include <functional>

// Opens the guide book as its button does: marked as opened by a button (it asks for its data
// when it shows), then its mode begins.
void QmOpenGuideBookByButton();
// The NPC affinity answer rebuilds the NPC list of a guide book already made.
std::function<void()> MakeQmGuideBookRefresh();
