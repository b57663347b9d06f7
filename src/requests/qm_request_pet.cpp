/*
 * Sends an equip or store request after a short pause and applies the reply to the pet house, the
 * field pet, the buffs and the pet windows. One handler serves both directions, because it works
 * from the changed records and not from the flag that was sent.
 */
#include "requests/qm_request_pet.h"

#include <memory>

#include "context/client_data.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_evolution.h"
#include "context/pet/cd_pet_house.h"
#include "context/user/cd_user.h"
#include "integration/analytics/qm_home_life_reports.h"
#include "network/messages/pet_messages.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request_pet_care.h"
#include "requests/qm_request_social_frame.h"

namespace {

constexpr int32_t kUseWindowTask = 2;

}  // namespace

rt::Routine QmRequestPet::_EquipPet(int64_t petUid, bool isEquip) {
  // Raised before the pause, so the packet wait spans the delay and the reply.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::WaitForSeconds delay{kSendDelaySeconds};
  co_await delay;
  auto req = std::make_shared<EquipPetReq>();
  req->petUid = petUid;
  req->isEquip = isEquip;
  rt::RoutineHandle wait = SendSocial<EquipPetRes>(req, &OnResEquipPet_Orvik);
  co_await wait;
  // A stored pet is despawned by the success handler itself; a refusal keeps it on the field.
}

eCommonResponse QmRequestPet::OnResEquipPet_Orvik(Ref_CmdResult code, EquipPetRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) QmHomeLifeReports::TPStashPet_EquipPet(*analytics, res);
  CDUser* user = ClientData::MyUser();
  // The new records must be in the house before the steps below: TellPlazaEquippedPet looks up the
  // equipped pet there.
  if (user && user->PetHouse) user->PetHouse->ChangePetByList(res.changedUserPetInfoMap);
  IQmPetField& pets = PetFieldSeam().Get();
  CDPetCare::Get()->PetHouseChanged();
  pets.DespawnMyPet();
  pets.SpawnMyPet();
  if (user) user->LateUpdateEffectBuff();
  if (CDPetData* data = CDPetData::Get()) data->Reflash();
  pets.RemovePetBuffBalloons();
  QmRequestPetCare::TellPlazaEquippedPet();
  // Checked first so that a different mode opened meanwhile is not ended.
  if (QmUiServices::Presenter().UIModeCurrent() == eQmUIMode::Pet_Care)
    QmUiServices::Presenter().UIModeEnd(eQmUIMode::Pet_Care, kUseWindowTask);
  return eCommonResponse::PassThrough;
}
