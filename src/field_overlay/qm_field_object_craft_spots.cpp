/*
 * Copies the crafting type and item id of each live action spot, in their order; a null, destroyed
 * or different kind of object gives an empty list.
 */
#include "field_overlay/qm_field_object_craft_spots.h"

#include "field/objects/qm_field_object.h"
#include "field/spots/qm_field_action_ctrl.h"

std::vector<QmBalloonCraftSpot> QmFieldObjectCraftSpots(rt::Object* placed) {
  std::vector<QmBalloonCraftSpot> spots;
  auto* object = dynamic_cast<QmFieldObject*>(placed);
  if (!rt::IsAlive(object)) return spots;
  for (const rt::Ref<QmFieldActionCtrl>& ref : object->ActionCtrls())
    if (const QmFieldActionCtrl* spot = ref.Get()) spots.push_back({spot->CraftingType, spot->CraftObjItemId});
  return spots;
}
