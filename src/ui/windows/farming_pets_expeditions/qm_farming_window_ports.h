#pragma once
// What the field and the requests ask of the farming, pet and expedition windows, answered by
// the windows of this folder; it stands above them (none of them includes it). The client's
// wiring installs them; what a window not built yet would answer stays the fallback's.

#include <cstdint>
#include <memory>

#include "field_overlay/qm_ui_field_balloon.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_row_tips_of_windows.h"

// The friend-home food balloons: whether a food is locked and the keypad a locked one opens.
bool QmFoodHasPassword(int64_t clientKey);
void QmOpenFoodKeypad(int64_t clientKey, QmBalloonKind kind);
