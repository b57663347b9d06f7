#pragma once
// What planting and ampoule drags ask of the field, shared by the drag's requests and the
// reserved drag's (requests/qm_request_farming_select.h, requests/qm_request_reserved_farming.h).

#include <cstdint>

#include "runtime/base/seam.h"
#include "runtime/engine/object.h"

// The field's side of planting and ampoule marks (the field's overlays answer it). The fallback
// keeps the object as it is and plays nothing.
class IQmFarmingSelectField {
 public:
  virtual ~IQmFarmingSelectField() = default;
  // The object rebuilt when its record now calls for another template (layer and order kept,
  // registered for the depth sort); the same object otherwise.
  virtual rt::Object* RebuildForRecord(rt::Object* placed) = 0;
  // The room character's planting action at the object.
  virtual void PlayFarmingStart(rt::Object* placed) = 0;
  // The ampoule balloon over the crop and the crop faded; and back.
  virtual void MarkAmpoule(rt::Object* placed) = 0;
  virtual void UnmarkAmpoule(rt::Object* placed) = 0;
  // The ampoule balloons of the current field rebuilt from the model.
  virtual void RebuildAmpouleBalloons() = 0;
  // A refused planting: the plot shows its empty look again.
  virtual void RestoreEmptyPlot(rt::Object* placed) = 0;
};
rt::Seam<IQmFarmingSelectField>& FarmingSelectFieldSeam();

class CDEditModeProfile;
namespace Quenmar::GameData {
enum class Ref_PriceType : int32_t;
}  // namespace Quenmar::GameData

// What both drags spend from and count.
namespace QmFarmingDrag {
// The working wallet a planting drag spends from (made on the edit mode on first use); none
// without an edit mode.
CDEditModeProfile* EditProfile();
// The working wallet takes the player's wallet again.
void ResetEditProfile();
// The player's count of an item in the inventory.
int32_t OwnedInInventory(int32_t itemId);
// A bought seed's price: checked against the working wallet (the player's without an edit mode)
// and spent from the working wallet; false, with the shortage message, when it falls short.
bool PaySeedPrice(Quenmar::GameData::Ref_PriceType type, int32_t price);
}  // namespace QmFarmingDrag
