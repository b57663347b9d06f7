/*
 * Stores and removes food passwords on the server and applies the answers to the home. Both edits
 * take one path: a message is built, sent under a packet wait, and its reply ends in a shared step
 * that refills the changed foods, redraws them, sets the item info flags and shows a notice. No
 * food changes before a successful reply. Two seams link that step to the shown field and the item
 * info window. The home contexts' requests at the end only queue work, here or in the room and
 * food requests.
 */
#include "requests/qm_request_food_password.h"

#include <string>
#include <utility>

#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/itemslot/cd_item_info.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "requests/qm_request.h"
#include "requests/qm_request_food.h"
#include "requests/qm_request_room.h"
#include "requests/qm_request_social_frame.h"

namespace {

// Null object behind the seam: a lock change can call the field without testing whether one is
// there.
class NoFoodLockField final : public IQmFoodLockField {
 public:
  void ApplyContextData(int64_t, const std::shared_ptr<CDFieldObject>&) override {}
};

using Self = QmRequestFoodPassword;
using FoodRecords = proto::Map<int64_t, proto::Obj<UserFieldObject>>;

// The parameters are taken by value because they live in the coroutine's frame, while the caller's
// locals may be gone when the reply arrives. The hold is a local of that frame too, so the packet
// wait lasts until the co_await has resumed.
template <class TRes>
rt::Routine Send(eQmLock key, std::shared_ptr<Req_Orvik> message, eCommonResponse (*handler)(Ref_CmdResult, TRes&)) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(key);
  rt::RoutineHandle sent = SendSocial<TRes>(std::move(message), handler);
  co_await sent;
}

// The server's records of the changed foods; a key no longer in the home is skipped.
eCommonResponse ApplyLockChange(Ref_CmdResult cmdResult, const FoodRecords& records, bool locked,
                                Quenmar::GameData::Ref_MessageBox notice) {
  // Leaving first means a refusal shows no notice here either.
  if (cmdResult != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Without a user or a home only the refill is skipped. The flags and the notice still follow,
  // since the server has accepted the change.
  CDUser* user = ClientData::MyUser();
  CDHome* home = user ? user->Home.get() : nullptr;
  // Governs only the redraw; the food objects are refilled even when no object manager exists.
  const bool redraw = FieldWorldSeam().Get().HasObjectManager();
  if (home && records)
    for (const auto& [key, record] : *records) {
      if (!record) continue;
      std::shared_ptr<CDFieldObject> object = home->GetFieldObjectByFieldObjectUniqueKey(key);
      if (!object) continue;
      // The refill comes before the redraw, which draws from this same object and would otherwise
      // show the old lock state.
      object->SetByDB(*record, false, 0);
      if (redraw) FoodLockFieldSeam().Get().ApplyContextData(key, object);
    }
  // The function itself is tested before it is called, because calling an empty std::function
  // throws. An empty one counts as not shown.
  if (const QmItemInfoShown& shown = ItemInfoShownSeam().Get(); shown && shown())
    if (CDItemInfo* info = CDItemInfo::Get()) {
      // The two flags are kept opposite: a stored password gives lock true and unlock false, a
      // release the reverse.
      info->SetIsLockFood(locked);
      info->SetIsUnlockFood(!locked);
    }
  QmUiServices::Notice(Quenmar::GameData::QmString::Get(notice).value_or(""));
  return eCommonResponse::PassThrough;
}

}  // namespace

rt::Seam<IQmFoodLockField>& FoodLockFieldSeam() {
  // A function-local static is built on the first call, so the seam is usable whatever the order
  // of static initialisation.
  static rt::Seam<IQmFoodLockField> seam("IQmFoodLockField", "", [] {
    return std::shared_ptr<IQmFoodLockField>(std::make_shared<NoFoodLockField>());
  });
  return seam;
}
RT_SEAM_AT_START(FoodLockFieldSeam);

rt::Seam<QmItemInfoShown>& ItemInfoShownSeam() {
  // No fallback is given here, unlike the field seam, hence the test for an empty function where
  // it is read.
  static rt::Seam<QmItemInfoShown> seam("ItemInfoShownSeam", "windows");
  return seam;
}
RT_SEAM_AT_START(ItemInfoShownSeam);

rt::Routine QmRequestFoodPassword::SetFoodPassword(std::vector<std::shared_ptr<SetPasswordFoodObject>> foodObjects) {
  auto req = std::make_shared<SetFoodPasswordReq>();
  // The list is optional in the message and must exist before push_back. Null entries are dropped,
  // so an input of nulls alone sends a present but empty list.
  req->foodObjects.emplace();
  for (auto& food : foodObjects)
    if (food) req->foodObjects->push_back(std::move(food));
  return Send<SetFoodPasswordRes>(eQmLock::_SetFoodPassword, req, &OnResSetFoodPassword_Orvik);
}

rt::Routine QmRequestFoodPassword::ReleaseFoodPassword(std::vector<int64_t> fieldObjectIds) {
  auto req = std::make_shared<ReleaseFoodPasswordReq>();
  req->fieldObjectIds = std::move(fieldObjectIds);
  return Send<ReleaseFoodPasswordRes>(eQmLock::_ReleaseFoodPassword, req, &OnResReleaseFoodPassword_Orvik);
}

bool QmRequestFoodPassword::QueueSetFoodPassword(std::vector<std::shared_ptr<SetPasswordFoodObject>> foodObjects) {
  return QmRequest::Request("QmRequest.SetFoodPassword", SetFoodPassword(std::move(foodObjects)));
}

bool QmRequestFoodPassword::QueueReleaseFoodPassword(std::vector<int64_t> fieldObjectIds) {
  return QmRequest::Request("QmRequest.ReleaseFoodPassword", ReleaseFoodPassword(std::move(fieldObjectIds)));
}

eCommonResponse QmRequestFoodPassword::OnResSetFoodPassword_Orvik(Ref_CmdResult cmdResult, SetFoodPasswordRes& res) {
  return ApplyLockChange(cmdResult, res.fieldObjects, true, Quenmar::GameData::Ref_MessageBox::FoodPassword_Confirm);
}

eCommonResponse QmRequestFoodPassword::OnResReleaseFoodPassword_Orvik(Ref_CmdResult cmdResult,
                                                                      ReleaseFoodPasswordRes& res) {
  return ApplyLockChange(cmdResult, res.fieldObjects, false, Quenmar::GameData::Ref_MessageBox::FoodPassword_Clear);
}

void QmHomeLifeRequests::RequestRoomLeave(int64_t clientKey) {
  QmRequest::Request("QmRequest._Room_Leave", QmRequestRoom::_Room_Leave(clientKey));
}

void QmHomeLifeRequests::RequestRoomSwap(std::shared_ptr<CDRoomInfo> room) {
  QmRequest::Request("QmRequest._Room_Swap", QmRequestRoom::_Room_Swap(std::move(room)));
}

void QmHomeLifeRequests::SetFoodPassword(std::vector<std::shared_ptr<SetPasswordFoodObject>> foods) {
  QmRequestFoodPassword::QueueSetFoodPassword(std::move(foods));
}

void QmHomeLifeRequests::ReleaseFoodPassword(std::vector<int64_t> uniqueKeys) {
  QmRequestFoodPassword::QueueReleaseFoodPassword(std::move(uniqueKeys));
}

// Only 8 gives FRIENDCASHFOOD. Every other number, 4 or an unknown one, gives FRIENDFOOD, so no
// unchecked integer becomes a balloon kind. The symbols arrive as a filled optional even when the
// vector is empty.
void QmHomeLifeRequests::EatFriendFood(rt::Ref<rt::Object> placed, int32_t balloonIconType,
                                       std::vector<int32_t> symbols) {
  const QmFoodBalloon kind = balloonIconType == static_cast<int32_t>(QmFoodBalloon::FRIENDCASHFOOD)
                                 ? QmFoodBalloon::FRIENDCASHFOOD
                                 : QmFoodBalloon::FRIENDFOOD;
  // The symbols go to the server, which decides; the password is never skipped here.
  QmRequestFood::Do_Eat_Food(placed.Get(), kind, false, std::move(symbols));
}
