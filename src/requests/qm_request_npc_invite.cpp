/*
 * Invites an NPC to eat a placed food, buys off the wait between invitations, and applies both
 * replies to the home, inventory, wallet and affinity contexts. The invitation leaves the food's
 * two keys in QmRequestFood's statics before sending, because the reply handler finds the food
 * through them. That handler updates all contexts first and only then spawns the NPC, whose
 * callback plays the reward stored under the same key.
 */
#include "requests/qm_request_npc_invite.h"

#include <utility>

#include "context/affinity/cd_gf_info.h"
#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/home/cd_invite_npc.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/world/npc_invite_script_table.h"
#include "integration/analytics/qm_home_life_reports.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "network/qm_time_system.h"
#include "requests/qm_request.h"
#include "requests/qm_request_food.h"
#include "requests/qm_request_plates.h"
#include "requests/qm_request_social_frame.h"

namespace {

// Used by the seam when nothing else is installed. Spawn returns false and never runs its
// callback, so the stored reward is not played, while the contexts are still updated.
class NoInvitedNpc final : public IQmInvitedNpc {
 public:
  bool Spawn(int32_t, const std::string&, const std::string&, int64_t, std::function<void(rt::Object*)>) override {
    return false;
  }
  void PlayResultAt(rt::Object*, const QmDisplayResultInfo&) override {}
};

CDUser* User() { return ClientData::MyUser(); }

// Looks up the food by the shared key of the last request, not by a parameter. Null without a user
// or a home, so callers must check.
std::shared_ptr<CDFieldObject> InvitedFood() {
  CDUser* user = User();
  return user && user->Home ? user->Home->GetFieldObjectByFieldObjectUniqueKey(QmRequestFood::ResEatFood_FieldObject_UniqueKey)
                            : nullptr;
}

// The food redrawn and, outside a friend's home, the field's balloons rebuilt.
void RedrawFood(const std::shared_ptr<CDFieldObject>& food) {
  // Without an object manager neither the food nor the balloons are touched. A null food skips
  // only its own redraw.
  IQmPlateField& plates = PlateFieldSeam().Get();
  if (!plates.HasObjectManager()) return;
  if (food) plates.RedrawFromContext(food);
  if (!FieldWorldSeam().Get().IsFriendHome()) plates.RebuildFieldBalloons();
}

QmDisplayResultInfo RewardOf(const InviteNpcFoodRes& res) {
  QmDisplayResultInfo info;
  info.SetReward(res);
  return info;
}

}  // namespace

rt::Seam<IQmInvitedNpc>& InvitedNpcSeam() {
  static rt::Seam<IQmInvitedNpc> seam("IQmInvitedNpc", "", [] {
    return std::shared_ptr<IQmInvitedNpc>(std::make_shared<NoInvitedNpc>());
  });
  return seam;
}
RT_SEAM_AT_START(InvitedNpcSeam);

rt::Routine QmRequestNpcInvite::_InviteNpcFood(int32_t npcId, std::shared_ptr<CDFieldObject> fieldObject) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_InviteNPCFood);
  // Ends before the shared keys are written, so a call without a food leaves the earlier ones in
  // place.
  if (!fieldObject) co_return;
  auto req = std::make_shared<InviteNpcFoodReq>();
  req->npcId = npcId;
  req->fieldObjectId = fieldObject->FieldObject_UniqueKey;
  // Both keys must be set before the send and stand until the reply: the unique key finds the food
  // and its reward, the client key tells Spawn which object to use.
  QmRequestFood::ResEatFood_FieldObject_UniqueKey = fieldObject->FieldObject_UniqueKey;
  QmRequestFood::ResEatFood_FieldObject_ClientKey = fieldObject->FieldObject_ClientKey;
  rt::RoutineHandle sent = SendSocial<InviteNpcFoodRes>(req, &OnResInviteNPCFood_Orvik);
  co_await sent;
}

rt::Routine QmRequestNpcInvite::_BuyInviteNpcFoodCoolTime() {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_BuyInviteNPCFood);
  auto req = std::make_shared<BuyInviteNpcFoodCoolTimeReq>();
  req->clientCurrentTime = QmUtil::DateTimeToUnixTimeStamp(QmTimeSystem::UtcNow());
  rt::RoutineHandle sent = SendSocial<BuyInviteNpcFoodCoolTimeRes>(req, &OnResBuyInviteNpcFoodCoolTime_Orvik);
  co_await sent;
}

eCommonResponse QmRequestNpcInvite::OnResInviteNPCFood_Orvik(Ref_CmdResult code, InviteNpcFoodRes& res) {
  // Both codes mean there is nothing left to eat. The player is told, and the local count is set
  // to 0 before the redraw, which draws from the context.
  if (code == Ref_CmdResult::NOT_REMAINED_COUNT || code == Ref_CmdResult::NO_REMAINED_FOOD) {
    SocialBox(kInviteNpcFood_Invite_Failed);
    std::shared_ptr<CDFieldObject> food = InvitedFood();
    if (food) food->RemainCount = 0;
    RedrawFood(food);
    return eCommonResponse::PassThrough;
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Runs while the inventory and wallet still hold their values from before this reply.
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) QmHomeLifeReports::TPStashWarehouse_InviteNPCFood(*analytics, res);
  // 0 means no NPC to show, and it stays 0 when the reply carries no invitation record.
  int32_t shownNpc = 0;
  if (res.userInviteNpcFood) {
    if (CDInviteNPC* invite = CDInviteNPC::Get()) invite->InitTimer(res.userInviteNpcFood->releaseCoolTime);
    shownNpc = res.userInviteNpcFood->npcId;
  }
  CDUser* user = User();
  if (res.modifiedInventoryStackItems) {
    // Stored under the food's unique key, the one the NPC's callback asks for later. A reply
    // without stack items stores nothing here.
    QmRequest::AddDisplayResultInfo(QmRequestFood::ResEatFood_FieldObject_UniqueKey, RewardOf(res));
    if (user && user->Inventory) user->Inventory->SetByModifiedInfo(res.modifiedInventoryStackItems.get());
  }
  // The wallet the fly-outs show is the one the player keeps.
  if (user && user->Profile && res.money) user->Profile->SetByDB(res.money.get());
  // Must come before the script lookup below, which reads the affinity level. If the visit raises
  // it from 2 to 3, the NPC speaks the line for level 3.
  if (res.modifiedNpcGfInfos && user && user->GFInfo) user->GFInfo->SetByOrvik(res.modifiedNpcGfInfos);
  std::shared_ptr<CDFieldObject> food = InvitedFood();
  if (food) {
    // With a new eaten piece the eater is recorded along with the count, an absent id becoming
    // empty text; otherwise only the count changes.
    if (res.newAtePiece)
      food->SetFoodInfo(res.newAtePiece->eaterId.value_or(""), "", "", res.remainCount);
    else
      food->RemainCount = res.remainCount;
  }
  RedrawFood(food);
  // Everything the reply brought is applied by now, so the early returns from here on drop only
  // the NPC's appearance.
  if (shownNpc == 0 || !user || !user->GFInfo) return eCommonResponse::PassThrough;
  CDInviteNPC* invite = CDInviteNPC::Get();
  const auto* script = invite ? invite->GetNpcInviteScripte(shownNpc, user->GFInfo->GetGFLevelByNPCId(shownNpc)) : nullptr;
  if (!script) return eCommonResponse::PassThrough;  // no line for this level: nobody shows, nothing flies out
  IQmInvitedNpc& npc = InvitedNpcSeam().Get();
  // The callback captures nothing, so it keeps neither the reply nor the food alive; it fetches
  // the stored reward by key and plays nothing if none is found.
  npc.Spawn(shownNpc, std::string(script->AnimName()), Quenmar::GameData::QmString::GetWithFormat(std::string(script->NpcScript())),
            QmRequestFood::ResEatFood_FieldObject_ClientKey, [](rt::Object* at) {
              // The key as it stands when the NPC leaves.
              if (const QmDisplayResultInfo* shown =
                      QmRequest::PlayDisplayResultIno(QmRequestFood::ResEatFood_FieldObject_UniqueKey))
                InvitedNpcSeam().Get().PlayResultAt(at, *shown);
            });
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestNpcInvite::OnResBuyInviteNpcFoodCoolTime_Orvik(Ref_CmdResult code,
                                                                      BuyInviteNpcFoodCoolTimeRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Worked out while the profile still holds the old wallet; the next line overwrites it, and the
  // report then gets this value ready made.
  const std::shared_ptr<UserMoney> adjust = QmHomeLifeReports::AdjustOf(res.money.get());
  if (CDUser* user = User(); user && user->Profile && res.money) user->Profile->SetByDB(res.money.get());
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find())
    QmHomeLifeReports::TPStashWarehouse_ClearFoodCooltime(*analytics, res, adjust.get());
  // Passes null when the reply has no invitation record. Otherwise the pointer leads into the
  // reply and is good only as long as the reply lives.
  if (CDInviteNPC* invite = CDInviteNPC::Get())
    invite->SetByCoolTimeReset(res.userInviteNpcFood ? &*res.userInviteNpcFood : nullptr);
  return eCommonResponse::PassThrough;
}
