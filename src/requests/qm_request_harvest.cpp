/*
 * Harvests a drag of farm plots as one batch: the client shows each harvest at once and the server
 * hears of them together when the drag ends. Start_Farming_Harvest opens an empty batch,
 * Do_Farming_Harvest_One checks a plot and starts _Harvest_Direction, which records it and plays
 * its result, and End_Farming_Harvest queues _Harvest_Reqeust to send the list. A successful reply
 * is applied to the user, while anything else rolls the recorded plots back to ripe. The static
 * batch list, its flag on QmRequest and FarmingHarvestState tie these steps together, so the calls
 * must come in that order.
 */
#include "requests/qm_request_harvest.h"

#include <algorithm>
#include <cmath>

#include "assets/qm_reset_stage.h"
#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/hud/cd_hud_display.h"
#include "context/inventory/cd_inventory.h"
#include "context/extend/cd_popup_extend.h"
#include "context/level/cd_level_info.h"
#include "context/level/cd_level_up_result.h"
#include "context/user/cd_user.h"
#include "context/inventory/qm_item_windows_refresh.h"
#include "foundation/task/qm_task.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/world/farm_data.h"
#include "network/messages/field_messages.h"
#include "network/qm_time_system.h"
#include "offline/qm_local_packet_records.h"
#include "offline/qm_local_requests.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_request.h"
#include "requests/qm_request_farm_local_commands.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_tutorial_farming.h"
#include "runtime/base/global_reset.h"

namespace {

using Quenmar::GameData::Type_FarmType;

// The default behind HarvestFieldSeam. Its zero play length makes _Harvest_Direction skip the
// animation wait, and its false from UsesOtherTemplate leads to InitReady rather than
// ResourceChange, so the model still changes with no visuals.
class NoHarvestField final : public IQmHarvestField {
 public:
  float PlayHarvest(rt::Object*, bool) override { return 0.0f; }
  bool UsesOtherTemplate(rt::Object*) const override { return false; }
  void PrepareAfterStatus(rt::Object*, eHarvestAfterStatus) override {}
  void FinishAfterStatus(rt::Object*, eHarvestAfterStatus) override {}
  void FlyItem(rt::Object*, int32_t, int32_t, int32_t, int32_t) override {}
  void FlyExp(rt::Object*, int32_t, int64_t, int32_t) override {}
  void RareEffect(rt::Object*) override {}
  void RestoreRipe(rt::Object*) override {}
};

constexpr int32_t kSummonGathering = 4;

using Entity = QmRequestHarvest::QmHarvestEntity;

// Null when there is no user or the user has no home, so callers test the result before use.
CDHome* OwnHome() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Home.get() : nullptr;
}

// The liveness test comes first, so a null or destroyed object yields null and the field world is
// not asked about it.
std::shared_ptr<CDFieldObject> FieldObjectOf(rt::Object* placed) {
  return rt::IsAlive(placed) ? FieldWorldSeam().Get().PlacedFieldObject(placed) : nullptr;
}

// The item maps of a farm in order: base, rare, quest.
struct PlotItems {
  // Each pair is an item id and its count. The same id can appear in more than one list, and the
  // lists are not merged here.
  std::vector<std::pair<int32_t, int32_t>> base, rare, quest;
};

// Takes a snapshot, so the fly-outs played after the animation still show what the plot held when
// it was harvested, even if the farm's maps change during the wait.
PlotItems CopyItems(const CDFarm& farm) {
  PlotItems items;
  for (const auto& [id, count] : farm.BaseItemDic) items.base.emplace_back(id, count);
  for (const auto& [id, count] : farm.RareItemDic) items.rare.emplace_back(id, count);
  for (const auto& [id, count] : farm.QuestItemDic) items.quest.emplace_back(id, count);
  return items;
}

// The outcome of the batch's reply, filled by its handler.
struct HarvestOutcome {
  // Stays false when the handler never runs. The default code is SUCCESS, so a reader must test
  // this flag as well as the code.
  bool answered = false;
  Ref_CmdResult code = Ref_CmdResult::SUCCESS;
  std::shared_ptr<HarvestFarmedObjectRes> response;
};

// A batch the server did not take: every predicted farm is ripe again.
void RollBack(const std::vector<Entity>& entities) {
  for (const Entity& entity : entities) {
    if (entity.farm) {
      // _Harvest_Direction sets the id to 0 for some farm types. Without the saved id the plot
      // would look ripe, yet Do_Farming_Harvest_One would refuse it because it needs an id above
      // 0.
      entity.farm->SetFarm_ID(entity.farmId);
      // A harvest still playing holds the status until its end is set.
      entity.farm->SetCurrentStatus(CDFarm::eStatus::HarvestByClientEnd);
      // Complete is also the sign _Harvest_Direction looks for after its animation to learn that
      // its prediction was withdrawn.
      entity.farm->SetCurrentStatus(CDFarm::eStatus::Complete);
    }
    // The model is restored above even when the placed object is gone; just the visual part
    // depends on it.
    if (entity.placed) HarvestFieldSeam().Get().RestoreRipe(entity.placed.Get());
  }
}

}  // namespace

rt::Seam<IQmHarvestField>& HarvestFieldSeam() {
  static rt::Seam<IQmHarvestField> seam("IQmHarvestField", "", [] {
    return std::shared_ptr<IQmHarvestField>(std::make_shared<NoHarvestField>());
  });
  return seam;
}
RT_SEAM_AT_START(HarvestFieldSeam);

// Drops the batch and its running totals without sending or rolling back anything. It is
// registered below as a global reset.
void QmRequestHarvest::Reset() {
  HarvestEntityList.reset();
  QmRequest::HarvestEntityListSet = false;
  Harvest_LevelUpInfo_Orvik.reset();
  HarvestDirectionUserExp = 0;
  HarvestDirectionInventoryCount = 0;
  QmRequest::FarmingHarvestState = eFarmingHarvestState::None;
}

// A tick is 100 nanoseconds, so 10000 make a millisecond. Part milliseconds round up: 25001 ticks
// give (25001 + 9999) / 10000 = 3. A time before the first gives 0, and very long gaps stop at
// INT32_MAX instead of overflowing the cast.
int32_t QmRequestHarvest::OffsetMilliseconds(rt::DateTime first, rt::DateTime at) {
  constexpr int64_t kTicksPerMillisecond = 10000;
  const int64_t ticks = std::max<int64_t>(0, at.Ticks() - first.Ticks());
  const int64_t ms = (ticks + kTicksPerMillisecond - 1) / kTicksPerMillisecond;
  return static_cast<int32_t>(std::min<int64_t>(ms, INT32_MAX));
}

std::shared_ptr<HarvestFarmedObjectReq> QmRequestHarvest::BuildRequest(const std::vector<Entity>& entities,
                                                                       int32_t fieldSeq) {
  auto req = std::make_shared<HarvestFarmedObjectReq>();
  req->fieldSeq = fieldSeq;
  // Creates the list even for an empty batch, so the field is present in the request with no
  // entries.
  req->harvestFarmObjects.emplace();
  for (const Entity& entity : entities) {
    auto object = std::make_shared<HarvestFarmObject>();
    // This key is filled for both kinds of plot, unlike the other two keys of the entity, of which
    // one is 0.
    object->fieldObjectId = entity.FieldObject_UniqueKey_Orvik;
    // The value is in milliseconds, counted from the first harvest of the batch, whose own offset
    // is therefore 0. front() is reached only inside the loop, so an empty batch does not touch
    // it.
    object->offsetSecond = OffsetMilliseconds(entities.front().ClientHarvestTime, entity.ClientHarvestTime);
    req->harvestFarmObjects->push_back(object);
  }
  return req;
}

bool QmRequestHarvest::Start_Farming_Harvest() {
  // The session's reset at the game-server connect clears the flag, not this list: a list left
  // from before it is stale.
  if (QmRequest::FarmingHarvestState != eFarmingHarvestState::None || QmRequest::HarvestEntityListSet) return false;
  HarvestEntityList = std::make_shared<std::vector<Entity>>();
  QmRequest::HarvestEntityListSet = true;
  QmRequest::FarmingHarvestState = eFarmingHarvestState::Start;
  CDHudDisplay::SettingBegin(true, false, false, false, true);
  CDUser* user = ClientData::MyUser();
  // Both totals start from what the user has now. The directions then raise them plot by plot,
  // ahead of the server's reply, and hand them to the fly-outs.
  HarvestDirectionUserExp = user && user->LevelInfo ? user->LevelInfo->UserExp() : 0;
  HarvestDirectionInventoryCount = user && user->Inventory ? user->Inventory->CurrentInventorySlotCount() : 0;
  return true;
}

// False means no drag is open or this object cannot be harvested; true lets the drag continue.
// During the farming tutorial the whole decision goes to the tutorial seam and the batch is not
// touched.
bool QmRequestHarvest::Do_Farming_Harvest_One(rt::Object* placementObject) {
  if (IsStartTutorialFarming()) return TutorialFarmingSeam().Get().DoFarmingHarvest(placementObject);
  if (QmRequest::FarmingHarvestState != eFarmingHarvestState::Start || !QmRequest::HarvestEntityListSet ||
      !HarvestEntityList)
    return false;
  CDHome* home = OwnHome();
  std::shared_ptr<CDField> field = home ? home->CurrentField() : nullptr;
  if (!field) return false;
  std::shared_ptr<CDFieldObject> object = FieldObjectOf(placementObject);
  if (!object || object->FarmingKind() == eFarmingKind::None) return false;
  std::shared_ptr<CDFarm> farm = object->CurrentFarm();
  // Requiring Complete also keeps a plot from being taken twice, since _Harvest_Direction moves it
  // out of that status as soon as it is recorded.
  if (!farm || farm->Farm_ID() <= 0 || farm->CurrentStatus() != CDFarm::eStatus::Complete) return false;

  // Counts are summed by id across the three lists, so the slot check sees one total per item.
  // Base 10 x 2 and rare 10 x 1 become ids {10} and counts {3}.
  std::vector<int32_t> ids, counts;
  const PlotItems items = CopyItems(*farm);
  for (const auto* list : {&items.base, &items.rare, &items.quest})
    for (const auto& [id, count] : *list) {
      auto at = std::find(ids.begin(), ids.end(), id);
      if (at == ids.end()) {
        ids.push_back(id);
        counts.push_back(count);
      } else {
        counts[static_cast<size_t>(at - ids.begin())] += count;
      }
    }
  const CDUser* user = ClientData::MyUser();
  int32_t needStack = 0, needUnique = 0;
  // The result is a set of bits, and 0 means that everything fits. Stack and unique items are
  // reported separately, so one plot can raise both messages below. Without a user the value is 0
  // as well.
  const int32_t fit = user ? user->IsEnoughItemSlotCount(ids, counts, needStack, needUnique) : 0;
  if (fit & CDUser::StackItemOver) {
    // An extension is offered when the inventory can still grow; otherwise the player just gets
    // the message that there is no space.
    if (fit & CDUser::IsCanInventoryExpand)
      CDPopupExtend::Get()->Offer(CDPopupExtend::eOffer::Inventory, kStore_Failed_Add_Space);
    else
      SocialBox(kFarming_Failed_No_Space);
  }
  if (fit & CDUser::UniqueItemOver) {
    if (fit & CDUser::IsCanDressroomExpand)
      CDPopupExtend::Get()->Offer(CDPopupExtend::eOffer::DressRoom, kStore_Failed_Add_Dressroom);
    else
      SocialBox(kFarming_Failed_No_Dressroom);
  }
  if (fit == 0) QmRequest::DirectHost()->StartRoutine(_Harvest_Direction(placementObject, farm, field->Field_ID));
  // The drag goes on even past a plot that did not fit.
  return true;
}

// The object is held by rt::Ref and the farm by shared_ptr, because this routine can outlive the
// call that started it and the placed object may disappear during the animation.
rt::Routine QmRequestHarvest::_Harvest_Direction(rt::Ref<rt::Object> placementObject, std::shared_ptr<CDFarm> cdFarm,
                                                 int32_t) {
  std::shared_ptr<CDFieldObject> object = FieldObjectOf(placementObject.Get());
  if (!object || !cdFarm || !HarvestEntityList) co_return;
  const Quenmar::GameData::DBC_FarmData* row = cdFarm->FarmData();
  // Guards against sending one object twice. Collect farms carry 0 in this key, so the test skips
  // them.
  for (const Entity& entity : *HarvestEntityList)
    if (entity.FieldObject_UniqueKey != 0 && entity.FieldObject_UniqueKey == object->FieldObject_UniqueKey) {
      QmUtil::Fabric_Exception("QmRequest._Harvest_Direction",
                               "FieldObjectUniqueKey is Duplication !! [ " + (row ? std::string(row->Name()) : std::string()) + " ]", 3);
      co_return;
    }
  const bool collect = object->FarmingKind() == eFarmingKind::CollectFarming;
  Entity entity;
  entity.FieldObject_UniqueKey_Orvik = object->FieldObject_UniqueKey;
  // One key of this pair is filled and the other is 0. A collect object with key 77 gets
  // FieldObject_UniqueKey 0 and CollectFarm_UniqueKey 77, while the Orvik key is 77 either way.
  entity.FieldObject_UniqueKey = collect ? 0 : object->FieldObject_UniqueKey;
  entity.CollectFarm_UniqueKey = collect ? object->FieldObject_UniqueKey : 0;
  entity.isFlip = FieldWorldSeam().Get().IsFlip(placementObject.Get());
  entity.baseTileCoord_X = object->baseTileCoord_X;
  entity.baseTileCoord_Y = object->baseTileCoord_Y;
  entity.ClientHarvestTime = QmTimeSystem::UtcNow();
  entity.placed = placementObject;
  entity.farm = cdFarm;
  // Saved before the id can be cleared further down, so that RollBack can put it back.
  entity.farmId = cdFarm->Farm_ID();
  cdFarm->SetCurrentStatus(CDFarm::eStatus::HarvestByClientStart);
  HarvestEntityList->push_back(entity);

  const Type_FarmType type = row ? row->FarmType : Type_FarmType::NOFARMTYPE;
  // A consumable plot with RemainCount 1 or less is on its last harvest and will be removed; with
  // 2 it goes back to producing.
  const bool usedUp = type == Type_FarmType::CONSUMETYPE && object->RemainCount <= 1;
  IQmHarvestField& fieldSide = HarvestFieldSeam().Get();
  const float duration = fieldSide.PlayHarvest(placementObject.Get(), usedUp);
  // Reward and items are read before the id is cleared and before the wait, so the later effects
  // use the values at harvest time.
  const int32_t rewardExp = cdFarm->RewardUserExp();
  const bool rareEffect = row && row->GetRareItemEffect();
  const PlotItems items = CopyItems(*cdFarm);

  // Picks what becomes of the plot. InitProduce remains for types without a branch below and for a
  // farm without a data row.
  eHarvestAfterStatus after = eHarvestAfterStatus::InitProduce;
  if (type == Type_FarmType::CONSUMETYPE) {
    after = usedUp ? eHarvestAfterStatus::Remove : eHarvestAfterStatus::InitProduce;
  } else if (type == Type_FarmType::COLLECTTYPE) {
    after = eHarvestAfterStatus::Invisible;
  } else if (type == Type_FarmType::ONETOMULTITYPE || type == Type_FarmType::USEITEMTYPE) {
    after = fieldSide.UsesOtherTemplate(placementObject.Get()) ? eHarvestAfterStatus::ResourceChange
                                                               : eHarvestAfterStatus::InitReady;
    // The plot no longer counts as planted, so a further harvest is refused until it has an id
    // again.
    cdFarm->SetFarm_ID(0);
  }
  fieldSide.PrepareAfterStatus(placementObject.Get(), after);
  if (duration > 0) {
    rt::WaitForSeconds animation{duration};
    co_await animation;
  }
  // A batch refused meanwhile put the plot back to ripe: its prediction ends here.
  if (cdFarm->CurrentStatus() == CDFarm::eStatus::Complete) co_return;

  // HarvestByClientEnd has to come first, because a playing harvest holds the status until then.
  // Remove falls to the default and leaves the farm's status alone.
  switch (after) {
    case eHarvestAfterStatus::InitReady:
    case eHarvestAfterStatus::ResourceChange:
      cdFarm->SetCurrentStatus(CDFarm::eStatus::HarvestByClientEnd);
      cdFarm->SetCurrentStatus(CDFarm::eStatus::Ready);
      break;
    case eHarvestAfterStatus::InitProduce:
    case eHarvestAfterStatus::Invisible:
      cdFarm->SetCurrentStatus(CDFarm::eStatus::HarvestByClientEnd);
      cdFarm->SetCurrentStatus(CDFarm::eStatus::Produce1);
      break;
    default:
      break;
  }
  // Fetched again instead of reusing the reference taken before the wait, and the object is tested
  // again because it may have been destroyed meanwhile.
  IQmHarvestField& fieldAfter = HarvestFieldSeam().Get();
  if (placementObject) fieldAfter.FinishAfterStatus(placementObject.Get(), after);

  // Each item fly-out carries the slot count the inventory reaches once that item is in.
  int32_t index = 0;
  CDUser* user = ClientData::MyUser();
  const CDInventory* inventory = user && user->Inventory ? user->Inventory.get() : nullptr;
  for (const auto* list : {&items.base, &items.rare, &items.quest})
    for (const auto& [id, count] : *list) {
      if (count <= 0) continue;
      // The maximum keeps the shown count from going backwards: with 12 already reached, an item
      // that alone would give 11 leaves it at 12.
      if (inventory)
        HarvestDirectionInventoryCount =
            std::max(HarvestDirectionInventoryCount, inventory->GetCurrentCountAfterAddItem(id, count));
      // The index moves on only for items that fly. Counts 2, 0, 1 use indexes 0 and 1, and the
      // experience fly-out then gets 2.
      fieldAfter.FlyItem(placementObject.Get(), id, count, index++, HarvestDirectionInventoryCount);
    }
  if (!items.rare.empty() && rareEffect) fieldAfter.RareEffect(placementObject.Get());
  // Adds up over the batch: from 500, two plots worth 20 each show 520 and then 540.
  HarvestDirectionUserExp += rewardExp;
  fieldAfter.FlyExp(placementObject.Get(), rewardExp, HarvestDirectionUserExp, index);
  CDHudDisplay::SettingEnd();
}

// False means only that no drag was open. An empty batch and a refused request both return true,
// with the state back at None so that a new drag can start.
bool QmRequestHarvest::End_Farming_Harvest(float waitSeconds) {
  if (QmRequest::FarmingHarvestState != eFarmingHarvestState::Start) return false;
  QmRequest::FarmingHarvestState = eFarmingHarvestState::End;
  if (HarvestEntityList && !HarvestEntityList->empty()) {
    // Once queued, _Harvest_Reqeust owns the clean-up. Until it finishes the state stays at End,
    // which blocks both a new start and further plots.
    if (QmRequest::Request("QmRequest._Harvest_Reqeust", _Harvest_Reqeust(waitSeconds))) return true;
    // The queue refused the request: nothing will tell the server, so nothing stays predicted.
    RollBack(*HarvestEntityList);
    HarvestEntityList.reset();
    QmRequest::HarvestEntityListSet = false;
    QmRequest::FarmingHarvestState = eFarmingHarvestState::None;
  } else {
    HarvestEntityList.reset();
    QmRequest::HarvestEntityListSet = false;
    QmRequest::FarmingHarvestState = eFarmingHarvestState::None;
  }
  return true;
}

// The inner block limits the life of the packet-wait hold, which is destroyed before the UI
// refresh and the clearing of the batch.
rt::Routine QmRequestHarvest::_Harvest_Reqeust(float waitSeconds) {
  {
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_Harvest_Reqeust);
    Harvest_LevelUpInfo_Orvik.reset();
    if (waitSeconds > 0) {
      rt::WaitForSeconds wait{waitSeconds};
      co_await wait;
    }
    // The batch as it stands now: every plot harvested before the end was called.
    const std::vector<Entity> entities = HarvestEntityList ? *HarvestEntityList : std::vector<Entity>{};
    CDHome* home = OwnHome();
    auto outcome = std::make_shared<HarvestOutcome>();
    // Stores the reply in the shared outcome for the routine to read after its wait, then lets
    // OnRes_Harvest_Orvik choose the response value. The message is copied because the handler
    // gets it only by reference.
    QmOrvikEvent<HarvestFarmedObjectRes, std::shared_ptr<HarvestOutcome>> event =
        [](Ref_CmdResult code, HarvestFarmedObjectRes& res, const std::shared_ptr<HarvestOutcome>& into,
           const Res_OrvikSubInfo* subInfo) {
          into->answered = true;
          into->code = code;
          if (code == Ref_CmdResult::SUCCESS) into->response = std::make_shared<HarvestFarmedObjectRes>(res);
          return OnRes_Harvest_Orvik(code, res, subInfo);
        };
    // The local command is built just on the local path; otherwise null is passed. Without a home
    // the field key and id are 0.
    rt::RoutineHandle wait = SendSocial<HarvestFarmedObjectRes, std::shared_ptr<HarvestOutcome>>(
        BuildRequest(entities, home ? home->CurrentFieldUniqueKey() : 0), std::move(event), outcome,
        QmOnLocalPath() ? QmLocalFarmingHarvest(entities, home ? home->CurrentFieldID() : 0) : nullptr);
    FieldWorldSeam().Get().SetRandomSummonNPCAction(kSummonGathering, 0);
    co_await wait;
    if (outcome->answered && outcome->code == Ref_CmdResult::SUCCESS && outcome->response) {
      if (CDUser* user = ClientData::MyUser()) user->UpdateByFarmingHarvest(*outcome->response);
      // Only now, with the reply's level and experience in the model.
      if (Harvest_LevelUpInfo_Orvik)
        if (CDLevelUpResult* result = CDLevelUpResult::Get()) result->ShowLevelUpInfo(Harvest_LevelUpInfo_Orvik.get());
    } else {
      // Refused, lost or timed out: the server has none of these harvests.
      RollBack(entities);
    }
  }
  // Runs after success and rollback alike. Setting the state to None comes with clearing the list
  // and flag, as Start_Farming_Harvest demands both before it opens another batch.
  QmUtil::UpdateUIByChange();
  HarvestEntityList.reset();
  QmRequest::HarvestEntityListSet = false;
  QmRequest::FarmingHarvestState = eFarmingHarvestState::None;
  Harvest_LevelUpInfo_Orvik.reset();
}

// Takes the level-up records out of a successful reply and keeps them for _Harvest_Reqeust, which
// shows them after updating the user. A failed reply keeps nothing.
eCommonResponse QmRequestHarvest::OnRes_Harvest_Orvik(Ref_CmdResult cmdResult, HarvestFarmedObjectRes&,
                                                      const Res_OrvikSubInfo* subInfo) {
  if (cmdResult != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (subInfo && subInfo->levelUpInfos) {
    // Copies the shared pointers into a list of its own, so the records survive the reset of the
    // reply's list below.
    auto held = std::make_shared<std::vector<std::shared_ptr<LevelUpInfo>>>();
    for (const auto& info : *subInfo->levelUpInfos) held->push_back(info);
    Harvest_LevelUpInfo_Orvik = held;
    // The reply's own record: the common post-reply step must not show these before the
    // harvest is applied (the engine owns it as a mutable record).
    const_cast<Res_OrvikSubInfo*>(subInfo)->levelUpInfos.reset();
  }
  return eCommonResponse::PassThrough;
}

namespace {
void ResetHarvest() { QmRequestHarvest::Reset(); }
}  // namespace
// Ties Reset to the request stage of the global reset.
RT_GLOBAL_RESET(kQmResetStageRequests, "QmRequestHarvest", &ResetHarvest)

std::shared_ptr<Req_Base> QmLocalFarmingHarvest(const std::vector<QmRequestHarvest::QmHarvestEntity>& entities,
                                                int32_t fieldId) {
  // Builds the local counterpart of BuildRequest from the same batch. It carries the split keys,
  // flip and base tile of each plot, but neither harvest times nor the Orvik key.
  auto command = std::make_shared<REQ_FARMING_HARVEST>();
  command->Field_ID = fieldId;
  for (const auto& entry : entities) {
    auto info = std::make_shared<QmPacketHarvestInfo>();
    info->FieldObject_UniqueKey = entry.FieldObject_UniqueKey;
    info->CollectFarm_UniqueKey = entry.CollectFarm_UniqueKey;
    info->isFlip = entry.isFlip;
    info->baseTileCoord_X = entry.baseTileCoord_X;
    info->baseTileCoord_Y = entry.baseTileCoord_Y;
    command->HarvestList.push_back(info);
  }
  return command;
}
