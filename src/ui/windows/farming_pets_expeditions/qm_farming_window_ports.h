#pragma once
// What the field, the rows and the requests ask of the farming, pet and expedition windows,
// answered by the windows of this folder. The client's wiring installs them; what a window not
// built yet would answer stays the fallback's.

#include <cstdint>
#include <memory>

#include "field_overlay/qm_ui_field_balloon.h"

class IQmPlacedObjectTaps;
struct QmFarmingRowTips;
class IQmFoodKeypad;

std::shared_ptr<IQmPlacedObjectTaps> MakeFarmingPlacedObjectTaps();
// What the farming lists hand their rows: the farming tooltips, guides and the crop progress.
std::shared_ptr<const QmFarmingRowTips> QmFarmingRowTipsOfWindows();
std::shared_ptr<IQmFoodKeypad> MakeFoodKeypadPort();
// The friend-home food balloons: whether a food is locked and the keypad a locked one opens.
bool QmFoodHasPassword(int64_t clientKey);
void QmOpenFoodKeypad(int64_t clientKey, QmBalloonKind kind);
