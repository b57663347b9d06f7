#pragma once
// Jumps from a UI link of a quest or mission to the screen it names, and the box that ends the
// game when the client cannot go on.

#include <cstdint>

#include "foundation/ui_services/qm_ui_enums.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/base/signal.h"

namespace QmUtil {

// Links 1 to 5 need their object placed on the current home field (otherwise the box
// Shortcut_Failed_No_Object and false); then the link's screen opens and the result is true.
bool ShortCutUILink(Quenmar::GameData::Ref_UiLinkType UILink);

enum class eReLoginKind : int32_t {
  QmUITweenAnimManager_Is_Null = 6000,
  QmUISoundManager_Is_Null = 6001,
  QmPrefabPool_Is_Null = 6002,
  QmNetGameData_Is_Null = 6003,
};
// Stops every task group, reports to the crash log and shows GameClientException with the
// kind's number; whatever the answer, the application quits.
void ShowQuitBox(eReLoginKind kind);

// After the player's items changed: every item window of a mode on the stack (in stack order)
// shows them again, then the inventory recounts its slots.
void UpdateUIByChange();
// Told each mode of the stack whose item window is to show the items again; a window made
// listens for its whole life (a covered mode's window refreshes too).
rt::Sink<void(eQmUIMode)> OnItemWindowRefresh();

}  // namespace QmUtil
