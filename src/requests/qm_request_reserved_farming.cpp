/*
 * Drives farming on home objects that hold a queue of farms: planting seeds, harvesting, finishing
 * at once, applying ampoules and opening more slots. Planting and ampoule drags collect choices in
 * shared static lists while a state in QmRequest stays at Start; the end call queues one routine
 * that sends the list and then clears it. The other actions go out as single requests. Replies are
 * written into the player's profile, inventory and field objects, and CDReservedFarming is then
 * told that the farms changed. ApplyFarmRecords decides for planting, finishing and ampoule
 * replies whether a farm record belongs to the current farm or to the queue behind it.
 */
#include "requests/qm_request_reserved_farming.h"

#include <algorithm>

#include "assets/qm_reset_stage.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/home/cd_reserved_farming.h"
#include "context/inventory/cd_inventory.h"
#include "context/extend/cd_popup_extend.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/world/farm_data.h"
#include "integration/analytics/qm_home_life_reports.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "requests/qm_farming_select_field.h"
#include "requests/qm_request.h"
#include "requests/qm_request_harvest.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_tutorial_farming.h"
#include "runtime/base/global_reset.h"

namespace {

using Quenmar::GameData::DBC_FarmData;
using Quenmar::GameData::Type_FarmType;
using Reserved = QmRequestReservedFarming;

// The seam's default, used when no field side is installed. Its zero duration matters: the harvest
// routine then skips its wait and sets the farm to Ready straight away.
class NoReservedFarmingField final : public IQmReservedFarmingField {
 public:
  void FlyItem(float, float, int32_t, int32_t, int32_t) override {}
  void FlyExp(rt::Object*, int32_t, int64_t, int32_t) override {}
  float PlayProduceSelectComplete(rt::Object*) override { return 0.0f; }
};

CDUser* User() { return ClientData::MyUser(); }

// Gives null for a dead or missing placed object as well as for one without a field object, so
// callers need a single null check.
std::shared_ptr<CDFieldObject> FieldObjectOf(rt::Object* placed) {
  return rt::IsAlive(placed) ? FieldWorldSeam().Get().PlacedFieldObject(placed) : nullptr;
}

// Looks up by unique key instead of by placed object, for replies that name their target with
// userFieldObjectId.
std::shared_ptr<CDFieldObject> HomeObject(int64_t key) {
  CDUser* user = User();
  return user && user->Home ? user->Home->GetFieldObjectByFieldObjectUniqueKey(key) : nullptr;
}

// Zero stands for no farm or no record. ApplyFarmRecords relies on that to recognise an empty
// current farm.
int64_t RegTimeOf(const CDFarm* farm) { return farm && farm->userFarmData() ? farm->userFarmData()->regTime : 0; }

using QmFarmingDrag::EditProfile;
using QmFarmingDrag::OwnedInInventory;
using QmFarmingDrag::PaySeedPrice;
using QmFarmingDrag::ResetEditProfile;

// The wallet of the reply on the player's profile, and on the working one where asked.
void TakeMoney(const UserMoney* money, bool alsoEditProfile) {
  // A reply without a wallet leaves both profiles as they are.
  if (!money) return;
  CDUser* user = User();
  if (user && user->Profile) user->Profile->SetByDB(money);
  // Planting and harvesting pass false here; planting resets the working profile itself once its
  // request is over. Finishing at once and opening a slot pass true, so both profiles show the
  // same balance.
  if (alsoEditProfile)
    if (CDEditModeProfile* edit = EditProfile()) edit->SetByDB(money);
}

void TakeStacks(const ModifiedInfo<int32_t, UserStackItem>* stacks) {
  CDUser* user = User();
  if (stacks && user && user->Inventory) user->Inventory->SetByModifiedInfo(stacks);
}

// Null entries are dropped here because ApplyFarmRecords dereferences each record without a check.
// A missing list gives an empty vector.
std::vector<std::shared_ptr<UserFarmData>> Records(const proto::List<proto::Obj<UserFarmData>>& list) {
  std::vector<std::shared_ptr<UserFarmData>> records;
  if (list)
    for (const auto& record : *list)
      if (record) records.push_back(record);
  return records;
}

// A growing farm without an ampoule whose row lists this one.
bool CanTakeAmpoule(const CDFieldObject& object, const CDFarm& farm, int32_t ampouleId) {
  if (object.FarmingKind() == eFarmingKind::None) return false;
  const CDFarm::eStatus status = farm.CurrentStatus();
  // Both producing stages qualify; a farm that is ready, complete or in another state does not.
  if (status != CDFarm::eStatus::Produce1 && status != CDFarm::eStatus::Produce2) return false;
  // One ampoule per farm: an id above zero means one is already applied.
  if (farm.AmpouleItem_ID() > 0) return false;
  const DBC_FarmData* row = farm.FarmData();
  if (!row) return false;
  return std::find(row->AmpouleItemIdArray.begin(), row->AmpouleItemIdArray.end(), ampouleId) !=
         row->AmpouleItemIdArray.end();
}

// The farms an ampoule batch marked, while it is out: a refusal takes the marks back.
std::vector<std::pair<rt::Ref<rt::Object>, std::shared_ptr<CDFarm>>>& AmpouleMarks() {
  // The farm is held by shared pointer so that its flag can still be taken back after the placed
  // object has gone; the placed object is tested before each use.
  static std::vector<std::pair<rt::Ref<rt::Object>, std::shared_ptr<CDFarm>>> marks;
  return marks;
}

// Shared between the reply callback and the routine that awaits it. It starts as false, so a
// request that ends without a reply counts as refused.
struct Answer {
  bool success = false;
};

// An ampoule batch is queued or out: its list and marks belong to its request.
bool& AmpouleQueued() {
  // Needed beside UseAmpouleState, which stays at Start while the request is out: this flag is
  // what stops new farms and a second end call in that time.
  static bool queued = false;
  return queued;
}

}  // namespace

rt::Seam<IQmReservedFarmingField>& ReservedFarmingFieldSeam() {
  static rt::Seam<IQmReservedFarmingField> seam("IQmReservedFarmingField", "", [] {
    return std::shared_ptr<IQmReservedFarmingField>(std::make_shared<NoReservedFarmingField>());
  });
  return seam;
}
RT_SEAM_AT_START(ReservedFarmingFieldSeam);

// Drops only the queued seeds. The stored object key and the ampoule batch are not touched.
void QmRequestReservedFarming::ClearReservation() { m_reservedFarmingIds.clear(); }

// Empties both batches, including the marks and the queued flag kept outside the class. The drag
// states belong to QmRequest and are not changed here.
void QmRequestReservedFarming::Reset() {
  m_reservedFieldObject = 0;
  m_reservedFarmingIds.clear();
  ReserveFarmingPlacementObject = nullptr;
  m_ampouleReservedFieldObject = 0;
  m_ampouleItemId = 0;
  m_ampouleReservedFarmingIds.clear();
  AmpouleMarks().clear();
  AmpouleQueued() = false;
}

// Sorts records between the current farm and the queue by registration time. With a current farm
// at 500 and records 500 and 700, the first updates the current farm and the second goes to the
// queue. With fillEmptyCurrent, a current farm at 0 takes the record too; without it, that record
// is queued.
void QmRequestReservedFarming::ApplyFarmRecords(CDFieldObject& object,
                                                const std::vector<std::shared_ptr<UserFarmData>>& records,
                                                bool fillEmptyCurrent) {
  std::shared_ptr<CDFarm> current = object.CurrentFarm();
  for (const auto& record : records) {
    // Read again for each record, because SetByDB on the current farm can change its time. A value
    // taken once before the loop could let several records land in an empty current farm.
    const int64_t currentRegTime = RegTimeOf(current.get());
    if (current && (currentRegTime == record->regTime || (fillEmptyCurrent && currentRegTime == 0)))
      current->SetByDB(record);
    else
      object.SetReservedFarmDataToCDFarm(record);
  }
}

// ---- Queuing seeds

bool QmRequestReservedFarming::Do_Reserve_Farming_Select_One(rt::Object* placementObject, int32_t farmID,
                                                             int32_t targetItemID) {
  if (IsStartTutorialFarming()) return false;
  // Seeds join the open planting batch only: outside it they would never be sent.
  if (QmRequest::FarmingSelectState != eFarmingSelectState::Start) return false;
  std::shared_ptr<CDFieldObject> object = FieldObjectOf(placementObject);
  // Only an object with the item the drag was started for is accepted, so a drag passing over
  // other kinds of object adds nothing.
  if (!object || object->FarmingKind() != eFarmingKind::BaseFarming || object->Item_ID != targetItemID) return false;
  // The request carries one object key for the whole list of seeds, and this is where it comes
  // from.
  m_reservedFieldObject = object->FieldObject_UniqueKey;
  const DBC_FarmData* row = DBC_FarmData::GetData(farmID, false);
  if (!row) return false;
  int32_t owned = 0;
  // The count before this seed is added; the ownership and slot tests below both compare against
  // it.
  const int32_t queued = static_cast<int32_t>(m_reservedFarmingIds.size());
  if (row->FarmType == Type_FarmType::USEITEMTYPE) {
    owned = OwnedInInventory(row->UseItemId());
    if (owned < 1) return false;
  } else if (row->FarmType == Type_FarmType::RESERVEUSEITEMTYPE) {
    owned = OwnedInInventory(row->UseItemId());
    // Queued seeds have not left the inventory yet, so they are counted against what is owned.
    // With 3 owned and 3 queued, a fourth is refused.
    if (owned < 1 || queued >= owned) return false;
  } else if (row->FarmType == Type_FarmType::RESERVETYPE) {
    if (!PaySeedPrice(row->BuyPriceType, row->BuyPriceValue())) return false;
  }
  IQmFarmingSelectField& fieldSide = FarmingSelectFieldSeam().Get();
  // The rebuild may hand back a different object, or none that is alive; the start effect then
  // plays on the object that was passed in.
  rt::Object* shown = fieldSide.RebuildForRecord(placementObject);
  fieldSide.PlayFarmingStart(rt::IsAlive(shown) ? shown : placementObject);
  CDUser* user = User();
  std::shared_ptr<UserFarmSlotData> slots =
      user && user->Home ? user->Home->GetUserFarmSlotDataById(object->FieldObject_UniqueKey) : nullptr;
  // Without slot data the size is 0, so the test below holds and no seed is queued.
  const int32_t slotSize = slots ? slots->slotSize : 0;
  // The object's slots are full: the drag goes on and nothing is queued.
  if (queued >= slotSize) return true;
  m_reservedFarmingIds.push_back(farmID);
  // The list already includes this seed, so the number shown is what is left after it: 5 owned and
  // 2 queued give 3.
  if (row->FarmType == Type_FarmType::RESERVEUSEITEMTYPE)
    CDReservedFarming::Get()->CountLeft(row->UseItemId(), owned - static_cast<int32_t>(m_reservedFarmingIds.size()));
  return true;
}

// Returns true only when the request was accepted into the queue. The seed list is then left
// alone, since the routine still has to read it; in the other cases everything from the drag is
// dropped here.
bool QmRequestReservedFarming::End_ReservedFarming_Select(float waitSeconds) {
  if (QmRequest::FarmingSelectState == eFarmingSelectState::Start) {
    // Leaving Start closes the batch: Do_Reserve_Farming_Select_One refuses in this state, so the
    // list cannot grow while the request waits to run.
    QmRequest::FarmingSelectState = eFarmingSelectState::End;
    if (!m_reservedFarmingIds.empty() &&
        QmRequest::Request("QmRequest._ReservedFarming_Select", _ReservedFarming_Select(waitSeconds)))
      return true;
  }
  // Seeds of a drag that goes nowhere are not kept for the next one.
  m_reservedFarmingIds.clear();
  // Puts the working profile back, so the drag leaves no trace there when nothing is sent.
  ResetEditProfile();
  CDReservedFarming::Get()->FarmsChanged();
  QmRequest::FarmingSelectState = eFarmingSelectState::None;
  return false;
}

// Sends the collected seeds after an optional delay. The cleanup after the reply does not look at
// the result, so a refused batch ends the drag just as an accepted one does.
rt::Routine QmRequestReservedFarming::_ReservedFarming_Select(float waitSeconds) {
  {
    // The hold lives until the end of this block, so it covers the delay, the request and the
    // cleanup.
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
    if (waitSeconds > 0) {
      rt::WaitForSeconds wait{waitSeconds};
      co_await wait;
    }
    auto req = std::make_shared<SelectFarmObjectWithReservationReq>();
    req->userFieldObjectId = m_reservedFieldObject;
    // The ids are copied only now, after the delay, so the shared list must stay filled until this
    // point.
    req->reservedFarmIds.emplace(m_reservedFarmingIds.begin(), m_reservedFarmingIds.end());
    rt::RoutineHandle sent = SendSocial<SelectFarmObjectWithReservationRes>(req, &OnRes_ReservedFarming_Select_Orvik);
    co_await sent;
    ResetEditProfile();
    m_reservedFarmingIds.clear();
    // Back to None last, once the list is empty, so the next drag does not start with seeds from
    // this one.
    QmRequest::FarmingSelectState = eFarmingSelectState::None;
  }
}

eCommonResponse QmRequestReservedFarming::OnRes_ReservedFarming_Select_Orvik(Ref_CmdResult cmdResult,
                                                                             SelectFarmObjectWithReservationRes& res) {
  if (cmdResult != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  TakeMoney(res.money.get(), false);
  TakeStacks(res.modifiedStackItems.get());
  // True is passed because planting can start on an object with nothing growing: the first record
  // then fills the empty current farm and the rest queue behind it.
  if (res.reservedFarmData)
    if (std::shared_ptr<CDFieldObject> object = HomeObject(res.userFieldObjectId))
      ApplyFarmRecords(*object, Records(res.reservedFarmData), true);
  CDReservedFarming::Get()->FarmsChanged();
  return eCommonResponse::PassThrough;
}

// ---- Harvesting one farm

bool QmRequestReservedFarming::Do_ReservedFarming_Harvest_One(rt::Object* placementObj, std::shared_ptr<CDFarm> cdFarm,
                                                              float worldX, float worldY) {
  if (IsStartTutorialFarming()) return false;
  // Only a complete farm can be harvested; a farm id of zero or less means nothing is planted.
  if (!cdFarm || cdFarm->Farm_ID() <= 0 || cdFarm->CurrentStatus() != CDFarm::eStatus::Complete) return false;
  if (!rt::IsAlive(placementObj)) return false;
  // The two lists run in parallel, with one entry per item id. An item found in several of the
  // farm's dictionaries is summed, so 2 as base and 1 as rare are checked as a single entry of 3.
  std::vector<int32_t> ids, counts;
  for (const auto* items : {&cdFarm->BaseItemDic, &cdFarm->RareItemDic, &cdFarm->QuestItemDic})
    for (const auto& [id, count] : *items) {
      auto at = std::find(ids.begin(), ids.end(), id);
      if (at == ids.end()) {
        ids.push_back(id);
        counts.push_back(count);
      } else {
        counts[static_cast<size_t>(at - ids.begin())] += count;
      }
    }
  const CDUser* user = User();
  int32_t needStack = 0, needUnique = 0;
  // The result is a set of flags, zero meaning that everything fits. Without a user the check is
  // skipped and counts as fitting.
  const int32_t fit = user ? user->IsEnoughItemSlotCount(ids, counts, needStack, needUnique) : 0;
  // Stack items and unique items are tested separately, so a harvest that overflows both raises
  // both notices. Each offers an expansion where one is possible and shows a plain message where
  // it is not.
  if (fit & CDUser::StackItemOver) {
    if (fit & CDUser::IsCanInventoryExpand)
      CDPopupExtend::Get()->Offer(CDPopupExtend::eOffer::Inventory, QmRequestHarvest::kStore_Failed_Add_Space);
    else
      SocialBox(QmRequestHarvest::kFarming_Failed_No_Space);
  }
  if (fit & CDUser::UniqueItemOver) {
    if (fit & CDUser::IsCanDressroomExpand)
      CDPopupExtend::Get()->Offer(CDPopupExtend::eOffer::DressRoom, QmRequestHarvest::kStore_Failed_Add_Dressroom);
    else
      SocialBox(QmRequestHarvest::kFarming_Failed_No_Dressroom);
  }
  if (fit != 0) return false;

  // The fly-outs leave at once; the request follows in the queue.
  IQmReservedFarmingField& fieldSide = ReservedFarmingFieldSeam().Get();
  // Runs on across the three dictionaries and skips empty counts, so each fly-out has its own
  // place. Two items take 0 and 1, and the experience follows with 2.
  int32_t index = 0;
  for (const auto* items : {&cdFarm->BaseItemDic, &cdFarm->RareItemDic, &cdFarm->QuestItemDic})
    for (const auto& [id, count] : *items)
      if (count > 0) fieldSide.FlyItem(worldX, worldY, id, count, index++);
  // The experience before this harvest, since the reply that raises it has not come yet.
  const int64_t total = user && user->LevelInfo ? user->LevelInfo->UserExp() : 0;
  fieldSide.FlyExp(placementObj, cdFarm->RewardUserExp(), total, index);
  return QmRequest::Request("QmRequest._HarvestReserveFarming", _HarvestReserveFarming(placementObj, cdFarm), true);
}

// Takes the placed object as a reference that can be tested again after each wait, because it may
// be gone by the time the reply arrives. The farm is kept by shared pointer across the same waits.
rt::Routine QmRequestReservedFarming::_HarvestReserveFarming(rt::Ref<rt::Object> placementObj,
                                                             std::shared_ptr<CDFarm> cdFarm) {
  std::shared_ptr<CDFieldObject> object = FieldObjectOf(placementObj.Get());
  if (!object || !cdFarm) co_return;
  // Decided before anything is sent: no farm waits behind this one.
  const bool lastFarm = object->ReservedFarmDataList.empty();
  // Filled by the event lambda and read after the wait, since the reply handler cannot return its
  // result to this routine.
  auto answer = std::make_shared<Answer>();
  {
    // This block ends before the completion animation, so the hold covers the request alone.
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_Harvest_Reqeust);
    auto req = std::make_shared<HarvestFarmedObjectWithReservationReq>();
    req->harvestFarmObjectId = object->FieldObject_UniqueKey;
    req->reservedFarmRegTime = RegTimeOf(cdFarm.get());
    // The handler finds the object to update through this static reference, so it must be set
    // before sending.
    ReserveFarmingPlacementObject = placementObj;
    QmOrvikEvent<HarvestFarmedObjectWithReservationRes, std::shared_ptr<Answer>> event =
        [](Ref_CmdResult code, HarvestFarmedObjectWithReservationRes& res, const std::shared_ptr<Answer>& into,
           const Res_OrvikSubInfo*) {
          into->success = code == Ref_CmdResult::SUCCESS;
          return OnRes_HarvestReserveFarming_Orvik(code, res);
        };
    rt::RoutineHandle sent =
        SendSocial<HarvestFarmedObjectWithReservationRes, std::shared_ptr<Answer>>(req, std::move(event), answer);
    co_await sent;
  }
  // A farm the server did not harvest stays complete.
  if (!lastFarm || !answer->success || !placementObj) co_return;
  // Reached only when the last farm was harvested. A duration of zero or less means there is
  // nothing to wait for.
  const float duration = ReservedFarmingFieldSeam().Get().PlayProduceSelectComplete(placementObj.Get());
  if (duration > 0) {
    rt::WaitForSeconds wait{duration};
    co_await wait;
  }
  // Set after the animation, so the farm does not turn Ready while its completion is still
  // playing.
  cdFarm->SetCurrentStatus(CDFarm::eStatus::Ready);
}

// Applies level, wallet and items first, then takes the harvested farm away. A current farm at 100
// with 200 and 300 queued shows the cases: removing 100 moves the data of 200 into the current
// farm and leaves 300 queued; removing 200 just shortens the queue.
eCommonResponse QmRequestReservedFarming::OnRes_HarvestReserveFarming_Orvik(Ref_CmdResult cmdResult,
                                                                            HarvestFarmedObjectWithReservationRes& res) {
  if (cmdResult != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = User();
  // Level and experience are set together or not at all; a zero in either leaves both as they
  // were.
  if (res.userExp > 0 && res.userLevel > 0 && user && user->LevelInfo)
    user->LevelInfo->SetByDB(res.userLevel, res.userExp);
  TakeMoney(res.money.get(), false);
  TakeStacks(res.stackItemInventory.get());
  std::shared_ptr<CDFieldObject> object = FieldObjectOf(ReserveFarmingPlacementObject.Get());
  std::shared_ptr<CDFarm> current = object ? object->CurrentFarm() : nullptr;
  // Without a removed time, a current farm or its record, the farms stay as they are, but the
  // change is still announced below.
  if (res.removedFarmRegTime > 0 && current && current->userFarmData()) {
    if (RegTimeOf(current.get()) == res.removedFarmRegTime) {
      if (!object->ReservedFarmDataList.empty() && object->ReservedFarmDataList.front() &&
          object->ReservedFarmDataList.front()->userFarmData()) {
        // The next farm moves up under the harvested farm's registration time.
        std::shared_ptr<CDFarm> next = object->ReservedFarmDataList.front();
        // Saved before SetByDB, which overwrites the current farm's record with that of the next
        // one.
        const int64_t keptRegTime = RegTimeOf(current.get());
        current->SetByDB(next->userFarmData());
        current->userFarmData()->regTime = keptRegTime;
        object->RemoveReservedFarmData(next);
      } else {
        // Nothing is queued to move up, so the current farm becomes empty.
        current->ResetFarmData();
      }
    } else {
      // The harvested farm was not the current one, so it is taken out of the queue and the
      // current farm keeps growing.
      object->RemoveReservedFarmByRegTime(res.removedFarmRegTime);
    }
  }
  CDReservedFarming::Get()->FarmsChanged();
  return eCommonResponse::PassThrough;
}

// ---- Finishing a farm at once

rt::Routine QmRequestReservedFarming::_ImmediateReserveFarming(int64_t userFieldObjectId, int64_t reservedFarmRegTime) {
  // Held until the routine ends, which is after the request has been answered or lost.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_ImmediateFarming);
  auto req = std::make_shared<CompleteReservedFarmingObjectReq>();
  req->userFieldObjectId = userFieldObjectId;
  req->reservedFarmRegTime = reservedFarmRegTime;
  rt::RoutineHandle sent = SendSocial<CompleteReservedFarmingObjectRes>(req, &OnRes_ImmedateReserveFarming_Orvik);
  co_await sent;
}

eCommonResponse QmRequestReservedFarming::OnRes_ImmedateReserveFarming_Orvik(Ref_CmdResult cmdResult,
                                                                             CompleteReservedFarmingObjectRes& res) {
  if (cmdResult != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  TakeMoney(res.money.get(), true);
  // False is passed: finishing concerns farms that already exist, so a record updates the current
  // farm only when the registration times match.
  if (res.reservedFarmData)
    if (std::shared_ptr<CDFieldObject> object = HomeObject(res.userFieldObjectId))
      ApplyFarmRecords(*object, Records(res.reservedFarmData), false);
  CDReservedFarming::Get()->FarmsChanged();
  return eCommonResponse::PassThrough;
}

// ---- Ampoules on queued farms

bool QmRequestReservedFarming::Start_Use_Ampoule_ReservedFarming(int32_t ampouleId) {
  // Refused unless the state is None, so a batch still open or out cannot have its lists cleared
  // by a new start.
  if (QmRequest::UseAmpouleState != eUseAmpouleState::None) return false;
  m_ampouleItemId = ampouleId;
  m_ampouleReservedFarmingIds.clear();
  AmpouleMarks().clear();
  QmRequest::UseAmpouleState = eUseAmpouleState::Start;
  return true;
}

// Marks one farm for the open batch and shows the mark at once, before the server has agreed. The
// return value tells whether another farm can follow.
bool QmRequestReservedFarming::Do_Use_Ampoule_ReservedFarming(rt::Object* placementObject, int32_t ampouleId,
                                                              std::shared_ptr<CDFarm> cdFarm) {
  if (IsStartTutorialFarming()) return false;
  // Only the open batch takes farms: a farm marked outside one would never be sent.
  if (QmRequest::UseAmpouleState != eUseAmpouleState::Start || AmpouleQueued()) return false;
  std::shared_ptr<CDFieldObject> object = FieldObjectOf(placementObject);
  if (!cdFarm || !object) return false;
  m_ampouleReservedFieldObject = object->FieldObject_UniqueKey;
  if (!CanTakeAmpoule(*object, *cdFarm, ampouleId)) return false;
  const int64_t regTime = RegTimeOf(cdFarm.get());
  // The registration time serves as the farm's id, so dragging over the same farm twice does not
  // spend a second ampoule.
  if (std::find(m_ampouleReservedFarmingIds.begin(), m_ampouleReservedFarmingIds.end(), regTime) !=
      m_ampouleReservedFarmingIds.end())
    return false;
  const int32_t owned = OwnedInInventory(ampouleId);
  // Farms marked earlier have each claimed one ampoule: with 2 owned and 2 marked, a third farm is
  // refused.
  if (static_cast<int32_t>(m_ampouleReservedFarmingIds.size()) >= owned) return false;
  IQmFarmingSelectField& fieldSide = FarmingSelectFieldSeam().Get();
  fieldSide.PlayFarmingStart(placementObject);
  cdFarm->IsAmpouleReady = true;
  // Two lists grow together: the times are what the request sends, the marks are what an undo
  // needs.
  m_ampouleReservedFarmingIds.push_back(regTime);
  AmpouleMarks().emplace_back(placementObject, cdFarm);
  fieldSide.MarkAmpoule(placementObject);
  // With 3 owned, the first farm leaves 2 and the drag goes on. The third leaves 0: the message
  // appears and false is returned, yet that farm stays in the batch.
  const int32_t remaining = owned - static_cast<int32_t>(m_ampouleReservedFarmingIds.size());
  CDReservedFarming::Get()->CountLeft(ampouleId, remaining);
  if (remaining > 0) return true;
  SocialBox(kFarming_Ample_Use_Failed);
  return false;
}

// True means the batch was handed to the request queue. An empty batch, a wrong state or a refused
// request falls through to the undo, which also reopens the state for the next start.
bool QmRequestReservedFarming::End_Use_Ampoule_ReservedFarming(float) {
  // The state stays Start until the request ends: a second end leaves the batch to it.
  if (AmpouleQueued()) return false;
  if (QmRequest::UseAmpouleState == eUseAmpouleState::Start && !m_ampouleReservedFarmingIds.empty() &&
      QmRequest::Request("QmRequest._UseAmpouleReserveFarm", _UseAmpouleReserveFarm())) {
    AmpouleQueued() = true;
    return true;
  }
  // Marks of a batch that goes nowhere are taken back.
  for (const auto& [placed, farm] : AmpouleMarks()) {
    if (farm) farm->IsAmpouleReady = false;
    // The placed object may have gone since it was marked; the farm's own flag is cleared either
    // way.
    if (placed) FarmingSelectFieldSeam().Get().UnmarkAmpoule(placed.Get());
  }
  AmpouleMarks().clear();
  m_ampouleReservedFarmingIds.clear();
  QmRequest::UseAmpouleState = eUseAmpouleState::None;
  return false;
}

rt::Routine QmRequestReservedFarming::_UseAmpouleReserveFarm() {
  {
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_UseAmpouleFarming);
    // Puts the times in ascending order for the request. The marks keep the order of the drag, so
    // the two lists must not be matched by index after this.
    std::sort(m_ampouleReservedFarmingIds.begin(), m_ampouleReservedFarmingIds.end());
    auto req = std::make_shared<UseAmpouleFarmObjectWithReservationReq>();
    req->userFieldObjectId = m_ampouleReservedFieldObject;
    req->usedAmpouleItemId = m_ampouleItemId;
    req->targetFarmDataRegTimes.emplace(m_ampouleReservedFarmingIds.begin(), m_ampouleReservedFarmingIds.end());
    // Tells the routine whether to undo the marks; if the callback never runs, it stays false and
    // they are undone.
    auto answer = std::make_shared<Answer>();
    QmOrvikEvent<UseAmpouleFarmObjectWithReservationRes, std::shared_ptr<Answer>> event =
        [](Ref_CmdResult code, UseAmpouleFarmObjectWithReservationRes& res, const std::shared_ptr<Answer>& into,
           const Res_OrvikSubInfo*) {
          into->success = code == Ref_CmdResult::SUCCESS;
          return OnRes_UseAmpouleReserveFarm(code, res);
        };
    rt::RoutineHandle sent =
        SendSocial<UseAmpouleFarmObjectWithReservationRes, std::shared_ptr<Answer>>(req, std::move(event), answer);
    co_await sent;
    // Refused or lost: no farm keeps a mark the server did not take.
    if (!answer->success)
      for (const auto& [placed, farm] : AmpouleMarks()) {
        if (farm) farm->IsAmpouleReady = false;
        if (placed) FarmingSelectFieldSeam().Get().UnmarkAmpoule(placed.Get());
      }
    // After a success the marks are only forgotten, not taken back: the farms' new state comes
    // from the reply's records.
    AmpouleMarks().clear();
    m_ampouleReservedFarmingIds.clear();
    // The flag and the state are released together at the end, once the lists are empty, so a new
    // batch cannot start on leftovers.
    AmpouleQueued() = false;
    QmRequest::UseAmpouleState = eUseAmpouleState::None;
  }
}

eCommonResponse QmRequestReservedFarming::OnRes_UseAmpouleReserveFarm(Ref_CmdResult cmdResult,
                                                                      UseAmpouleFarmObjectWithReservationRes& res) {
  if (cmdResult != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Reported only for an accepted batch, and skipped when no analytics manager exists.
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) QmHomeLifeReports::TPStashWarehouse_UseAmple(*analytics, res);
  TakeStacks(res.stackItemInfo.get());
  // A current farm is required here. Without one, ApplyFarmRecords would put each record into the
  // queue.
  if (res.reservedFarmData)
    if (std::shared_ptr<CDFieldObject> object = HomeObject(res.userFieldObjectId); object && object->CurrentFarm())
      ApplyFarmRecords(*object, Records(res.reservedFarmData), false);
  CDReservedFarming::Get()->FarmsChanged();
  QmUiServices::CloseWindow(eQmWindowType::Mine_Progress);
  return eCommonResponse::PassThrough;
}

// ---- Farm slots

rt::Routine QmRequestReservedFarming::_ExpandFarmSlotSize(int64_t userFieldObjectId, int32_t farmSlotIndex,
                                                          int32_t priceType) {
  // Covers the whole request; the wallet and the slot data change only when the reply arrives.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_MineSlotExtend);
  auto req = std::make_shared<ExpandFarmSlotSizeReq>();
  req->userFieldObjectId = userFieldObjectId;
  req->farmSlotIndex = farmSlotIndex;
  req->priceType = priceType;
  rt::RoutineHandle sent = SendSocial<ExpandFarmSlotSizeRes>(req, &OnResExpandFarmSlotSize_Orvik);
  co_await sent;
}

eCommonResponse QmRequestReservedFarming::OnResExpandFarmSlotSize_Orvik(Ref_CmdResult cmdResult,
                                                                       ExpandFarmSlotSizeRes& res) {
  if (cmdResult != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  TakeMoney(res.money.get(), true);
  CDUser* user = User();
  // The new slot data is stored before the listeners are told, so they read the enlarged size when
  // they refresh.
  if (res.userFarmSlotData && user && user->Home) {
    user->Home->SetUserFarmSlotData(res.userFarmSlotData);
    CDReservedFarming* mine = CDReservedFarming::Get();
    mine->FarmsChanged();
    // The slot just opened is the last one, counted from zero: a new size of 4 announces slot 3.
    mine->SlotOpened(res.userFarmSlotData->slotSize - 1);
  }
  // The message and the closing of the window follow each success, even when the reply brings no
  // slot data.
  SocialBox(kFarm_Slot_Open);
  QmUiServices::CloseWindow(eQmWindowType::invenroty_popup_expand);
  return eCommonResponse::PassThrough;
}

namespace {
// A plain function for the reset registration below, which clears the static batches together with
// the other request state of that stage.
void ResetReservedFarming() { QmRequestReservedFarming::Reset(); }
}  // namespace
RT_GLOBAL_RESET(kQmResetStageRequests, "QmRequestReservedFarming", &ResetReservedFarming)
