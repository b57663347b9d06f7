/*
 * Runs two drags of the same shape, one for planting and one for ampoules. Start opens a batch,
 * each Do call changes a plot at once and adds an entry, and End queues a routine that sends the
 * batch and waits for the answer. The static batch pointer and its state carry the drag between
 * these calls: None lets a drag start, Start takes entries, End means the batch is closed and
 * perhaps still on its way. The entries keep the scene object and farm they changed, which is how
 * a refused batch is undone.
 */
#include "requests/qm_request_farming_select.h"

#include <algorithm>

#include "assets/qm_reset_stage.h"
#include "context/client_data.h"
#include "context/context_neighbours.h"
#include "context/edit/cd_edit_mode.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_farming_drag.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/world/farm_data.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/qm_time_system.h"
#include "offline/qm_local_packet_records.h"
#include "offline/qm_local_requests.h"
#include "requests/qm_farming_select_field.h"
#include "requests/qm_request.h"
#include "requests/qm_request_farm_local_commands.h"
#include "requests/qm_request_reserved_farming.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_tutorial_farming.h"
#include "runtime/base/global_reset.h"

namespace {

using Quenmar::GameData::DBC_FarmData;
using Quenmar::GameData::Type_FarmType;
using Select = QmRequestFarmingSelect;

constexpr int32_t kSummonActionFarming = 5;

CDUser* User() { return ClientData::MyUser(); }

// A placed object that is no longer alive gives null without the field world being asked, so
// callers must test the result.
std::shared_ptr<CDFieldObject> FieldObjectOf(rt::Object* placed) {
  return rt::IsAlive(placed) ? FieldWorldSeam().Get().PlacedFieldObject(placed) : nullptr;
}

// The working wallet takes the player's wallet again at every opening and at the end of every
// batch.
using QmFarmingDrag::OwnedInInventory;
using QmFarmingDrag::PaySeedPrice;
using QmFarmingDrag::ResetEditProfile;

// A field refresh step after the reply, for the objects the reply names.
void QueueFieldRefresh(const proto::Map<int64_t, proto::Obj<UserFieldObject>>& updated) {
  CDUser* user = User();
  std::shared_ptr<CDField> current = user && user->Home ? user->Home->CurrentField() : nullptr;
  // With no current field there is nothing to redraw. The callers have already updated the user's
  // model by this point.
  if (!current) return;
  auto changed = std::make_shared<ModifiedInfo<int64_t, UserFieldObject>>();
  changed->updated = updated;
  ContextFieldWorldSeam()->QueueSettingField(current.get(), changed);
}

// Called by both reply handlers, and only after a successful batch.
void SummonedNpcsFarm() {
  IQmFieldWorld& world = FieldWorldSeam().Get();
  world.SetSummonNPCActive(true, true);
  world.SetRandomSummonNPCAction(kSummonActionFarming, 0.5f);
}

// Serves both entry types, since each has a ClientSelectTime. The order is kept, so offsets[i]
// belongs to entry i when the routines fill their requests.
template <typename Entry>
std::vector<int32_t> OffsetsOf(rt::DateTime start, const std::vector<Entry>& entries) {
  std::vector<rt::DateTime> at;
  at.reserve(entries.size());
  for (const Entry& entry : entries) at.push_back(entry.ClientSelectTime);
  return Select::Offsets(start, at);
}

// The server did not take the plantings: every plot is empty again.
void UndoPlantings(const std::vector<Select::QmRequestFarmingSelectEntity>& entries) {
  for (const auto& entry : entries) {
    // Only a plot still in StartByClient, the state Do_Farming_Select_One gave it, is cleared. A
    // status set by something else in the meantime is not overwritten.
    if (entry.farm && entry.farm->CurrentStatus() == CDFarm::eStatus::StartByClient) {
      entry.farm->SetFarm_ID(0);
      entry.farm->SetCurrentStatus(CDFarm::eStatus::Ready);
    }
    // Tested apart from the farm: the entry shares ownership of the farm record, but the scene
    // object may be gone before the answer comes.
    if (entry.placed) FarmingSelectFieldSeam().Get().RestoreEmptyPlot(entry.placed.Get());
  }
}

// Takes back both marks of Do_Use_Ampoule, the flag on the farm and the one in the scene. Clearing
// the flag also lets the crop be chosen again, because CanTakeAmpoule refuses a crop that has it.
void UndoAmpouleMarks(const std::vector<Select::QmRequestUseAmpouleEntity>& entries) {
  for (const auto& entry : entries) {
    if (entry.farm) entry.farm->IsAmpouleReady = false;
    if (entry.placed) FarmingSelectFieldSeam().Get().UnmarkAmpoule(entry.placed.Get());
  }
}

// Carries the outcome from the reply event to the waiting routine. success starts as false, so a
// send that ends without the event being called counts as refused and is undone.
struct Answer {
  bool success = false;
  Ref_CmdResult code = Ref_CmdResult::SUCCESS;
};

}  // namespace

// The states must go back together with the batches. One left at Start or End would make the next
// Start call return false.
void QmRequestFarmingSelect::Reset() {
  ReqFarmingSelectInfo.reset();
  ReqUseAmpouleInfo.reset();
  QmRequest::FarmingSelectState = eFarmingSelectState::None;
  QmRequest::UseAmpouleState = eUseAmpouleState::None;
}

std::vector<int32_t> QmRequestFarmingSelect::Offsets(rt::DateTime start, const std::vector<rt::DateTime>& at) {
  constexpr int64_t kTicksPerMillisecond = 10000;
  std::vector<int64_t> ms;
  ms.reserve(at.size());
  for (rt::DateTime time : at) {
    const int64_t ticks = time.Ticks() - start.Ticks();
    // Rounded down, also below zero.
    int64_t value = ticks / kTicksPerMillisecond;
    // Integer division rounds toward zero, so a negative time with a remainder needs one less:
    // -15000 ticks divide to -1 with -5000 left over, and become -2 ms.
    if (ticks % kTicksPerMillisecond != 0 && ticks < 0) --value;
    ms.push_back(value);
  }
  // Entries at 120, 450 and 900 ms have 900 as the largest and become -780, -450 and 0. An empty
  // list takes 0 instead, because max_element would return the end iterator, which must not be
  // read.
  const int64_t largest = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
  std::vector<int32_t> offsets;
  offsets.reserve(ms.size());
  // After the subtraction no value is above 0, so only the lower end is clamped. It is reached
  // about 24.8 days before the last entry.
  for (int64_t value : ms) offsets.push_back(static_cast<int32_t>(std::max<int64_t>(value - largest, INT32_MIN)));
  return offsets;
}

// ---- Planting

bool QmRequestFarmingSelect::Start_Farming_Select() {
  // The state stays at End until the routine has its answer, so a new drag is refused while the
  // previous batch is still being sent.
  if (QmRequest::FarmingSelectState != eFarmingSelectState::None) return false;
  ResetEditProfile();
  // Seeds queued by a reserved drag that ended without its request are not charged now.
  QmRequestReservedFarming::ClearReservation();
  CDUser* user = User();
  ReqFarmingSelectInfo = std::make_shared<REQ_FARMING_SELECT>();
  // The zero point from which Offsets measures every entry of this batch.
  ReqFarmingSelectInfo->ClientStartTime = QmTimeSystem::UtcNow();
  // Fixed at the opening, so the batch is sent for the field it was begun on even if the current
  // field changes before the send.
  ReqFarmingSelectInfo->Field_ID = user && user->Home ? user->Home->CurrentFieldID() : 0;
  QmRequest::FarmingSelectState = eFarmingSelectState::Start;
  return true;
}

// The checks and the payment come before the plot is changed, so a plot refused by any of them
// keeps its record as it was.
bool QmRequestFarmingSelect::Do_Farming_Select_One(rt::Object* placementObject, int32_t farmID, int32_t TargetItemID) {
  if (IsStartTutorialFarming()) return TutorialFarmingSeam().Get().DoFarmingSelect(placementObject, farmID, TargetItemID);
  // Only the open batch takes plots: a plot planted outside one would never be sent.
  if (QmRequest::FarmingSelectState != eFarmingSelectState::Start || !ReqFarmingSelectInfo) return false;
  if (!rt::IsAlive(placementObject)) return false;
  std::shared_ptr<CDFieldObject> object = FieldObjectOf(placementObject);
  if (!object || object->FarmingKind() != eFarmingKind::BaseFarming) return false;
  std::shared_ptr<CDFarm> farm = object->CurrentFarm();
  // Only an empty plot in Ready passes. One planted earlier in the same drag already has a farm id
  // and StartByClient.
  if (!farm || farm->Farm_ID() != 0 || farm->CurrentStatus() != CDFarm::eStatus::Ready) return false;
  // The drag passes over objects of other kinds.
  if (TargetItemID != object->Item_ID) return true;
  const DBC_FarmData* row = DBC_FarmData::GetData(farmID, false);
  if (!row) return false;

  // Stays 0 for a seed that is not an inventory item. The code at the end that reads it runs only
  // for item seeds.
  int32_t owned = 0;
  const bool itemSeed = row->FarmType == Type_FarmType::USEITEMTYPE;
  if (itemSeed) {
    // The entries already made are counted against the seeds owned: with 3 seeds, plots are taken
    // while the batch holds 0, 1 or 2 entries, and a fourth plot is refused.
    owned = OwnedInInventory(row->UseItemId());
    if (owned < 1) return false;
    // A plot beyond the seeds owned is not planted.
    if (static_cast<int32_t>(ReqFarmingSelectInfo->SelectEntityDic.size()) >= owned) return false;
  } else if (row->FarmType == Type_FarmType::ONETOMULTITYPE) {
    // Paid plot by plot, before the plot is changed, so a price that cannot be met leaves this
    // plot empty and the earlier ones planted.
    if (!PaySeedPrice(row->BuyPriceType, row->BuyPriceValue())) return false;
  }

  // The record is set before the rebuild, which is given only the placed object and not the new
  // farm id.
  farm->SetCurrentStatus(CDFarm::eStatus::StartByClient);
  farm->SetFarm_ID(farmID);
  IQmFarmingSelectField& fieldSide = FarmingSelectFieldSeam().Get();
  rt::Object* shown = fieldSide.RebuildForRecord(placementObject);
  // If the rebuild gives no live object, the old one serves for the effect and is the one kept in
  // the entry for an undo.
  if (!rt::IsAlive(shown)) shown = placementObject;
  fieldSide.PlayFarmingStart(shown);

  auto& entries = ReqFarmingSelectInfo->SelectEntityDic;
  for (const auto& entry : entries)
    if (entry.FieldObject_UniqueKey == object->FieldObject_UniqueKey) return false;
  QmRequestFarmingSelectEntity entry;
  entry.FieldObject_UniqueKey = object->FieldObject_UniqueKey;
  entry.Select_FarmID = farmID;
  entry.ClientSelectTime = QmTimeSystem::UtcNow();
  entry.placed = shown;
  entry.farm = farm;
  entries.push_back(entry);
  if (!itemSeed) return true;
  // The new entry is already counted: with 5 seeds the second plot leaves 3 and the drag goes on,
  // while with 2 seeds it leaves 0 and the result is false.
  const int32_t remaining = owned - static_cast<int32_t>(entries.size());
  CDFarmingDrag::Get()->SeedCountLeft(row->UseItemId(), remaining);
  // The last seed ends the drag.
  return remaining > 0;
}

// False means only that no batch was open. An empty batch closes without a request and still
// returns true.
bool QmRequestFarmingSelect::End_Farming_Select(float waitSeconds) {
  if (QmRequest::FarmingSelectState != eFarmingSelectState::Start) return false;
  // Leaving Start before the request is queued stops further plots from joining a batch that is
  // about to be read.
  QmRequest::FarmingSelectState = eFarmingSelectState::End;
  if (ReqFarmingSelectInfo && !ReqFarmingSelectInfo->SelectEntityDic.empty()) {
    // Once queued, the routine owns the rest: it clears the batch and sets the state to None at
    // its end. The lines below do this only when it was not queued.
    if (QmRequest::Request("QmRequest._Farming_Select", _Farming_Select(waitSeconds))) return true;
    // Nothing will tell the server: nothing stays planted.
    UndoPlantings(ReqFarmingSelectInfo->SelectEntityDic);
    ReqFarmingSelectInfo.reset();
    ResetEditProfile();
  }
  QmRequest::FarmingSelectState = eFarmingSelectState::None;
  return true;
}

rt::Routine QmRequestFarmingSelect::_Farming_Select(float waitSeconds) {
  {
    // Lives to the end of the inner block, so it covers the delay, the send and any undo, and is
    // gone before the state returns to None.
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
    if (waitSeconds > 0) {
      rt::WaitForSeconds wait{waitSeconds};
      co_await wait;
    }
    // Taken after the delay and kept as a local pointer, so the entries survive the wait for the
    // answer even if Reset clears the static one meanwhile.
    const std::shared_ptr<REQ_FARMING_SELECT> batch = ReqFarmingSelectInfo;
    if (batch) {
      CDUser* user = User();
      std::shared_ptr<CDField> field = user && user->Home ? user->Home->GetFieldByFieldID(batch->Field_ID) : nullptr;
      auto req = std::make_shared<SelectFarmObjectReq>();
      // A field that is not found gives 0 and the batch still goes out. The answer then decides
      // whether the plots are put back.
      req->fieldSeq = field ? field->Field_UniqueKey : 0;
      req->selectedFarmObjects.emplace();
      const std::vector<int32_t> offsets = OffsetsOf(batch->ClientStartTime, batch->SelectEntityDic);
      for (size_t i = 0; i < batch->SelectEntityDic.size(); ++i) {
        auto object = std::make_shared<SelectedFarmObject>();
        object->fieldObjectId = batch->SelectEntityDic[i].FieldObject_UniqueKey;
        object->selectedFarmDataId = batch->SelectEntityDic[i].Select_FarmID;
        TutorialFarmingSeam().Get().CheckTutorialItemFarming(object->selectedFarmDataId);
        // The value is in milliseconds, zero or negative, as Offsets gives it.
        object->offsetSecond = offsets[i];
        req->selectedFarmObjects->push_back(object);
      }
      // Shared by the event and this routine, so it stays valid for whichever of them ends last.
      auto answer = std::make_shared<Answer>();
      QmOrvikEvent<SelectFarmObjectRes, std::shared_ptr<Answer>> event =
          [](Ref_CmdResult code, SelectFarmObjectRes& res, const std::shared_ptr<Answer>& into,
             const Res_OrvikSubInfo*) {
            // Noted before the handler runs, because the handler's return value does not tell the
            // routine whether the plantings were accepted.
            into->success = code == Ref_CmdResult::SUCCESS;
            into->code = code;
            return OnRes_FarmingSelect_Orvik(code, res);
          };
      rt::RoutineHandle sent =
          SendSocial<SelectFarmObjectRes, std::shared_ptr<Answer>>(
              req, std::move(event), answer, QmOnLocalPath() ? QmLocalFarmingSelect(*batch, QmTimeSystem::UtcNow()) : nullptr);
      co_await sent;
      // Refused or lost: the server planted none of these.
      if (!answer->success) UndoPlantings(batch->SelectEntityDic);
    }
    // Comes after the reply handler, so the working wallet starts again from the player's wallet
    // as the answer left it.
    ResetEditProfile();
  }
  ReqFarmingSelectInfo.reset();
  // Last step: from here on Start_Farming_Select can open a new batch.
  QmRequest::FarmingSelectState = eFarmingSelectState::None;
}

eCommonResponse QmRequestFarmingSelect::OnRes_FarmingSelect_Orvik(Ref_CmdResult cmdResult, SelectFarmObjectRes& data) {
  // No undo here. The routine sees the refusal through its Answer and empties the plots itself.
  if (cmdResult != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = User();
  if (!user) return eCommonResponse::PassThrough;
  user->UpdateByFarmingSelect(data);
  QueueFieldRefresh(data.updatedUserFieldObjects);
  SummonedNpcsFarm();
  return eCommonResponse::PassThrough;
}

// ---- Ampoules

bool QmRequestFarmingSelect::Start_Use_Ampoule(int32_t ampouleId) {
  // Ampoules have a state of their own, so an open planting batch does not block this one.
  if (QmRequest::UseAmpouleState != eUseAmpouleState::None) return false;
  ResetEditProfile();
  CDUser* user = User();
  ReqUseAmpouleInfo = std::make_shared<REQ_USE_AMPOULE>();
  ReqUseAmpouleInfo->ClientStartTime = QmTimeSystem::UtcNow();
  ReqUseAmpouleInfo->Field_ID = user && user->Home ? user->Home->CurrentFieldID() : 0;
  // One item id serves the whole batch; the entries do not carry one.
  ReqUseAmpouleInfo->AmpouleItemId = ampouleId;
  QmRequest::UseAmpouleState = eUseAmpouleState::Start;
  return true;
}

namespace {

// A growing crop without an ampoule whose farm row lists this one.
bool CanTakeAmpoule(const CDFarm& farm, int32_t ampouleItemId) {
  const CDFarm::eStatus status = farm.CurrentStatus();
  if (status != CDFarm::eStatus::Produce1 && status != CDFarm::eStatus::Produce2) return false;
  // A crop can have an ampoule in two ways: recorded on the farm, or only marked by a drag whose
  // batch is not answered yet. Both are refused.
  if (farm.AmpouleItem_ID() > 0 || farm.IsAmpouleReady) return false;
  const DBC_FarmData* row = farm.FarmData();
  if (!row) return false;
  return std::find(row->AmpouleItemIdArray.begin(), row->AmpouleItemIdArray.end(), ampouleItemId) !=
         row->AmpouleItemIdArray.end();
}

}  // namespace

bool QmRequestFarmingSelect::Do_Use_Ampoule(rt::Object* placementObject, rt::Object* selectedPlacementObject,
                                            int32_t ampouleItemId) {
  // The tutorial farms on the client only and has no ampoules.
  if (IsStartTutorialFarming()) return false;
  if (QmRequest::UseAmpouleState != eUseAmpouleState::Start || !ReqUseAmpouleInfo) return false;
  if (!rt::IsAlive(placementObject)) return false;
  std::shared_ptr<CDFieldObject> object = FieldObjectOf(placementObject);
  if (!object) return false;
  std::shared_ptr<CDFarm> farm = object->CurrentFarm();
  if (!farm || !CanTakeAmpoule(*farm, ampouleItemId)) return false;
  // Only crops of the same farm as the one the list was opened for.
  std::shared_ptr<CDFieldObject> selected = FieldObjectOf(selectedPlacementObject);
  std::shared_ptr<CDFarm> selectedFarm = selected ? selected->CurrentFarm() : nullptr;
  // The selected crop is looked up at every call. Once it is gone or has no farm, every further
  // crop is refused.
  if (!selectedFarm || selectedFarm->Farm_ID() != farm->Farm_ID()) return false;
  // Counts the item passed in, while the request sends the id given to Start_Use_Ampoule, so
  // callers must use the same id for both.
  const int32_t owned = OwnedInInventory(ampouleItemId);
  auto& entries = ReqUseAmpouleInfo->AddEntityDic;
  if (static_cast<int32_t>(entries.size()) >= owned) return false;
  IQmFarmingSelectField& fieldSide = FarmingSelectFieldSeam().Get();
  fieldSide.PlayFarmingStart(placementObject);
  for (const auto& entry : entries)
    if (entry.FieldObject_UniqueKey == object->FieldObject_UniqueKey) return false;

  // From now on CanTakeAmpoule refuses this crop, so dragging over it again adds no second entry.
  farm->IsAmpouleReady = true;
  QmRequestUseAmpouleEntity entry;
  entry.FieldObject_UniqueKey = object->FieldObject_UniqueKey;
  entry.ClientSelectTime = QmTimeSystem::UtcNow();
  entry.placed = placementObject;
  entry.farm = farm;
  entries.push_back(entry);
  fieldSide.MarkAmpoule(placementObject);
  const int32_t remaining = owned - static_cast<int32_t>(entries.size());
  CDFarmingDrag::Get()->AmpouleCountLeft(ampouleItemId, remaining);
  // The crop that takes the last ampoule stays in the batch: with 3 owned, the third entry leaves
  // 0, shows the box and returns false, and all three are sent.
  if (remaining > 0) return true;
  SocialBox(kFarming_Ample_Use_Failed);
  return false;
}

bool QmRequestFarmingSelect::End_Use_Ampoule(float waitSeconds) {
  if (QmRequest::UseAmpouleState != eUseAmpouleState::Start) return false;
  // Closes the batch to further crops, as for planting. If the routine cannot be queued, the marks
  // are removed here because no answer will come to do it.
  QmRequest::UseAmpouleState = eUseAmpouleState::End;
  if (ReqUseAmpouleInfo && !ReqUseAmpouleInfo->AddEntityDic.empty()) {
    if (QmRequest::Request("QmRequest._Use_Ampoule", _Use_Ampoule(waitSeconds))) return true;
    UndoAmpouleMarks(ReqUseAmpouleInfo->AddEntityDic);
    ReqUseAmpouleInfo.reset();
    ResetEditProfile();
  }
  QmRequest::UseAmpouleState = eUseAmpouleState::None;
  return true;
}

rt::Routine QmRequestFarmingSelect::_Use_Ampoule(float waitSeconds) {
  {
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
    if (waitSeconds > 0) {
      rt::WaitForSeconds wait{waitSeconds};
      co_await wait;
    }
    // Holds the batch through the wait, since the static pointer may be cleared before the answer
    // arrives.
    const std::shared_ptr<REQ_USE_AMPOULE> batch = ReqUseAmpouleInfo;
    if (batch) {
      CDUser* user = User();
      std::shared_ptr<CDField> field = user && user->Home ? user->Home->GetFieldByFieldID(batch->Field_ID) : nullptr;
      auto req = std::make_shared<UseAmpouleFarmObjectReq>();
      req->fieldSeq = field ? field->Field_UniqueKey : 0;
      req->usedAmpouleFarmObjects.emplace();
      const std::vector<int32_t> offsets = OffsetsOf(batch->ClientStartTime, batch->AddEntityDic);
      for (size_t i = 0; i < batch->AddEntityDic.size(); ++i) {
        auto object = std::make_shared<UsedAmpouleFarmObject>();
        object->fieldObjectId = batch->AddEntityDic[i].FieldObject_UniqueKey;
        object->usedAmpouleItemId = batch->AmpouleItemId;
        object->offsetSecond = offsets[i];
        req->usedAmpouleFarmObjects->push_back(object);
      }
      auto answer = std::make_shared<Answer>();
      QmOrvikEvent<UseAmpouleFarmObjectRes, std::shared_ptr<Answer>> event =
          [](Ref_CmdResult code, UseAmpouleFarmObjectRes& res, const std::shared_ptr<Answer>& into,
             const Res_OrvikSubInfo*) {
            into->success = code == Ref_CmdResult::SUCCESS;
            into->code = code;
            return OnRes_UseAmpoule_Orvik(code, res);
          };
      rt::RoutineHandle sent =
          SendSocial<UseAmpouleFarmObjectRes, std::shared_ptr<Answer>>(
              req, std::move(event), answer, QmOnLocalPath() ? QmLocalUseAmpoule(*batch, QmTimeSystem::UtcNow()) : nullptr);
      co_await sent;
      if (!answer->success) {
        // The server took none of these ampoules: the crops lose their marks, and a crop found
        // full grown shows the balloons the model gives it.
        UndoAmpouleMarks(batch->AddEntityDic);
        // For a full-grown crop the reply handler has already called this, but with the marks
        // still set. This call follows their removal.
        CDFarmingDrag::Get()->AmpoulesChanged();
      }
    }
    ResetEditProfile();
  }
  ReqUseAmpouleInfo.reset();
  QmRequest::UseAmpouleState = eUseAmpouleState::None;
}

eCommonResponse QmRequestFarmingSelect::OnRes_UseAmpoule_Orvik(Ref_CmdResult cmdResult, UseAmpouleFarmObjectRes& res) {
  // Not a success for the routine: its Answer holds false for this code, so the marks of the whole
  // batch are still removed after this handler returns.
  if (cmdResult == Ref_CmdResult::ALREADY_FULL_GROWN) {
    FarmingSelectFieldSeam().Get().RebuildAmpouleBalloons();
    CDFarmingDrag::Get()->AmpoulesChanged();
    return eCommonResponse::PassThrough;
  }
  if (cmdResult != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = User();
  if (!user) return eCommonResponse::PassThrough;
  // The user's model is updated before the refresh is queued and the drag is told.
  user->UpdateUseAmpoule(res);
  QueueFieldRefresh(res.updatedUserFieldObjects);
  CDFarmingDrag::Get()->AmpoulesChanged();
  SummonedNpcsFarm();
  return eCommonResponse::PassThrough;
}

namespace {
void ResetFarmingSelect() { QmRequestFarmingSelect::Reset(); }
}  // namespace
// The batches and states are static and would otherwise outlive the session that made them.
RT_GLOBAL_RESET(kQmResetStageRequests, "QmRequestFarmingSelect", &ResetFarmingSelect)

std::shared_ptr<Req_Base> QmLocalFarmingSelect(const QmRequestFarmingSelect::REQ_FARMING_SELECT& batch,
                                               rt::DateTime endTime) {
  // The leading colons name the global record, not the struct of the same name nested in
  // QmRequestFarmingSelect, which is the type of batch.
  auto command = std::make_shared<::REQ_FARMING_SELECT>();
  command->Field_ID = batch.Field_ID;
  command->ClientStartTime = batch.ClientStartTime;
  command->ClientEndTime = endTime;
  for (const auto& entry : batch.SelectEntityDic) {
    auto entity = std::make_shared<::QmRequestFarmingSelectEntity>();
    entity->FieldObject_UniqueKey = entry.FieldObject_UniqueKey;
    entity->Select_FarmID = entry.Select_FarmID;
    entity->ClientSelectTime = entry.ClientSelectTime;
    // A second entry with the same key would replace the first. Do_Farming_Select_One enters an
    // object only once, so none is lost.
    command->SelectEntityDic[entry.FieldObject_UniqueKey] = entity;
  }
  return command;
}

std::shared_ptr<Req_Base> QmLocalUseAmpoule(const QmRequestFarmingSelect::REQ_USE_AMPOULE& batch,
                                            rt::DateTime endTime) {
  auto command = std::make_shared<::REQ_USE_AMPOULE>();
  command->Field_ID = batch.Field_ID;
  command->AmpouleItemId = batch.AmpouleItemId;
  command->ClientStartTime = batch.ClientStartTime;
  // The routine passes the time of the send, taken after its delay, so no entry was made later
  // than this.
  command->ClientEndTime = endTime;
  for (const auto& entry : batch.AddEntityDic) {
    auto entity = std::make_shared<::QmRequestUseAmpouleEntity>();
    entity->FieldObject_UniqueKey = entry.FieldObject_UniqueKey;
    entity->ClientSelectTime = entry.ClientSelectTime;
    command->AddEntityDic[entry.FieldObject_UniqueKey] = entity;
  }
  return command;
}
