#pragma once
// What the field, the rows and the requests ask of the farming, pet and expedition windows,
// answered by the windows of this folder. The client's wiring installs them; what a window not
// built yet would answer stays the fallback's.

#include <cstdint>
#include <memory>

#include "field_overlay/qm_ui_field_balloon.h"

class IQmPlacedObjectTaps;
class IQmSlotFarmingWindows;
class IQmReservedFarmingWindows;
class IQmFoodKeypad;
class IQmFarmingListWindows;
class IQmExtendWindows;

std::shared_ptr<IQmPlacedObjectTaps> MakeFarmingPlacedObjectTaps();
std::shared_ptr<IQmSlotFarmingWindows> MakeFarmingSlotWindows();
std::shared_ptr<IQmReservedFarmingWindows> MakeFarmingReservedWindows();
std::shared_ptr<IQmFarmingListWindows> MakeFarmingListWindows();
std::shared_ptr<IQmFoodKeypad> MakeFoodKeypadPort();
// The friend-home food balloons: whether a food is locked and the keypad a locked one opens.
bool QmFoodHasPassword(int64_t clientKey);
void QmOpenFoodKeypad(int64_t clientKey, QmBalloonKind kind);
// The expansion popup's view of the mine window: the mine whose slots it sells; the pet house's
// step goes on to `previous`.
std::shared_ptr<IQmExtendWindows> MakeMineExtendWindows(std::shared_ptr<IQmExtendWindows> previous);
