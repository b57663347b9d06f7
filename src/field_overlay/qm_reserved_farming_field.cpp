/*
 * Shows the results of a harvest: items and experience fly out through the HUD's manager, and the
 * completed animation plays on the object itself. Items start from the given world point,
 * experience from the object's grid centre.
 */
#include "field_overlay/qm_reserved_farming_field.h"

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "field/placement/qm_placement_object.h"

void QmReservedFarmingField::FlyItem(float worldX, float worldY, int32_t itemId, int32_t count, int32_t index) {
  QmUIPanelResultObjMgr* flyOuts = QmUIPanelResultObjMgr::Get();
  if (!flyOuts) return;
  // The HUD's bag gauge moves to the slots the bag holds once the item is in.
  const CDUser* user = ClientData::MyUser();
  // Without a user or a bag the slot count passed on is 0, and the item still flies.
  const int64_t slots = user && user->Inventory ? user->Inventory->GetCurrentCountAfterAddItem(itemId, count) : 0;
  flyOuts->AddItem(itemId, count, slots, index, true, {worldX, worldY, 0});
}

void QmReservedFarmingField::FlyExp(rt::Object* placed, int32_t reward, int64_t total, int32_t index) {
  auto* object = QmPlacementObject::Of(placed);
  QmUIPanelResultObjMgr* flyOuts = QmUIPanelResultObjMgr::Get();
  if (!object || !flyOuts) return;
  flyOuts->AddExp(reward, total, index, true, object->GridCenterPosition());
}

float QmReservedFarmingField::PlayProduceSelectComplete(rt::Object* placed) {
  auto* object = QmPlacementObject::Of(placed);
  if (!object) return 0.0f;
  object->SetAniState(eQmPlacementAnimState::Produce_Select_Complete, true, QmPlacementObject::PlayAutoSetting);
  // The length is returned so that the caller can wait for the animation; 0 is also the answer
  // when there was no object to play it.
  return object->GetAniDuration(eQmPlacementAnimState::Produce_Select_Complete);
}
