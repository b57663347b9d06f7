/*
 * Plants, finishes and harvests crops on the in-memory farm of a placed object. Planting enters
 * the object's context in a shared table under its unique key, and the two later actions accept
 * only objects found there, so a planting through here has to come first. Harvesting runs as a
 * routine: it plays the animation, empties the farm, shows the yield and then drops the table
 * entry. Where a farm change alters the model, the placed object is replaced, so code here goes on
 * with the pointer the rebuild returns. The answers class at the end forwards interface calls to
 * these functions.
 */
#include "tutorial/qm_local_farming.h"

#include <utility>
#include <vector>

#include "assets/qm_reset_stage.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "context/level/cd_level_info.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "field/grid/constants.h"
#include "field/objects/qm_placement_anim_info.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/world_enums.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_request.h"
#include "requests/qm_request_farming_select.h"
#include "runtime/base/global_reset.h"
#include "tutorial/qm_tutorial_manager.h"

using namespace Quenmar::GameData;

namespace {

// Built on first use, so it exists whenever the first caller asks. The entries share ownership,
// which keeps a planted context alive until its harvest or a reset.
std::map<int64_t, std::shared_ptr<CDFieldObject>>& LocalTable() {
  static std::map<int64_t, std::shared_ptr<CDFieldObject>> table;
  return table;
}

// GET is reached only when a manager already exists; callers skip their tutorial check on null.
QmTutorialManager* Tutorial() { return QmTutorialManager::IsInstancing() ? QmTutorialManager::GET() : nullptr; }

QmPlacementObject* Placed(rt::Object* object) { return QmPlacementObject::Of(object); }

// The object's context when the object is a planted crop of this table, else none.
std::shared_ptr<CDFieldObject> Planted(QmPlacementObject* placed) {
  // Null passes through as no record. Membership goes by unique key and not by object pointer, so
  // a crop is still found after its placed object was rebuilt.
  const std::shared_ptr<CDFieldObject> record = placed ? placed->contextData() : nullptr;
  if (!record || !LocalTable().count(record->FieldObject_UniqueKey)) return nullptr;
  return record;
}

// The own avatar stands on the tile under it again (a harvested plot may have held it).
void SettleOwnAvatar() {
  QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler();
  QmObjectChar* body = mine ? mine->CharObj() : nullptr;
  if (body) body->SetPositionByTileCoord(body->MyCoord(), false);
}

}  // namespace

const std::map<int64_t, std::shared_ptr<CDFieldObject>>& QmLocalFarming::Table() { return LocalTable(); }

void QmLocalFarming::Reset() { LocalTable().clear(); }

// Swaps the placed object for a new one built from the same context. The caller must go on with
// the returned pointer: it is the old object when nothing had to change, and null when the new one
// cannot be found.
QmPlacementObject* QmLocalFarming::RebuildWhenChanged(QmPlacementObject* placed) {
  const std::shared_ptr<CDFieldObject> record = placed ? placed->contextData() : nullptr;
  ObjectManager* registry = ObjectManager::instance();
  if (!record || !registry || placed->IsSameResourceName(*record)) return placed;
  // Layer and order are copied before the removal, since the old object must not be read after it.
  // The new object gets them back and so keeps its place in the drawing order.
  const std::string layer = placed->MyLastSortingLayerName;
  const int32_t order = placed->MyStartSortingOrder;
  registry->RemoveFurniture(record, true);
  registry->AddFurniture(record, false, true);
  QmPlacementObject* fresh = registry->GetFurnitureByClientKey(record->FieldObject_ClientKey);
  if (fresh) {
    int32_t depth = order;
    fresh->SetSpriteDepth(layer, depth);
  }
  return fresh;
}

// Accepts only an empty, ready plot of the base farming kind, and the target item has to be the
// plot's own item. The price is settled before the farm is touched, so a refused planting leaves
// farm, model and table as they were.
bool QmLocalFarming::Do_Farming_Select(rt::Object* placementObject, int32_t farmID, int32_t TargetItemID) {
  QmPlacementObject* placed = Placed(placementObject);
  const std::shared_ptr<CDFieldObject> record = placed ? placed->contextData() : nullptr;
  if (!record || record->FarmingKind() != eFarmingKind::BaseFarming) return false;
  const std::shared_ptr<CDFarm> farm = record->CurrentFarm();
  if (!farm || farm->Farm_ID() != 0 || farm->CurrentStatus() != CDFarm::eStatus::Ready) return false;
  // The tutorial hears of the choice before the data row, the item and the price are checked, so
  // it is told of refused choices too.
  if (QmTutorialManager* tutorial = Tutorial()) tutorial->CheckTutorialItemFarming(farmID);
  const DBC_FarmData* row = DBC_FarmData::GetData(farmID, false);
  if (TargetItemID != record->Item_ID || !row) return false;

  CDEditMode* edit = CDEditMode::Get();
  CDEditModeProfile* wallet = edit ? edit->EditProfile.get() : nullptr;
  // With true the call only asks whether the price can be paid; the call with false further down
  // takes it. A missing wallet is handled like one that cannot pay.
  if (!wallet || !wallet->PaymentPrice(row->BuyPriceType, row->BuyPriceValue(), true)) {
    QmUtil::ShowNotEnoughValueMsgBox(row->BuyPriceType);
    QmRequestFarmingSelect::End_Farming_Select(0);
    return false;
  }
  wallet->PaymentPrice(row->BuyPriceType, row->BuyPriceValue(), false);
  // Set before the rebuild, which compares the model with the context this farm belongs to.
  farm->SetFarm_ID(farmID);
  placed = RebuildWhenChanged(placed);
  if (placed) placed->SetAniState(eQmPlacementAnimState::Char_Farming_Start, true, QmPlacementObject::PlayAutoSetting);
  farm->InitFarmingByTutorial(row, true, true);
  // From here on the crop can be finished and harvested. It is entered even when the rebuild gave
  // no object, and an older entry under the same key is replaced.
  LocalTable()[record->FieldObject_UniqueKey] = record;
  return true;
}

// Moves a planted crop straight to complete, setting both the farm's status and its separate state
// field. The table entry stays, because the harvest needs it.
bool QmLocalFarming::Do_Farming_Complete(rt::Object* placementObject) {
  QmPlacementObject* placed = Placed(placementObject);
  const std::shared_ptr<CDFieldObject> record = Planted(placed);
  if (!record) return false;
  if (QmTutorialManager* tutorial = Tutorial()) tutorial->CheckTutorialItemHarvestNow(record->Item_ID);
  const std::shared_ptr<CDFarm> farm = record->CurrentFarm();
  if (!farm) return false;
  farm->SetCurrentStatus(CDFarm::eStatus::Complete);
  farm->FarmState = eQmFarmState::Complete;
  return true;
}

// True means only that the routine was started; the farm is emptied later, after the animation.
bool QmLocalFarming::Do_Farming_Harvest(rt::Object* placementObject) {
  QmPlacementObject* placed = Placed(placementObject);
  const std::shared_ptr<CDFieldObject> record = Planted(placed);
  if (!record) return false;
  QmRequest::DirectHost()->StartRoutine(_Harvest(rt::Ref<rt::Object>(placementObject), record, record->CurrentFarm()));
  return true;
}

// Context and farm are held by shared pointers taken by value, so they outlive the waits. The
// placed object is held by a reference that can turn empty, and is therefore looked up again after
// the animation.
rt::Routine QmLocalFarming::_Harvest(rt::Ref<rt::Object> placementObject, std::shared_ptr<CDFieldObject> object,
                                     std::shared_ptr<CDFarm> farm) {
  if (!object || !farm) co_return;
  if (QmTutorialManager* tutorial = Tutorial()) tutorial->CheckTutorialItemHarvestOne(farm->Farm_ID());
  farm->SetCurrentStatus(CDFarm::eStatus::HarvestByClientStart);
  const DBC_FarmData* row = farm->FarmData();
  // Kept in a local because it is needed again after the farm has been cleared.
  const Type_FarmType type = row ? row->FarmType : Type_FarmType::NOFARMTYPE;
  QmPlacementObject* placed = Placed(placementObject.Get());
  // A consumed plot on its last use plays the removing animation: with RemainCount 1 it is
  // Produce_Select_Remove, with 2 it is Produce_Select_Complete. Other farm types play the latter
  // whatever the count.
  const eQmPlacementAnimState produce = type == Type_FarmType::CONSUMETYPE && object->RemainCount <= 1
                                            ? eQmPlacementAnimState::Produce_Select_Remove
                                            : eQmPlacementAnimState::Produce_Select_Complete;
  float wait = 0;
  // Without a placed object the wait stays 0 and the harvest goes on at once.
  if (placed) {
    placed->SetAniState(eQmPlacementAnimState::Char_Farming_Complete, true, QmPlacementObject::PlayNormal);
    placed->SetAniState(produce, false, QmPlacementObject::PlayNormal);
    wait = placed->GetAniDuration(produce);
  }
  if (wait > 0) {
    rt::WaitForSeconds animation{wait};
    co_await animation;
  }
  farm->SetCurrentStatus(CDFarm::eStatus::HarvestByClientEnd);
  // What the crop gave is read before the farm is cleared.
  const std::vector<std::pair<int32_t, int32_t>> items(farm->BaseItemDic.begin(), farm->BaseItemDic.end());
  const int32_t rewardExp = farm->RewardUserExp();
  farm->Clear();

  // The object may have gone during the wait, so the earlier pointer is not reused.
  placed = Placed(placementObject.Get());
  // Clearing the farm can change which model the context asks for, so the rebuild comes after it
  // and before the ready animation.
  if (placed) placed = RebuildWhenChanged(placed);
  if (placed) placed->SetAniState(eQmPlacementAnimState::Produce_Normal_Ready, true, QmPlacementObject::PlayNormal);
  if (QmUIPanelResultObjMgr* flyOuts = QmUIPanelResultObjMgr::Get()) {
    const rt::Vector3 from = placed ? placed->GridCenterPosition() : rt::Vector3{};
    int32_t index = 0;
    for (const auto& [itemId, count] : items)
      if (count > 0) flyOuts->AddItem(itemId, count, count, index, true, from);
    const CDUser* user = ClientData::MyUser();
    // The fly-out gets the gain and the total after it: with 500 experience and a reward of 20 it
    // is handed 20 and 520. The user's level info is only read, and a missing user counts as 0.
    const int64_t exp = user && user->LevelInfo ? user->LevelInfo->UserExp() : 0;
    // Only shown for a positive amount: the service decides.
    flyOuts->AddExp(rewardExp, exp + rewardExp, index, true, from);
  }
  if (type == Type_FarmType::CONSUMETYPE || type == Type_FarmType::COLLECTTYPE || (placed && placed->IsDynamicObject()))
    SettleOwnAvatar();
  // The key comes from the held context, so the entry is removed even when the placed object no
  // longer exists.
  LocalTable().erase(object->FieldObject_UniqueKey);
  rt::NextFrame frame;
  co_await frame;
}

bool QmLocalFarmingAnswers::IsStartTutorial() const { return Constants::IsStartTutorial; }
bool QmLocalFarmingAnswers::DoFarmingHarvest(rt::Object* placementObject) {
  return QmLocalFarming::Do_Farming_Harvest(placementObject);
}
bool QmLocalFarmingAnswers::DoFarmingSelect(rt::Object* placementObject, int32_t farmID, int32_t targetItemID) {
  return QmLocalFarming::Do_Farming_Select(placementObject, farmID, targetItemID);
}
bool QmLocalFarmingAnswers::DoFarmingComplete(rt::Object* placementObject) {
  return QmLocalFarming::Do_Farming_Complete(placementObject);
}
// Passes on the check alone; nothing is planted, and without a manager nothing happens.
void QmLocalFarmingAnswers::CheckTutorialItemFarming(int32_t farmId) {
  if (QmTutorialManager* tutorial = Tutorial()) tutorial->CheckTutorialItemFarming(farmId);
}

RT_GLOBAL_RESET(kQmResetStageUi + 9, "QmLocalFarming", &QmLocalFarming::Reset)
