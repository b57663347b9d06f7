/*
 * Sends the pet requests and merges their replies into the user's pet house, wallet and item
 * stacks, then tells the pet windows, the field and the plaza. Some routines are returned to the
 * caller and pause before sending; others queue themselves under a fixed name and send at once
 * with their own wait key. Several handlers run a report or a window before the merge because it
 * needs the old values, so the order of steps matters. A caught pet waits in the house's temporary
 * slot until a keep or release reply clears it, and IsEquipPet carries the equip choice from the
 * keep request to its reply.
 */
#include "requests/qm_request_pet_care.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "context/client_data.h"
#include "context/extend/cd_popup_extend.h"
#include "context/field/qm_field_world.h"
#include "context/inventory/cd_inventory.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_evolution.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_player_text.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "integration/analytics/qm_home_life_reports.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/home_records.h"
#include "network/messages/pet_messages.h"
#include "network/messages/shared_records.h"
#include "requests/qm_pet_field.h"
#include "requests/qm_request.h"
#include "requests/qm_request_pet_feeding.h"
#include "requests/qm_request_social_frame.h"

namespace {

constexpr int32_t kUseWindowTask = 2;


CDUser* User() { return ClientData::MyUser(); }

// Null when there is no user or no house, so callers test the result. The pointer is borrowed from
// the user; look it up anew instead of keeping it across a wait.
CDPetHouse* PetHouse() {
  CDUser* user = User();
  return user ? user->PetHouse.get() : nullptr;
}

// An empty record means the reply brought no new balance, and the wallet stays as it is.
// ApplyStacks and ChangePet treat their records the same way.
void ApplyWallet(const proto::Obj<UserMoney>& money) {
  CDUser* user = User();
  if (user && user->Profile && money) user->Profile->SetByDB(money.get());
}

void ApplyStacks(const proto::Obj<ModifiedInfo<int32_t, UserStackItem>>& stacks) {
  CDUser* user = User();
  if (user && user->Inventory && stacks) user->Inventory->SetByModifiedInfo(stacks.get());
}

void ChangePet(const proto::Obj<UserPetInfo>& record) {
  if (CDPetHouse* house = PetHouse(); house && record) house->ChangePet(record.get());
}

void LateUpdateInfo() {
  if (CDUser* user = User()) user->LateUpdateInfo();
}

void RefreshPetPopup() {
  if (CDPetData* data = CDPetData::Get()) data->Reflash();
}

// Routines that queue themselves: their own key at once, no wait.
template <class TRes>
rt::Routine SendNow(eQmLock key, std::shared_ptr<Req_Orvik> message, eCommonResponse (*handler)(Ref_CmdResult, TRes&)) {
  // Held in the coroutine frame, so the wait under this key ends only when the routine for the
  // reply has finished.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(key);
  rt::RoutineHandle sent = SendSocial<TRes>(std::move(message), handler);
  co_await sent;
}

bool InPlaza() { return FieldWorldSeam().Get().CurFieldType() == FieldType::Square; }

// Ends the mode only while it is the current one, so a late reply cannot end a mode entered since.
void EndMode(eQmUIMode mode) {
  IQmUiPresenter& ui = QmUiServices::Presenter();
  if (ui.UIModeCurrent() == mode) ui.UIModeEnd(mode, kUseWindowTask);
}

}  // namespace

// The fallback is a function that does nothing, so callers invoke the result without a null test.
// The arguments are the pet id, its evolution step and whether a pet is shown; 0, 0, false stands
// for no pet.
rt::Seam<QmPlazaPetChange>& PlazaPetChangeSeam() {
  static rt::Seam<QmPlazaPetChange> seam("QmPlazaPetChange", "", [] {
    return std::make_shared<QmPlazaPetChange>([](int32_t, int32_t, bool) {});
  });
  return seam;
}
RT_SEAM_AT_START(PlazaPetChangeSeam);

// Reads the pet house, so call it after the changed records have been applied. A missing house is
// told like a house without an equipped pet.
void QmRequestPetCare::TellPlazaEquippedPet() {
  if (!InPlaza()) return;
  CDPetHouse* house = PetHouse();
  std::shared_ptr<CDPet> pet = house ? house->GetEquipPet() : nullptr;
  if (pet)
    PlazaPetChangeSeam().Get()(pet->PetId, pet->PetEvolutionStep(), true);
  else
    PlazaPetChangeSeam().Get()(0, 0, false);
}

// ---- One pet ----

rt::Routine QmRequestPetCare::_PassPetFoodCoolTime(int64_t petUid) {
  auto req = std::make_shared<PassPetFoodCoolTimeReq>();
  req->petUid = petUid;
  return SendSocialAfter<PassPetFoodCoolTimeRes>(kSendDelaySeconds, req, &OnResPassPetFoodCoolTime_Orvik);
}

rt::Routine QmRequestPetCare::_EvolvePet(int64_t petUid, int32_t nextEvId) {
  auto req = std::make_shared<EvolvePetReq>();
  req->petUid = petUid;
  req->nextEvId = nextEvId;
  return SendSocialAfter<EvolvePetRes>(kSendDelaySeconds, req, &OnResEvolvePet_Orvik);
}

// The name is not checked here. A name the server turns down comes back with the result code
// SUCCESS and a non-zero errorCode, which OnResChangePetName_Orvik sorts out.
rt::Routine QmRequestPetCare::_ChangePetName(int64_t petUid, bool isFree, std::string petName) {
  auto req = std::make_shared<ChangePetNameReq>();
  req->petUid = petUid;
  req->isFree = isFree;
  req->petName = std::move(petName);
  return SendSocialAfter<ChangePetNameRes>(kSendDelaySeconds, req, &OnResChangePetName_Orvik);
}

rt::Routine QmRequestPetCare::_LockPet(int64_t petUid) {
  auto req = std::make_shared<LockPetReq>();
  req->petUid = petUid;
  return SendSocialAfter<LockPetRes>(kSendDelaySeconds, req, &OnResLockPet_Orvik);
}

rt::Routine QmRequestPetCare::_UnLockPet(int64_t petUid) {
  auto req = std::make_shared<UnLockPetReq>();
  req->petUid = petUid;
  return SendSocialAfter<UnLockPetRes>(kSendDelaySeconds, req, &OnResUnLockPet_Orvik);
}

// The result tells whether the queue took the request, not whether the server accepted the food;
// that arrives in OnResPutPetFood_Orvik. The other bool methods that queue a routine work alike.
bool QmRequestPetCare::_PutPetFood(int32_t foodItemId, int32_t itemCount) {
  return QmRequest::Request("QmRequest.PutPetFood", PutPetFood(foodItemId, itemCount));
}

bool QmRequestPetCare::_CatchPet(int32_t petId, int32_t buffId, int64_t channelNumber) {
  return QmRequest::Request("QmRequest.CatchPet", CatchPet(petId, buffId, channelNumber));
}

rt::Routine QmRequestPetCare::PutPetFood(int32_t foodItemId, int32_t itemCount) {
  auto req = std::make_shared<PutFoodReq>();
  req->foodItemId = foodItemId;
  req->foodItemCliCnt = itemCount;
  // The reply's analytics read what was asked; a leftover copy of a failed put is replaced.
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) analytics->AddZozazDictionary(*req);
  return SendNow<PutFoodRes>(eQmLock::_PutPetFood, req, &OnResPutPetFood_Orvik);
}

rt::Routine QmRequestPetCare::CatchPet(int32_t petId, int32_t buffId, int64_t channelNumber) {
  auto req = std::make_shared<CatchPetReq>();
  req->petId = petId;
  req->buffId = buffId;
  req->channelNumber = channelNumber;
  return SendNow<CatchPetRes>(eQmLock::_CatchPet, req, &OnResCatchPet_Orvik);
}

eCommonResponse QmRequestPetCare::OnResPassPetFoodCoolTime_Orvik(Ref_CmdResult code, PassPetFoodCoolTimeRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Taken while the profile still holds the old balance, since the report further down runs only
  // after ApplyWallet has overwritten it.
  const std::shared_ptr<UserMoney> delta = QmHomeLifeReports::AdjustOf(res.userMoney.get());
  ChangePet(res.changedUserPetInfo);
  ApplyWallet(res.userMoney);
  LateUpdateInfo();
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find())
    QmHomeLifeReports::TPStashPet_PassFoodCoolTime(*analytics, res, delta.get());
  // By now the wallet and the report are done; without a pet record there is just no pet to
  // announce.
  if (!res.changedUserPetInfo) return eCommonResponse::PassThrough;
  CDPetHouse* house = PetHouse();
  // Fetched from the house again so that the listeners get the house's own object. A uid the house
  // does not hold gives null, and nobody is told.
  std::shared_ptr<CDPet> pet = house ? house->GetPet(res.changedUserPetInfo->petUid) : nullptr;
  if (pet) {
    CDPetCare* care = CDPetCare::Get();
    care->CareListChanged(pet);
    care->PetChanged(pet);
  }
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestPetCare::OnResEvolvePet_Orvik(Ref_CmdResult code, EvolvePetRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  QmUiServices::Presenter().UIModeBegin(eQmUIMode::Pet_Evolution_Result, kUseWindowTask);
  // The result starts from the step the pet house still holds, whatever step the reply carries.
  CDPetHouse* house = PetHouse();
  // A pet going from step 2 to step 3 is shown with 2 here, because ChangePet runs further down.
  // Moving that call up would make the result start from the new step.
  if (house && res.changedUserPetInfo) {
    if (std::shared_ptr<CDPet> pet = house->GetPet(res.changedUserPetInfo->petUid))
      CDPetEvolution::Get()->ShowResult(pet->PetId, pet->PetEvolutionStep());
  }
  const std::shared_ptr<UserMoney> delta = QmHomeLifeReports::AdjustOf(res.userMoney.get());
  ApplyWallet(res.userMoney);
  // Before the stacks change: the report reads the counts still held.
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find())
    QmHomeLifeReports::TPStashPet_EvolvePet(*analytics, res, delta.get());
  // From here on the old step and the old stack counts are gone, so anything that needs them
  // belongs above.
  ChangePet(res.changedUserPetInfo);
  ApplyStacks(res.stackItemInventory);
  LateUpdateInfo();
  IQmPetField& field = PetFieldSeam().Get();
  // The field pet is taken away and spawned again after ChangePet, so the new one is made when the
  // house already holds the evolved record.
  field.DespawnMyPet();
  field.SpawnMyPet();
  RefreshPetPopup();
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestPetCare::OnResChangePetName_Orvik(Ref_CmdResult code, ChangePetNameRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // The word is optional in the reply; without it the boxes get an empty text.
  const std::string banned = res.bannedWord ? *res.bannedWord : std::string();
  // Each non-zero code returns from inside the switch, so no record is applied and PetNameTaken is
  // not called. PassThrough is still right for them, as the request itself succeeded.
  switch (res.errorCode) {
    case 0:
      break;
    case kBannedWordIncluded:
      SocialBox(kMake_Account_Failed_Nick_Included, {QmPlayerText{banned}});
      return eCommonResponse::PassThrough;
    case kSameName:
      SocialBox(kMake_Account_Failed_Nick_Equal, {QmPlayerText{banned}});
      return eCommonResponse::PassThrough;
    default:
      return eCommonResponse::PassThrough;  // the name window stays open
  }
  ChangePet(res.changedUserPetInfo);
  ApplyWallet(res.userMoney);
  LateUpdateInfo();
  CDPetHouse* house = PetHouse();
  // The condition covers both tests: the record is dereferenced only when the house and the record
  // exist.
  std::shared_ptr<CDPet> pet = house && res.changedUserPetInfo ? house->GetPet(res.changedUserPetInfo->petUid) : nullptr;
  if (pet) CDPetCare::Get()->PetRenamed(pet);
  // Called even when the pet was not found, because the server has accepted the name either way.
  CDPetCare::Get()->PetNameTaken();
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestPetCare::OnResLockPet_Orvik(Ref_CmdResult code, LockPetRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  ChangePet(res.changedUserPetInfo);
  // Comes after ChangePet, so whoever reacts to it reads the new lock state. The unlock handler
  // keeps the same order.
  CDPetCare::Get()->PetHouseChanged();
  SocialBox(kPet_House_LockOn);
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestPetCare::OnResUnLockPet_Orvik(Ref_CmdResult code, UnLockPetRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  ChangePet(res.changedUserPetInfo);
  CDPetCare::Get()->PetHouseChanged();
  SocialBox(kPet_House_LockOff);
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestPetCare::OnResPutPetFood_Orvik(Ref_CmdResult code, PutFoodRes& res) {
  if (code != Ref_CmdResult::SUCCESS) {
    // The player may drop food again; the pending copy waits for the next put to replace it.
    CDPetTaming::Get()->TamingFoodReset();
    return eCommonResponse::NextExecute;
  }
  ApplyStacks(res.stackItemInventory);
  // The report needs the request as well, so the copy stored by PutPetFood is fetched here.
  // Without a copy only the report is skipped, and the taming goes on.
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find())
    if (std::optional<PutFoodReq> asked = analytics->GetZozazDictionary<PutFoodReq>(true))
      QmHomeLifeReports::TPStashSquare_PutPetFood(*analytics, *asked);
  CDPetTaming* taming = CDPetTaming::Get();
  // The pet is announced before the catch game starts. isSuccess is handed on and not tested here,
  // so both outcomes of the put take this path.
  taming->TamingPetCame(res.petId, res.grade);
  taming->CatchGameStarted(res.foodItemId, res.isSuccess, res.petId, res.buffId);
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestPetCare::OnResCatchPet_Orvik(Ref_CmdResult code, CatchPetRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (!res.tempUserPetInfo) return eCommonResponse::PassThrough;  // the catch game stays open
  // The pet goes only into the temporary slot. It joins the house list when
  // OnResSendToPetInventory_Orvik finds its uid unknown and adds it.
  auto pet = std::make_shared<CDPet>();
  pet->SetByDB(*res.tempUserPetInfo);
  if (CDPetHouse* house = PetHouse()) house->SetTempPet(pet);
  // The taming scene and the catch game close; the catch-success window shows the new pet.
  QmUiServices::CloseWindow(eQmWindowType::Pet_TamBG);
  QmUiServices::CloseWindow(eQmWindowType::Pet_Action);
  // Told last, when the temporary slot is filled and both windows have been asked to close.
  CDPetTaming::Get()->PetCaught();
  return eCommonResponse::PassThrough;
}

// ---- The pet house ----

rt::Routine QmRequestPetCare::_ExpendPetHouse() {
  // Unlike most routines here this one is a coroutine itself, because it has to read the house
  // after the pause. The hold is raised first and so covers the pause too.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::WaitForSeconds delay{kSendDelaySeconds};
  co_await delay;
  // Built after the wait: a second expansion carries the step the first one reached.
  auto req = std::make_shared<ExpendPetHouseReq>();
  CDPetHouse* house = PetHouse();
  // A house at step 4 asks for 5; without a house the request asks for 1.
  req->nextPetHouseId = (house ? house->petHouseId() : 0) + 1;
  rt::RoutineHandle sent = SendSocial<ExpendPetHouseRes>(req, &OnResExpendPetHouse_Orvik);
  co_await sent;
}

rt::Routine QmRequestPetCare::_ConfirmExplorePet(int64_t petUid) {
  auto req = std::make_shared<ConfirmExplorePetReq>();
  req->petUid = petUid;
  return SendSocialAfter<ConfirmExplorePetRes>(kSendDelaySeconds, req, &OnResConfirmExplorePet_Orvik);
}

bool QmRequestPetCare::_SendToPetInventory(int64_t petUid, bool isEquip) {
  return QmRequest::Request("QmRequest.SendToPetInventory", SendToPetInventory(petUid, isEquip));
}

bool QmRequestPetCare::_SendToStarPetCenter(int64_t petUid) {
  return QmRequest::Request("QmRequest.SendToStarPetCenter", SendToStarPetCenter(petUid));
}

rt::Routine QmRequestPetCare::SendToPetInventory(int64_t petUid, bool isEquip) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_SendToPetInventory);
  auto req = std::make_shared<KeepPetReq>();
  req->petUid = petUid;
  req->isEquip = isEquip;
  // The reply handler reads this shared flag to learn whether the kept pet was to be equipped, so
  // it has to be set before sending and stay unchanged until the reply is handled.
  IsEquipPet = isEquip;
  rt::RoutineHandle sent = SendSocial<KeepPetRes>(req, &OnResSendToPetInventory_Orvik);
  co_await sent;
}

rt::Routine QmRequestPetCare::SendToStarPetCenter(int64_t petUid) {
  auto req = std::make_shared<ReleasePetReq>();
  req->petUid = petUid;
  return SendNow<ReleasePetRes>(eQmLock::_SendToStarPetCenter, req, &OnResSendToStarPetCenter);
}

eCommonResponse QmRequestPetCare::OnResExpendPetHouse_Orvik(Ref_CmdResult code, ExpendPetHouseRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // The step comes from the reply, not from the number that was asked for.
  if (CDPetHouse* house = PetHouse()) house->SetpetHouseId(res.afterPetHouseId);
  ApplyWallet(res.userMoney);
  LateUpdateInfo();
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) QmHomeLifeReports::TPStashPet_ExpandPetHouse(*analytics, res);
  QmUiServices::CloseWindow(eQmWindowType::invenroty_popup_expand);
  CDPetCare::Get()->PetHouseChanged();
  // Both steps are taken from the reply, since the house already holds the new one and could no
  // longer supply the old.
  CDInvenExpandResult::Get()->ShowPetHouseExpansion(res.beforePetHouseId, res.afterPetHouseId);
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestPetCare::OnResConfirmExplorePet_Orvik(Ref_CmdResult code, ConfirmExplorePetRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) QmHomeLifeReports::TPStashPet_ExplorePet(*analytics, res);
  // The reward window counts what grew against the inventory still held before this reply.
  CDPetCare::Get()->ExploreRewarded(res);
  CDPetHouse* house = PetHouse();
  if (house) {
    // Cleared directly on the house's own object, so the mark goes even when the reply carries no
    // pet record.
    if (std::shared_ptr<CDPet> equipped = house->GetEquipPet()) equipped->SetisCompleteExplore(false);
  }
  ChangePet(res.changedUserPetInfo);
  // Has to stay below ExploreRewarded: with the stacks merged first, the rewards would already be
  // part of the counts it compares with.
  ApplyStacks(res.stackItemInventory);
  LateUpdateInfo();
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestPetCare::OnResSendToPetInventory_Orvik(Ref_CmdResult code, KeepPetRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  ZozazPlayManager* analytics = ZozazPlayManager::Find();
  if (analytics && IsEquipPet) QmHomeLifeReports::TPStashPet_EquipPet(*analytics, res);
  CDPetHouse* house = PetHouse();
  if (house) {
    // The temporary copy is dropped first; a pet that was kept comes back as a regular record in
    // the map below.
    house->SetTempPet(nullptr);
    if (res.changedUserPetInfoMap)
      for (const auto& [uid, record] : *res.changedUserPetInfoMap) {
        if (!record) continue;
        // Known uids are updated and unknown ones added. If the map holds pet 7, already in the
        // house, and pet 12, which is not, then 7 is changed, while 12 is added and reported as
        // caught.
        if (house->GetPet(record->petUid)) {
          house->ChangePet(record.get());
        } else {
          house->AddPet(record.get());
          // A pet newly kept is a caught pet.
          if (analytics) QmHomeLifeReports::TPStashSquare_CatchPet(*analytics, *record);
        }
      }
  }
  if (IsEquipPet) {
    // Valid only after the loop above, which puts the records in the house; before it GetEquipPet
    // would answer from the old ones.
    if (house && house->GetEquipPet()) {
      std::shared_ptr<CDPet> pet = house->GetEquipPet();
      PlazaPetChangeSeam().Get()(pet->PetId, pet->PetEvolutionStep(), true);
    }
    PetFieldSeam().Get().SpawnMyPet();
  }
  // Taming ends for a kept pet whether or not it was equipped.
  EndMode(eQmUIMode::Pet_Taming);
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestPetCare::OnResSendToStarPetCenter(Ref_CmdResult code, ReleasePetRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Before the temporary pet goes: the report leaves it out.
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) QmHomeLifeReports::TPStashPet_DismissPet(*analytics, res);
  if (CDPetHouse* house = PetHouse()) {
    // A pet in the temporary slot is not on the field, so letting it go touches neither the field
    // nor the buffs. A uid that matches neither this slot nor a listed pet changes nothing, yet
    // the notices at the end still run.
    if (house->TempPet() && house->TempPet()->PetUid == res.removedPetUid) {
      house->SetTempPet(nullptr);
    } else if (std::shared_ptr<CDPet> pet = house->GetPet(res.removedPetUid)) {
      // An equipped pet is cleared from the field and the plaza before it is deleted from the
      // house.
      if (pet->IsEquip()) {
        IQmPetField& field = PetFieldSeam().Get();
        field.DespawnMyPet();
        if (pet->isCompleteExplore()) field.RemovePetBuffBalloons();
        // No pet is told outright, because TellPlazaEquippedPet would still find this one: DelPet
        // runs only afterwards.
        if (InPlaza()) PlazaPetChangeSeam().Get()(0, 0, false);
      }
      // The local shared pointer keeps the pet alive through the deletion.
      house->DelPet(pet->PetUid);
      if (CDUser* user = User()) user->LateUpdateEffectBuff();
    }
  }
  CDPetCare::Get()->PetHouseChanged();
  // If the table has no text for this id, the notice is raised with an empty string.
  QmUiServices::Notice(Quenmar::GameData::QmString::Get(static_cast<Quenmar::GameData::Ref_MessageBox>(kPet_Mail_Noti))
                           .value_or(""));
  return eCommonResponse::PassThrough;
}
