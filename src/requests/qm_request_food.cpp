/*
 * Eats a food placed in a friend's home. Do_Eat_Food checks the visit, the lock and the balloon,
 * registers the food's key as busy and queues _Eat_Food, which sends the request, waits and plays
 * the meal. Res_EatFood_Orvik receives only a code and a reply, so the food it belongs to is kept
 * in the static ResEatFood fields, which must be set before the send. A successful reply leaves
 * its reward under the food's key, where the routine picks it up.
 */
#include "requests/qm_request_food.h"

#include <memory>

#include "assets/qm_reset_stage.h"
#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_food_password.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/items/item_data.h"
#include "integration/analytics/qm_home_life_reports.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/field_messages.h"
#include "network/messages/shared_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_request_visit.h"
#include "requests/qm_social_field.h"
#include "runtime/base/global_reset.h"

namespace {

// Stands in until a real scene side is installed. Its answers let a request through: the position
// counts as correct, and having no balloon panel skips the balloon check in Do_Eat_Food.
class NoFoodField final : public IQmFoodField {
 public:
  bool IsPositionCorrect(rt::Object*) const override { return true; }
  bool HasBalloonPanel() const override { return false; }
  bool HasBalloon(QmFoodBalloon, int64_t) const override { return false; }
  void CloseBalloon(QmFoodBalloon, int64_t) override {}
  void CloseBalloonAll(QmFoodBalloon) override {}
  void MoveAvatarToFood(rt::Object*) override {}
  void PlayMeal(rt::Object*, const QmDisplayResultInfo&) override {}
  void RedrawEmpty(int64_t) override {}
};

using Self = QmRequestFood;

std::shared_ptr<CDFieldObject> FieldObjectOf(rt::Object* placed) {
  return rt::IsAlive(placed) ? FieldWorldSeam().Get().PlacedFieldObject(placed) : nullptr;
}

// Acts on the food recorded in the static fields, not on one passed in, so it belongs in the reply
// handler.
void CloseBalloonAndKeypad() {
  FoodFieldSeam().Get().CloseBalloon(Self::ResEatFood_BalloonIconType, Self::ResEatFood_FieldObject_ClientKey);
  QmUiServices::CloseWindow(eQmWindowType::Food_Password_Keypad);
}

QmDisplayResultInfo RewardOf(const EatFoodRes& res) {
  QmDisplayResultInfo info;
  info.SetReward(res);
  return info;
}

}  // namespace

rt::Seam<IQmFoodField>& FoodFieldSeam() {
  // Built on the first call, so code that runs during static start-up can already use it.
  static rt::Seam<IQmFoodField> seam("IQmFoodField", "", [] {
    return std::shared_ptr<IQmFoodField>(std::make_shared<NoFoodField>());
  });
  return seam;
}
RT_SEAM_AT_START(FoodFieldSeam);

void QmRequestFood::Reset() {
  ResEatFood_FieldObject_UniqueKey = 0;
  ResEatFood_FieldObject_ClientKey = 0;
  ResEatFood_BalloonIconType = QmFoodBalloon::FRIENDFOOD;
}

bool QmRequestFood::Do_Eat_Food(rt::Object* placementObject, QmFoodBalloon iconType, bool ignorePassword,
                                std::optional<std::vector<int32_t>> foodPassword) {
  IQmFoodField& field = FoodFieldSeam().Get();
  if (QmRequest::User_Visit_Lock || !SocialFieldSeam().Get().IsFriendHome() || !field.IsPositionCorrect(placementObject))
    return false;
  std::shared_ptr<CDFieldObject> object = FieldObjectOf(placementObject);
  if (!object) return false;
  const int64_t key = object->FieldObject_UniqueKey;
  const CDVisitInfo* visit = CDVisitInfo::Get();
  // A key that is still registered means this food has been asked for already, which stops a
  // repeated call from sending a second request.
  if ((visit && !visit->IsCanEatFoodObject(key)) || QmRequest::IsHaveRequestUniqueKey(key)) return false;
  // A locked food is eaten only with typed digits, which the server checks.
  if (object->IsHavePassword && (ignorePassword || !foodPassword)) return false;
  QmRequest::AddRequestUniqueKey(key);
  // Food eaten without digits needs its balloon wherever a balloon panel exists. Typed digits skip
  // this check, and the balloon is then closed by the successful reply.
  if (!foodPassword && field.HasBalloonPanel()) {
    if (!field.HasBalloon(iconType, object->FieldObject_ClientKey)) {
      QmRequest::ClearRequestUniqueKey(key);  // refused: the food stays edible
      return false;
    }
    field.CloseBalloon(iconType, object->FieldObject_ClientKey);
  }
  // Set before queueing, because the reply handler uses it to close the right balloon.
  ResEatFood_BalloonIconType = iconType;
  // If the request is not queued no reply will come, so the key is released here or the food would
  // stay refused.
  if (!QmRequest::Request("QmRequest._Eat_Food", _Eat_Food(placementObject, ignorePassword, std::move(foodPassword)))) {
    QmRequest::ClearRequestUniqueKey(key);
    return false;
  }
  return true;
}

rt::Routine QmRequestFood::_Eat_Food(rt::Ref<rt::Object> placementObject, bool ignorePassword,
                                     std::optional<std::vector<int32_t>> foodPassword) {
  std::shared_ptr<CDFieldObject> object = FieldObjectOf(placementObject.Get());
  if (!object) co_return;
  // Counted until the meal has been started. No path between here and the decrement leaves the
  // routine early, and a return added there would leave the count too high.
  ++QmRequest::Heart_Or_Food_Req_Count;
  IQmFoodField& field = FoodFieldSeam().Get();
  field.MoveAvatarToFood(placementObject.Get());
  // A local copy, because the static key may belong to another food by the time the wait ends. The
  // reward is looked up with this one.
  const int64_t key = object->FieldObject_UniqueKey;
  {
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_Eat_Food);
    if (!foodPassword) {
      // The balloon kind comes from the item row, not from the caller's icon type. A missing row
      // counts as ordinary food.
      const auto* row = object->ItemData();
      field.CloseBalloon(row && row->CashFood() ? QmFoodBalloon::FRIENDCASHFOOD : QmFoodBalloon::FRIENDFOOD,
                         object->FieldObject_ClientKey);
    }
    // Must come before the send, since the reply handler learns the food only from these fields.
    ResEatFood_FieldObject_UniqueKey = key;
    ResEatFood_FieldObject_ClientKey = object->FieldObject_ClientKey;
    auto req = std::make_shared<EatFoodReq>();
    const CDVisitInfo* visit = CDVisitInfo::Get();
    req->ownerId = visit ? visit->UserID() : std::string();
    req->fieldObjectId = key;
    // A locked food never goes without its digits.
    req->ignorePassword = ignorePassword && !object->IsHavePassword;
    if (foodPassword) req->password = *foodPassword;
    foodPassword.reset();  // the digits are not kept past the send
    rt::RoutineHandle wait = SendSocial<EatFoodRes>(req, &Res_EatFood_Orvik);
    co_await wait;
    // Read after the answer, so the meal just eaten can be the one that reaches the limit: with a
    // limit of 5, a count of 5 closes every balloon of both kinds and a count of 4 closes none.
    if (visit && visit->EatFoodCount() >= QmServerConstants::Get()->DAILY_FOOD_BALLOON_MAX_PER_FRIEND()) {
      FoodFieldSeam().Get().CloseBalloonAll(QmFoodBalloon::FRIENDFOOD);
      FoodFieldSeam().Get().CloseBalloonAll(QmFoodBalloon::FRIENDCASHFOOD);
    }
  }
  // Only a successful reply stores a result under this key, so a refused meal finds none and plays
  // nothing. The placed object may also have gone during the wait.
  if (const QmDisplayResultInfo* shown = QmRequest::PlayDisplayResultIno(key); shown && placementObject)
    FoodFieldSeam().Get().PlayMeal(placementObject.Get(), *shown);
  --QmRequest::Heart_Or_Food_Req_Count;
  rt::NextFrame next;
  co_await next;
}

eCommonResponse QmRequestFood::Res_EatFood_Orvik(Ref_CmdResult cmdResult, EatFoodRes& res) {
  // A lost connection says nothing about the food, so its count, balloon and key are left as they
  // are.
  if (IsConnectionLossCode(cmdResult)) return eCommonResponse::PassThrough;
  switch (cmdResult) {
    case Ref_CmdResult::LEAVED_PLAYER:
      // The offer to go home appears only if the player is still in a friend's home when the
      // answer comes.
      if (SocialFieldSeam().Get().IsFriendHome())
        SocialBox(kBlocked_User_Visit_Failed, {}, [](QmMsgBox&, QmMsgBoxAnswer answer) {
          if (answer == QmMsgBoxAnswer::OkYes) QmRequestVisit::GoMyRoom();
        });
      return eCommonResponse::PassThrough;
    case Ref_CmdResult::MAX_COUNT_OVER:
      SocialBox(kNo_More_Eat_Food);
      CloseBalloonAndKeypad();
      return eCommonResponse::PassThrough;
    // These four codes share one outcome: the food is treated as used up, and setting its count to
    // 0 also redraws it as empty.
    case Ref_CmdResult::NOT_REMAINED_COUNT:
    case Ref_CmdResult::NOT_FOUND_FOOD:
    case Ref_CmdResult::ALREADY_EAT_FOOD:
    case Ref_CmdResult::NO_REMAINED_FOOD:
      SettingFoodRemainCount(ResEatFood_FieldObject_UniqueKey, 0);
      SocialBox(kFood_Eat_Failed);
      CloseBalloonAndKeypad();
      return eCommonResponse::PassThrough;
    case Ref_CmdResult::INVALID_FOOD_PASSWORD:
      return eCommonResponse::PassThrough;
    case Ref_CmdResult::UNCORRECT_FOOD_PASSWORD:
      SocialBox(kFoodPassword_Wrong);
      // Releases the food so that new digits can be tried. With the key still registered,
      // Do_Eat_Food would refuse the next attempt.
      QmRequest::ClearRequestUniqueKey(ResEatFood_FieldObject_UniqueKey);
      CDFoodPassword::Get()->ClearPassword();
      return eCommonResponse::PassThrough;
    case Ref_CmdResult::SUCCESS:
      break;
    default:
      return eCommonResponse::NextExecute;
  }
  CDUser* user = ClientData::MyUser();
  CDProfile* profile = user ? user->Profile.get() : nullptr;
  // Taken before SetByDB below replaces the wallet, and handed to the analytics report afterwards.
  const std::shared_ptr<UserMoney> adjust = QmHomeLifeReports::AdjustOf(res.money.get());
  // Stored under the food's key for _Eat_Food, which plays the meal once its wait ends.
  QmRequest::AddDisplayResultInfo(ResEatFood_FieldObject_UniqueKey, RewardOf(res));
  if (profile) {
    profile->SetTodayFoodCount(res.foodCountOnToday);
    if (res.money) profile->SetByDB(res.money.get());
  }
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find())
    QmHomeLifeReports::TPStashFriend_DoEatFood(*analytics, adjust.get(), res);
  if (user && user->Inventory && res.modifiedInventoryStackItems)
    user->Inventory->SetByModifiedInfo(res.modifiedInventoryStackItems.get());
  CDVisitInfo* visit = CDVisitInfo::Get();
  if (visit) visit->AddEatFoodObject(ResEatFood_FieldObject_UniqueKey);
  SettingFoodRemainCount(ResEatFood_FieldObject_UniqueKey, res.remainCount);
  if (visit)
    if (CDFriend* friends = CDFriend::Get()) friends->AddUserEatFood(visit->UserID());
  if (visit) visit->FoodEaten();
  // An open keypad means the food was eaten with digits. That path has not closed the balloon yet,
  // so it is closed here together with the keypad.
  if (QmUiServices::IsWindowShown(eQmWindowType::Food_Password_Keypad)) {
    FoodFieldSeam().Get().CloseBalloon(ResEatFood_BalloonIconType, ResEatFood_FieldObject_ClientKey);
    SocialBox(kFoodPassword_Correct);
    QmUiServices::CloseWindow(eQmWindowType::Food_Password_Keypad);
  }
  return eCommonResponse::PassThrough;
}

// Works on the visited friend's home, not the player's own. If the friend's data or the food is no
// longer there, nothing happens.
void QmRequestFood::SettingFoodRemainCount(int64_t fieldObjectUniqueKey, int32_t remainCount) {
  std::shared_ptr<ClientData> data = ClientData::Current();
  if (!data || !data->FriendData || !data->FriendData->Home) return;
  std::shared_ptr<CDFieldObject> object = data->FriendData->Home->GetFieldObjectByFieldObjectUniqueKey(fieldObjectUniqueKey);
  if (!object) return;
  object->RemainCount = remainCount;
  // A count of 1 is only stored, while 0 also redraws the food as empty.
  if (remainCount < 1) FoodFieldSeam().Get().RedrawEmpty(fieldObjectUniqueKey);
}

namespace {
void ResetFood() { QmRequestFood::Reset(); }
}  // namespace
// Clears the static food fields at the same reset stage as the other requests, so no key from an
// earlier session remains.
RT_GLOBAL_RESET(kQmResetStageRequests, "QmRequestFood", &ResetFood)
