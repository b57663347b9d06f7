#pragma once
// After the player's items changed: the item windows of the mode stack show them again.

#include "foundation/ui_services/qm_ui_enums.h"
#include "runtime/base/signal.h"

namespace QmUtil {

// After the player's items changed: every item window of a mode on the stack (in stack order)
// shows them again, then the inventory recounts its slots.
void UpdateUIByChange();
// Told each mode of the stack whose item window is to show the items again; a window made
// listens for its whole life (a covered mode's window refreshes too).
rt::Sink<void(eQmUIMode)> OnItemWindowRefresh();

}  // namespace QmUtil
