#pragma once
// Jumps from a UI link of a quest or mission to the screen it names.

#include "gamedata/world/world_neighbour_enums.h"

namespace QmUtil {

// Links 1 to 5 need their object placed on the current home field (otherwise the box
// Shortcut_Failed_No_Object and false); then the link's screen opens and the result is true.
bool ShortCutUILink(Quenmar::GameData::Ref_UiLinkType UILink);

}  // namespace QmUtil
