/*
 * Sends pet feedings and default care actions to the server and folds the replies into the pet
 * house, the inventory and CDPetCare. Each routine fills a request and hands it to the send helper
 * together with the handler for its reply. The two food requests are also parked in the analytics
 * store before the send, and their handlers take them out to report request and reply together. A
 * level-up is found by reading a pet's level before and after ChangePet, so that order must hold.
 * On any code but SUCCESS a handler returns NextExecute before it touches any state.
 */
#include "requests/qm_request_pet_feeding.h"

#include <optional>
#include <string>
#include <utility>

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_house.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_message_box.h"
#include "integration/analytics/qm_home_life_reports.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/home_records.h"
#include "network/messages/pet_messages.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request.h"
#include "requests/qm_request_social_frame.h"

namespace {

// Default of the seam: Exists() answers false and the handlers ask it first, so with this one they
// start no animation.
class NoPetFollower final : public IQmPetFollower {
 public:
  bool Exists() const override { return false; }
  void PlayAnimation(int32_t) override {}
  void LevelUpAnimation() override {}
};


CDPetHouse* PetHouse() {
  CDUser* user = ClientData::MyUser();
  return user ? user->PetHouse.get() : nullptr;
}

// A missing pet counts as level 0, so one that first appears with the reply at level 3 reads as a
// rise from 0 to 3.
int32_t LevelOf(const std::shared_ptr<CDPet>& pet) { return pet ? pet->PetLv() : 0; }

// Top level with an evolution still ahead; a fully evolved pet at its top level does not count.
bool IsCapped(const std::shared_ptr<CDPet>& pet) { return pet && pet->IsMaxLv() && !pet->IsMaxEvolution(); }

std::string ItemName(int32_t itemId) {
  const auto* row = itemId >= 1 ? Quenmar::GameData::DBC_ItemData::GetData(itemId, false) : nullptr;
  return row ? std::string(row->Name()) : std::string();
}

template <class TReq>
void Park(const TReq& req) {
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) analytics->AddZozazDictionary(req);
}

// The parked request leaves the store with its reply, and the feeding is reported.
template <class TReq, class TRes>
void UnparkAndReport(const TRes& res, void (*report)(ZozazPlayManager&, const TReq&, const TRes&)) {
  // The request is looked up by its type alone; when none is parked, nothing is reported.
  ZozazPlayManager* analytics = ZozazPlayManager::Find();
  if (!analytics) return;
  if (std::optional<TReq> req = analytics->GetZozazDictionary<TReq>(true)) report(*analytics, *req, res);
}

}  // namespace

rt::Seam<IQmPetFollower>& PetFollowerSeam() {
  static rt::Seam<IQmPetFollower> seam("IQmPetFollower", "field AI", [] {
    return std::shared_ptr<IQmPetFollower>(std::make_shared<NoPetFollower>());
  });
  return seam;
}
RT_SEAM_AT_START(PetFollowerSeam);

bool QmRequestPetFeeding::Do_GiveFoods(std::vector<std::shared_ptr<CDPet>> cdPetList, int32_t foodItemId,
                                       int32_t itemCount) {
  // One item per list entry is needed: 3 pets with 2 items are refused, 3 with 3 pass. The cast
  // keeps the comparison signed, as a negative count turned unsigned would be huge and pass.
  if (itemCount < static_cast<int32_t>(cdPetList.size())) {
    QmUiServices::Notice(
        Quenmar::GameData::QmString::Get(Quenmar::GameData::Ref_MessageBox::Request_Failed_Not_Enough).value_or(""));
    return false;
  }
  // _GiveFoods is a plain function that returns the helper's routine, so the request is filled and
  // parked during this call, before the queue gives its answer.
  return QmRequest::Request("QmRequest._GiveFoods", _GiveFoods(std::move(cdPetList), foodItemId, itemCount));
}

rt::Routine QmRequestPetFeeding::_DoDefaultAction(int64_t petUid, int32_t foodPresetId) {
  auto req = std::make_shared<DoDefaultActionReq>();
  req->petUid = petUid;
  req->foodPresetId = foodPresetId;
  return SendSocialAfter<DoDefaultActionRes>(kSendDelaySeconds, req, &OnResDoDefaultAction_Orvik);
}

rt::Routine QmRequestPetFeeding::_GiveFood(int64_t petUid, int32_t foodItemId, int32_t itemCount) {
  auto req = std::make_shared<GiveFoodReq>();
  req->petUid = petUid;
  req->foodItemId = foodItemId;
  req->foodItemCliCnt = itemCount;
  Park(*req);
  return SendSocialAfter<GiveFoodRes>(kSendDelaySeconds, req, &OnResGiveFood_Orvik);
}

rt::Routine QmRequestPetFeeding::_GiveFoods(std::vector<std::shared_ptr<CDPet>> cdPetList, int32_t foodItemId,
                                            int32_t itemCount) {
  auto req = std::make_shared<GiveFoodsReq>();
  // The list has to exist before ids are pushed into it. Null pets are skipped below, so it can be
  // shorter than cdPetList while itemCount stays as given.
  req->petUids.emplace();
  for (const auto& pet : cdPetList)
    if (pet) req->petUids->push_back(pet->PetUid);
  req->foodItemId = foodItemId;
  req->foodItemCliCnt = itemCount;
  Park(*req);
  return SendSocialAfter<GiveFoodsRes>(kSendDelaySeconds, req, &OnResGiveFoods_Orvik);
}

eCommonResponse QmRequestPetFeeding::OnResDoDefaultAction_Orvik(Ref_CmdResult cmdResult, DoDefaultActionRes& res) {
  if (cmdResult != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (CDPetHouse* house = PetHouse(); house && res.changedUserPetInfo) house->ChangePet(res.changedUserPetInfo.get());
  CDPetCare::Get()->DefaultActionDone();
  if (IQmPetFollower& follower = PetFollowerSeam().Get(); follower.Exists()) follower.PlayAnimation(kPet_love01);
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestPetFeeding::OnResGiveFood_Orvik(Ref_CmdResult cmdResult, GiveFoodRes& res) {
  if (cmdResult != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = ClientData::MyUser();
  CDPetHouse* house = PetHouse();
  const int64_t uid = res.changedUserPetInfo ? res.changedUserPetInfo->petUid : 0;
  std::shared_ptr<CDPet> equipped = house ? house->GetEquipPet() : nullptr;
  std::shared_ptr<CDPet> fed = house && res.changedUserPetInfo ? house->GetPet(uid) : nullptr;
  const int32_t before = LevelOf(fed);
  // Runs before the pet and the inventory are changed, so whatever the report reads from them is
  // the state before the feeding.
  UnparkAndReport<GiveFoodReq>(res, &QmHomeLifeReports::TPStashPet_GiveFood);
  if (house && res.changedUserPetInfo) house->ChangePet(res.changedUserPetInfo.get());
  if (user && user->Inventory && res.stackItemInventory) user->Inventory->SetByModifiedInfo(res.stackItemInventory.get());
  if (user) user->LateUpdateInfo();
  // Asked again after ChangePet, so the level comes from what the house holds now and not from the
  // earlier pointer.
  fed = house && res.changedUserPetInfo ? house->GetPet(uid) : nullptr;
  const int32_t after = LevelOf(fed);
  IQmPetFollower& follower = PetFollowerSeam().Get();
  const bool followerFed = fed && equipped && equipped->PetUid == fed->PetUid && follower.Exists();
  // From 4 to 5 the follower plays its level-up; from 4 to 4 it plays the happy animation. The
  // capped box does not depend on the fed pet being the follower.
  if (after > before) {
    if (followerFed) follower.LevelUpAnimation();
    if (IsCapped(fed)) SocialBox(kPet_Levelup_Max);
  } else if (followerFed) {
    follower.PlayAnimation(kPet_happy01);
  }
  if (fed) {
    CDPetCare* care = CDPetCare::Get();
    care->PetChanged(fed);
    care->CareListChanged(fed);
  }
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestPetFeeding::OnResGiveFoods_Orvik(Ref_CmdResult cmdResult, GiveFoodsRes& res) {
  if (cmdResult != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = ClientData::MyUser();
  CDPetHouse* house = PetHouse();
  CDPetCare::Get()->FeedingSelectionEnded();
  if (user && user->Inventory && res.stackItemInventory) user->Inventory->SetByModifiedInfo(res.stackItemInventory.get());
  UnparkAndReport<GiveFoodsReq>(res, &QmHomeLifeReports::TPStashPet_GiveFoods);
  size_t records = 0;
  // Counts the pets this feeding brought to their cap, while records counts every non-null record,
  // unknown pets included.
  size_t capped = 0;
  if (res.changedUserPetInfo)
    for (const auto& record : *res.changedUserPetInfo) {
      if (!record) continue;
      ++records;
      std::shared_ptr<CDPet> pet = house ? house->GetPet(record->petUid) : nullptr;
      const int32_t before = LevelOf(pet);
      if (house) house->ChangePet(record.get());
      if (user) user->LateUpdateInfo();
      if (!pet) continue;  // a pet this client does not know changes nothing here
      // A pet was found above, which takes a house, so house is not null here.
      pet = house->GetPet(record->petUid);
      if (!pet) continue;
      // With a top level of 10, a pet going from 9 to 10 counts; one already at 10 does not, as
      // its level did not rise.
      if (LevelOf(pet) > before && IsCapped(pet)) ++capped;
      CDPetCare::Get()->PetChanged(pet);
    }
  // Copied out of the reply because the lambda may run later, when the first box is answered.
  const int32_t foodItemId = res.foodItemId;
  auto success = [foodItemId, records] {
    if (!Quenmar::GameData::DBC_ItemData::GetData(foodItemId, false)) return;
    SocialBox(kPet_Multi_Feeding_Success, {ItemName(foodItemId), std::to_string(records)});
  };
  // The boxes follow one another: with 3 records and 2 capped pets the first box says 2, and any
  // answer to it opens the success box with 3.
  if (capped > 0)
    SocialBox(kPet_Multi_Levelup_Max, {std::to_string(capped)}, [success](QmMsgBox&, QmMsgBoxAnswer) { success(); });
  else
    success();
  return eCommonResponse::PassThrough;
}
