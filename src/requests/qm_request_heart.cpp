/*
 * Collects a heart in a visited home: a tap is checked against the locks and pending keys shared
 * through QmRequest, then a routine sends the request and waits. The reply handler runs during
 * that wait, applies the reward to the user and files a display record under the object's key. The
 * routine then wakes, lets the lock go and, after a delay, looks up that record to play the
 * fly-outs. The handler must therefore file its record before the wait ends, and a refused heart
 * plays nothing because no record was filed.
 */
#include "requests/qm_request_heart.h"

#include <vector>

#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "network/qm_server_constants.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_request.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_request_visit.h"
#include "requests/qm_social_field.h"

namespace {

// HasBalloonPanel answers false, which makes Do_Visiting_Heart skip its balloon test, so a heart
// can still be collected when no overlay has taken the seam.
class NoHeartBalloons final : public IQmHeartBalloons {
 public:
  bool HasBalloonPanel() const override { return false; }
  bool HasFriendHeartBalloon(int64_t) const override { return false; }
  void CloseFriendHeartBalloon(int64_t) override {}
  void CloseAllFriendHeartBalloons() override {}
  void PlayDisplayResult(rt::Object*, const QmDisplayResultInfo&) override {}
};

constexpr const char* kChar_Farming_Select = "Char_Farming_Select";

// The engine object can be destroyed while its pointer is still held, so it is tested before the
// field world is asked. Callers read null as "nothing to collect".
std::shared_ptr<CDFieldObject> FieldObjectOf(rt::Object* placed) {
  return rt::IsAlive(placed) ? FieldWorldSeam().Get().PlacedFieldObject(placed) : nullptr;
}

QmDisplayResultInfo RewardOf(const HarvestHeartRes& res) {
  QmDisplayResultInfo info;
  info.SetReward(res);
  return info;
}

}  // namespace

rt::Seam<IQmHeartBalloons>& HeartBalloonsSeam() {
  static rt::Seam<IQmHeartBalloons> seam("IQmHeartBalloons", "", [] {
    return std::shared_ptr<IQmHeartBalloons>(std::make_shared<NoHeartBalloons>());
  });
  return seam;
}
RT_SEAM_AT_START(HeartBalloonsSeam);

// There is no fallback here, so the function may be empty. Callers test it before calling, since
// calling an empty std::function throws.
rt::Seam<QmFriendRoomTopHearts>& FriendRoomTopHeartsSeam() {
  static rt::Seam<QmFriendRoomTopHearts> seam("QmFriendRoomTopHearts", "");
  return seam;
}
RT_SEAM_AT_START(FriendRoomTopHeartsSeam);

bool QmRequestHeart::Do_Visiting_Heart(rt::Object* placementObject) {
  // Harvest_Heart_Lock stays up from the start of a heart routine until its reply, which keeps
  // hearts to one at a time.
  if (QmRequest::User_Visit_Lock || QmRequest::Harvest_Heart_Lock) return false;
  std::shared_ptr<CDFieldObject> object = FieldObjectOf(placementObject);
  if (!object) return false;
  const int64_t key = object->FieldObject_UniqueKey;
  const CDVisitInfo* visit = CDVisitInfo::Get();
  // Without visit info the per-visit test is skipped, but an object whose key is already pending
  // is still turned away.
  if ((visit && !visit->IsAcquireObject(key)) || QmRequest::IsHaveRequestUniqueKey(key)) return false;
  IQmHeartBalloons& balloons = HeartBalloonsSeam().Get();
  if (balloons.HasBalloonPanel()) {
    // Balloons go by the client key, while requests and the visit's record go by the unique key;
    // the two must not be swapped.
    if (!balloons.HasFriendHeartBalloon(object->FieldObject_ClientKey)) return false;
    balloons.CloseFriendHeartBalloon(object->FieldObject_ClientKey);
  }
  // The key goes in before the routine starts, because the routine sends its request at once.
  QmRequest::AddRequestUniqueKey(key);
  std::shared_ptr<CDFarm> farm = object->CurrentFarm();
  QmRequest::DirectHost()->StartRoutine(_HeartAcquire_One(placementObject, farm, key, 0));
  return true;
}

rt::Routine QmRequestHeart::_HeartAcquire_One(rt::Ref<rt::Object> placementObject, std::shared_ptr<CDFarm> cdFarm,
                                              int64_t fieldObjectUniqueKey, int64_t) {
  std::shared_ptr<CDFieldObject> object = FieldObjectOf(placementObject.Get());
  // Leaves before the lock and the counter are touched, so this exit has nothing to undo.
  if (!object) co_return;
  QmRequest::Harvest_Heart_Lock = true;
  // Lowered again only after the fly-outs, so the count covers the display delay as well as the
  // request.
  ++QmRequest::Heart_Or_Food_Req_Count;
  if (cdFarm) cdFarm->SetCurrentStatus(CDFarm::eStatus::HarvestByClientStart);
  {
    // The hold lives to the end of this block, so the packet wait does not extend over the display
    // delay.
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_HeartAcquire_One);
    IQmHeartBalloons& balloons = HeartBalloonsSeam().Get();
    const CDVisitInfo* visit = CDVisitInfo::Get();
    const int32_t taken = visit ? visit->GetAcquireObjectCount() : 0;
    // The friend's last heart of the day closes every heart balloon of the home.
    if (taken + 1 < QmServerConstants::Get()->DAILY_HEART_BALLOON_MAX_PER_FRIEND())
      balloons.CloseFriendHeartBalloon(object->FieldObject_ClientKey);
    else
      balloons.CloseAllFriendHeartBalloons();
    auto req = std::make_shared<HarvestHeartReq>();
    req->ownerId = visit ? visit->UserID() : std::string();
    req->fieldObjectId = fieldObjectUniqueKey;
    rt::RoutineHandle wait = SendSocial<HarvestHeartRes>(req, &Res_Friend_HeartAcquire_Orvik);
    co_await wait;
  }
  // Released whatever the reply was, or the next tap would be refused by Do_Visiting_Heart.
  QmRequest::Harvest_Heart_Lock = false;
  // The object may have gone during the wait, so the reference is tested here and again after the
  // delay.
  if (placementObject) FieldWorldSeam().Get().SetAniState(placementObject.Get(), kChar_Farming_Select);
  rt::WaitForSeconds delay{kDisplayDelaySeconds};
  co_await delay;
  if (const QmDisplayResultInfo* shown = QmRequest::PlayDisplayResultIno(fieldObjectUniqueKey);
      shown && placementObject)
    HeartBalloonsSeam().Get().PlayDisplayResult(placementObject.Get(), *shown);
  --QmRequest::Heart_Or_Food_Req_Count;
  rt::NextFrame next;
  co_await next;
}

eCommonResponse QmRequestHeart::Res_Friend_HeartAcquire_Orvik(Ref_CmdResult cmdResult, HarvestHeartRes& res) {
  if (IsConnectionLossCode(cmdResult)) return eCommonResponse::PassThrough;
  if (cmdResult == Ref_CmdResult::LEAVED_PLAYER) {
    if (SocialFieldSeam().Get().IsFriendHome())
      SocialBox(kBlocked_User_Visit_Failed, {}, [](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (answer == QmMsgBoxAnswer::OkYes) QmRequestVisit::GoMyRoom();
      });
    return eCommonResponse::PassThrough;
  }
  if (cmdResult == Ref_CmdResult::MAX_COUNT_OVER || cmdResult == Ref_CmdResult::FRIEND_NO_MORE_HEART) {
    SocialBox(kNo_More_Get_Heart);
    return eCommonResponse::PassThrough;
  }
  // Codes not dealt with above go on to the default result handling; PassThrough ends the handling
  // here.
  if (cmdResult != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Without the heart record the reply names no object: nothing is taken.
  if (!res.harvestHeartInfo) return eCommonResponse::PassThrough;
  const int64_t objectKey = res.harvestHeartInfo->friendFieldObjectId;
  QmRequest::AddDisplayResultInfo(objectKey, RewardOf(res));
  CDUser* user = ClientData::MyUser();
  CDProfile* profile = user ? user->Profile.get() : nullptr;
  if (profile) {
    profile->SetTodayHeartCount(res.heartCountOnToday);
    if (res.heartCountOnToday >= QmServerConstants::Get()->DAILY_HEART_BALLOON_MAX_TOTAL())
      HeartBalloonsSeam().Get().CloseAllFriendHeartBalloons();
    if (res.money) profile->SetByDB(res.money.get());
  }
  if (user && user->Inventory && res.stackItemInventory) user->Inventory->SetByModifiedInfo(res.stackItemInventory.get());
  CDVisitInfo* visit = CDVisitInfo::Get();
  // Reached only on success, so a refused heart is not added to the visit's acquired objects.
  if (visit) visit->AddAcquireObject(objectKey);
  if (SocialFieldSeam().Get().CurFieldType() == FieldType::FriendHome) {
    if (const QmFriendRoomTopHearts& topBar = FriendRoomTopHeartsSeam().Get(); topBar)
      topBar(*res.harvestHeartInfo, res.heartCountOnToday);
    // IsHeartMax is asked after SetTodayHeartCount above, so it answers for the count that
    // includes this heart.
    if (profile && profile->IsHeartMax() && visit) visit->SetIsShowHeartCount(false);
  }
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) {
    const UserHarvestFriendHeart& heart = *res.harvestHeartInfo;
    analytics->TPStashFriend_DoVisitingHeart(heart.friendId.value_or(""), heart.itemIdList.value_or(std::vector<int32_t>{}),
                                             heart.itemCountList.value_or(std::vector<int32_t>{}), heart.heartCnt);
  }
  return eCommonResponse::PassThrough;
}
