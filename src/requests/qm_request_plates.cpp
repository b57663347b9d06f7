/*
 * Clears plates from the own home and refreshes its food data, both through server requests. The
 * entry methods queue a routine, which raises a packet wait, sends its request and awaits the
 * reply; the handler does the changes to wallet, inventory and home model. Put-away handlers learn
 * which plates are meant from the ResPutAway statics, so these must be written before the send. In
 * the other direction gLastRemainedFoodResult carries a reply code from a handler back to the
 * waiting routine. Handlers let connection-loss codes pass through and answer NextExecute to other
 * failures, except that an already eaten-up food is an expected answer.
 */
#include "requests/qm_request_plates.h"

#include <optional>
#include <string>
#include <utility>

#include "context/client_data.h"
#include "context/context_neighbours.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_plates.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_crash.h"
#include "integration/qm_game_flow_port.h"
#include "integration/analytics/qm_home_life_reports.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request.h"
#include "requests/qm_request_food.h"
#include "requests/qm_request_social_frame.h"

namespace {

// Default of the seam. PlacedByClientKey gives null, which stops Do_PutAwayPlate before it queues
// anything, and HasObjectManager gives false, which makes RedrawFoods return at once.
class NoPlateField final : public IQmPlateField {
 public:
  rt::Object* PlacedByClientKey(int64_t) override { return nullptr; }
  bool HasObjectManager() const override { return false; }
  bool IsEditMode() const override { return false; }
  void RedrawFromContext(const std::shared_ptr<CDFieldObject>&) override {}
  void RebuildFieldBalloons() override {}
  void PlayResultAtGridCenter(rt::Object*, const QmDisplayResultInfo&) override {}
};

using Self = QmRequestPlates;

// The code of the last remained-food reply: an eaten-up food is cleared as an empty plate.
Ref_CmdResult gLastRemainedFoodResult = Ref_CmdResult::SUCCESS;

CDUser* User() { return ClientData::MyUser(); }

CDHome* Home() {
  CDUser* user = User();
  return user ? user->Home.get() : nullptr;
}

// A template because both single put-away replies, for an empty plate and for remained food, are
// turned into a display result the same way.
template <class TRes>
QmDisplayResultInfo RewardOf(const TRes& res) {
  QmDisplayResultInfo info;
  info.SetReward(res);
  return info;
}

// A reply without money, or a user without a profile, leaves the wallet as it is.
void ApplyWallet(const proto::Obj<UserMoney>& money) {
  CDUser* user = User();
  if (money && user && user->Profile) user->Profile->SetByDB(money.get());
}

void ApplyStacks(const proto::Obj<ModifiedInfo<int32_t, UserStackItem>>& stacks) {
  CDUser* user = User();
  if (stacks && user && user->Inventory) user->Inventory->SetByModifiedInfo(stacks.get());
}

// Removes the foods from the home model; one field refresh takes them out of the scene.
void RemoveFoods(const std::vector<int64_t>& keys) {
  CDHome* home = Home();
  if (!home) return;
  // Stays null until a food is really found, so keys that are all unknown queue no refresh. With
  // keys 5, 6 and 7 where 6 is unknown, 5 and 7 go into one change set.
  std::shared_ptr<ModifiedInfo<int64_t, UserFieldObject>> removed;
  for (int64_t key : keys) {
    std::shared_ptr<CDField> field = home->GetFieldByFieldObjectUniqueKey(key);
    std::shared_ptr<CDFieldObject> object = field ? home->GetFieldObjectByFieldObjectUniqueKey(key) : nullptr;
    if (!field || !object) continue;
    if (!removed) {
      removed = std::make_shared<ModifiedInfo<int64_t, UserFieldObject>>();
      removed->removed.emplace();
    }
    removed->removed->push_back(key);
    // The model loses the food at once; the scene follows through the refresh queued after the
    // loop.
    field->RemoveFieldObject(object);
  }
  if (removed) ContextFieldWorldSeam()->QueueSettingField(home->CurrentField().get(), removed);
}

template <class TReq>
void Park(const TReq& req) {
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) analytics->AddZozazDictionary(req);
}

// The parked request taken out of the analytics store and reported with the reply.
template <class TReq, class TRes, class Report>
void ReportParked(const TRes& res, const UserMoney* adjustMoney, Report report) {
  // Takes the request by its type; without an analytics manager or a parked request the report is
  // skipped. adjustMoney is passed on as it comes and may be null.
  ZozazPlayManager* analytics = ZozazPlayManager::Find();
  if (!analytics) return;
  if (std::optional<TReq> req = analytics->GetZozazDictionary<TReq>(true)) report(*analytics, *req, res, adjustMoney);
}

bool InFriendHome() { return FieldWorldSeam().Get().IsFriendHome(); }

// The changed foods redrawn (outside edit mode unless asked) and the field's balloons rebuilt.
void RedrawFoods(const std::vector<std::shared_ptr<CDFieldObject>>& changed, bool alsoInEditMode) {
  IQmPlateField& plates = PlateFieldSeam().Get();
  // With no changed food the balloons are left alone too, and in a friend's home nothing is drawn
  // from the own home's data.
  if (changed.empty() || !plates.HasObjectManager() || InFriendHome()) return;
  if (alsoInEditMode || !plates.IsEditMode())
    for (const auto& food : changed)
      if (food) plates.RedrawFromContext(food);
  // Reached in edit mode as well, where the redraw above may have been skipped.
  plates.RebuildFieldBalloons();
}

// Null when the reply carries no list. The pointer leads into the reply itself, so it must not be
// kept after the handler returns.
FoodRows* RowsOf(proto::List<proto::Obj<UserFoodTableEx>>& infos) { return infos ? &*infos : nullptr; }

// The food's window, from the model as it now stands.
void OpenFoodWindow(const std::shared_ptr<CDFieldObject>& food) {
  // At 0 left the empty-plate view opens by key; from 1 up the food's own information is shown.
  if (food->RemainCount < 1)
    CDPlates::Get()->ShowEmptyList(food->FieldObject_UniqueKey);
  else
    CDPlates::Get()->ShowFoodInfo(food);
}

}  // namespace

rt::Seam<IQmPlateField>& PlateFieldSeam() {
  static rt::Seam<IQmPlateField> seam("IQmPlateField", "", [] {
    return std::shared_ptr<IQmPlateField>(std::make_shared<NoPlateField>());
  });
  return seam;
}
RT_SEAM_AT_START(PlateFieldSeam);

// ---- Putting plates away ----

void QmRequestPlates::Do_PutAwayPlate(std::shared_ptr<CDFieldObject> fieldObject, bool isFoodEmpty) {
  if (!fieldObject) return;
  rt::Object* placed = PlateFieldSeam().Get().PlacedByClientKey(fieldObject->FieldObject_ClientKey);
  // The position check shows its own box.
  if (!placed || !FoodFieldSeam().Get().IsPositionCorrect(placed)) return;
  // The placed object is wrapped in a Ref because the routine comes back to it after its awaits,
  // when it tests it again before playing the result.
  QmRequest::Request("QmRequest._PutAway_Plate", _PutAway_Plate(rt::Ref<rt::Object>(placed), std::move(fieldObject), isFoodEmpty));
}

// Clears one plate in up to two requests: first the remained-food request, unless the caller
// already knows the plate is empty, then the empty-plate request if the server says nothing was
// left. Parameters are taken by value because a coroutine outlives the call that made it.
rt::Routine QmRequestPlates::_PutAway_Plate(rt::Ref<rt::Object> placementObject, std::shared_ptr<CDFieldObject> food,
                                            bool isFoodEmpty) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_PutAway_Plate);
  const int64_t key = food ? food->FieldObject_UniqueKey : 0;
  if (!isFoodEmpty) {
    auto req = std::make_shared<PutAwayRemainedFoodReq>();
    req->fieldObjectId = key;
    // Written before the send, since the handler takes the key to remove from here.
    ResPutAwayPlate_FieldObject_UniqueKey = key;
    Park(*req);
    // Reset so that an eaten-up answer from an earlier plate cannot start the second request when
    // this send ends without its handler running.
    gLastRemainedFoodResult = Ref_CmdResult::SUCCESS;
    rt::RoutineHandle sent = SendSocial<PutAwayRemainedFoodRes>(req, &Res_PutAway_RemainedFood_Orvik);
    co_await sent;
    // Eaten up meanwhile: cleared as the empty plate it now is.
    isFoodEmpty = gLastRemainedFoodResult == Ref_CmdResult::NO_REMAINED_FOOD_ON_PLATE;
  }
  // True from the caller or through the reply: NO_REMAINED_FOOD_ON_PLATE leads in here, while
  // SUCCESS and other codes skip it.
  if (isFoodEmpty) {
    auto req = std::make_shared<PutAwayEmptyPlateReq>();
    req->fieldObjectId = key;
    ResPutAwayPlate_FieldObject_UniqueKey = key;
    Park(*req);
    rt::RoutineHandle sent = SendSocial<PutAwayEmptyPlateRes>(req, &Res_PutAway_EmptyPlate_Orvik);
    co_await sent;
  }
  // Let go before the result plays, so the wait does not last through the display.
  hold.Release();
  // Looks up the display result the handler stored under this same key. Without one, or without
  // the placed object, nothing plays.
  if (const QmDisplayResultInfo* shown = QmRequest::PlayDisplayResultIno(key); shown && placementObject)
    PlateFieldSeam().Get().PlayResultAtGridCenter(placementObject.Get(), *shown);
}

// A single plate also travels as a list, of one id. Its key is remembered so that PlatesCleared
// receives it: clearing 42 alone passes 42, clearing a list passes 0.
bool QmRequestPlates::_PutAwayEmptyPlate(int64_t fieldObjectId) {
  ResPutAwayEmptyPlate_UniqueKey = fieldObjectId;
  return QmRequest::Request("QmRequest.PutAwayEmptyPlateList", PutAwayEmptyPlateList({fieldObjectId}));
}

bool QmRequestPlates::_PutAwayEmptyPlateList(std::vector<int64_t> fieldObjectIds) {
  // Zero marks a list clearing and wipes the key of an earlier single plate.
  ResPutAwayEmptyPlate_UniqueKey = 0;
  return QmRequest::Request("QmRequest.PutAwayEmptyPlateList", PutAwayEmptyPlateList(std::move(fieldObjectIds)));
}

rt::Routine QmRequestPlates::PutAwayEmptyPlateList(std::vector<int64_t> fieldObjectIds) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_PutAwayEmptyPlateList);
  auto req = std::make_shared<PutAwayEmptyPlateListReq>();
  req->fieldObjectIds = fieldObjectIds;
  // Moved only after the request has its copy; the other way round the request would carry an
  // emptied list. The handler removes the plates by this static.
  ResPutAwayEmptyPlateList_UniqueKey = std::move(fieldObjectIds);
  rt::RoutineHandle sent = SendSocial<PutAwayEmptyPlateListRes>(req, &OnResPutAwayEmptyPlateList_Orvik);
  co_await sent;
}

eCommonResponse QmRequestPlates::Res_PutAway_EmptyPlate_Orvik(Ref_CmdResult code, PutAwayEmptyPlateRes& res) {
  if (IsConnectionLossCode(code)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Worked out ahead of ApplyWallet, as is the reward below, so whatever they read of the wallet
  // is its state before this reply.
  const std::shared_ptr<UserMoney> adjust = QmHomeLifeReports::AdjustOf(res.money.get());
  QmRequest::AddDisplayResultInfo(ResPutAwayPlate_FieldObject_UniqueKey, RewardOf(res));
  ApplyWallet(res.money);
  ReportParked<PutAwayEmptyPlateReq>(res, adjust.get(), &QmHomeLifeReports::TPStashWarehouse_RemoveEmptyPlate);
  ApplyStacks(res.stackItemInventory);
  RemoveFoods({ResPutAwayPlate_FieldObject_UniqueKey});
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestPlates::Res_PutAway_RemainedFood_Orvik(Ref_CmdResult code, PutAwayRemainedFoodRes& res) {
  // Stored ahead of every return, so the waiting routine sees failures as well as success.
  gLastRemainedFoodResult = code;
  // An eaten-up food passes through instead of going to the failure handling, because the routine
  // answers it with the empty-plate request.
  if (IsConnectionLossCode(code) || code == Ref_CmdResult::NO_REMAINED_FOOD_ON_PLATE) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  const std::shared_ptr<UserMoney> adjust = QmHomeLifeReports::AdjustOf(res.money.get());
  QmRequest::AddDisplayResultInfo(ResPutAwayPlate_FieldObject_UniqueKey, RewardOf(res));
  ApplyWallet(res.money);
  ReportParked<PutAwayRemainedFoodReq>(res, adjust.get(), &QmHomeLifeReports::TPStashWarehouse_PutAwayPlate);
  RemoveFoods({ResPutAwayPlate_FieldObject_UniqueKey});
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestPlates::OnResPutAwayEmptyPlateList_Orvik(Ref_CmdResult code, PutAwayEmptyPlateListRes& res) {
  if (IsConnectionLossCode(code)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Reported while the plates still stand in the home.
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find())
    QmHomeLifeReports::TPStashWarehouse_RemoveEmptyPlateList(*analytics, ResPutAwayEmptyPlateList_UniqueKey);
  RemoveFoods(ResPutAwayEmptyPlateList_UniqueKey);
  // The list's fly-outs count what the answer adds against the wallet as it stood.
  CDPlates::Get()->PlatesCleared(res, ResPutAwayEmptyPlate_UniqueKey);
  ApplyWallet(res.money);
  ApplyStacks(res.stackItemInventory);
  return eCommonResponse::PassThrough;
}

// ---- Food information ----

bool QmRequestPlates::Do_GetFoodInfoOne(int64_t fieldObject_UniqueKey) {
  return QmRequest::Request("QmRequest._GetFoodInfoOne", _GetFoodInfoOne(fieldObject_UniqueKey));
}

bool QmRequestPlates::Do_GetFoodInfos(int64_t fieldObject_UniqueKey, bool checkServerTimeGap,
                                      double backupPacketRecvTimeGap) {
  return QmRequest::Request("QmRequest._GetFoodInfos",
                            _GetFoodInfos(fieldObject_UniqueKey, checkServerTimeGap, backupPacketRecvTimeGap));
}

rt::Routine QmRequestPlates::_GetFoodInfoOne(int64_t fieldObject_UniqueKey) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_GetFoodInfos);
  auto req = std::make_shared<GetFoodInfoReq>();
  req->fieldObjectId = fieldObject_UniqueKey;
  rt::RoutineHandle sent = SendSocial<GetFoodInfoRes>(req, &Res_GetFoodInfoOne);
  co_await sent;
  // Looked up after the await, so the window shows what the reply left in the model. It opens
  // after a failed reply too, as long as the food still exists.
  CDHome* home = Home();
  if (std::shared_ptr<CDFieldObject> food = home ? home->GetFieldObjectByFieldObjectUniqueKey(fieldObject_UniqueKey) : nullptr)
    OpenFoodWindow(food);
}

rt::Routine QmRequestPlates::_GetFoodInfos(int64_t fieldObject_UniqueKey, bool checkServerTimeGap,
                                           double backupPacketRecvTimeGap) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_GetFoodInfos);
  // The clock check reads only a 200 of this request.
  auto answered = std::make_shared<bool>(false);
  // The flag is held by a shared_ptr in both the handler and the routine, so it stays valid
  // whichever of them ends first.
  QmOrvikEvent<GetFoodInfosRes, EventArgs> event = [answered](Ref_CmdResult code, GetFoodInfosRes& res, const EventArgs&,
                                                              const Res_OrvikSubInfo*) {
    *answered = code == Ref_CmdResult::SUCCESS;
    return Res_GetFoodInfos(code, res);
  };
  rt::RoutineHandle sent = SendSocial<GetFoodInfosRes, EventArgs>(std::make_shared<GetFoodInfosReq>(), std::move(event), EventArgs{});
  co_await sent;
  CDHome* home = Home();
  if (std::shared_ptr<CDFieldObject> food = home ? home->GetFieldObjectByFieldObjectUniqueKey(fieldObject_UniqueKey) : nullptr)
    OpenFoodWindow(food);
  hold.Release();
  // After a failed or lost request no fresh server time came with this reply, so the gap is not
  // judged.
  if (!checkServerTimeGap || !*answered) co_return;
  // How far the server clock moved against the device while the game was paused.
  const double gap = QmNetwork::PacketRecvTimeGap.TotalSeconds() - backupPacketRecvTimeGap;
  // Largest limit first, so one branch runs. With a backup of 5 s and a gap value of 700 s now,
  // the difference is 695: reported as over 600 and sent to ReLogin. A difference of 65 is only
  // reported; 60 or less, or a negative one, does nothing.
  if (gap > 3600) {
    QmUtil::Fabric_Exception("checkServerTimeGap over 3600");
    GameFlowSeam().Get().SetCurrentStatus(eQmGameStatus::ReLogin);
  } else if (gap > 600) {
    QmUtil::Fabric_Exception("checkServerTimeGap over 600");
    GameFlowSeam().Get().SetCurrentStatus(eQmGameStatus::ReLogin);
  } else if (gap > 60) {
    QmUtil::Fabric_Exception("checkServerTimeGap over 60");
  }
}

eCommonResponse QmRequestPlates::Res_GetFoodInfoOne(Ref_CmdResult code, GetFoodInfoRes& res) {
  if (IsConnectionLossCode(code)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDHome* home = Home();
  if (!home) return eCommonResponse::PassThrough;
  // A single food is redrawn even in edit mode; the full list passes false and leaves the placed
  // foods alone while editing.
  RedrawFoods(home->SetFoodInfo(RowsOf(res.foodInfos), false), true);
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestPlates::Res_GetFoodInfos(Ref_CmdResult code, GetFoodInfosRes& res) {
  if (IsConnectionLossCode(code)) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Tested apart from the home below so that each report names what was missing. Both cases pass
  // through, as the request itself succeeded.
  if (!ClientData::Current()) {
    QmUtil::Fabric_Exception("QmRequest.Res_GetFoodInfos [ QmGlobalUserMgr is null ]");
    return eCommonResponse::PassThrough;
  }
  CDHome* home = Home();
  if (!home) {
    QmUtil::Fabric_Exception("QmRequest.Res_GetFoodInfos [ QmGlobalUserMgr.MyData is null ]");
    return eCommonResponse::PassThrough;
  }
  RedrawFoods(home->SetFoodInfo(RowsOf(res.foodInfos), true), false);
  return eCommonResponse::PassThrough;
}
