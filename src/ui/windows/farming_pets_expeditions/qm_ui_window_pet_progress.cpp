/*
 * Loads the equipped pet into the shared CDPetProgress, binds that object as the window's context
 * and places the window at the pet's talk-button point. Each UI update then refreshes the time
 * text and pet info there.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_progress.h"

#include <memory>

#include "context/client_data.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_house.h"
#include "context/user/cd_user.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_manager.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

RT_RECORD(QmUIWindowPetProgress, QmUIWindowFieldPos)
QM_UI_WINDOW_REGISTER(WindowPetProgress, Pet_Item_Progress, QmUIWindowPetProgress)

void QmUIWindowPetProgress::OnShowAfter() {
  CDUser* user = ClientData::MyUser();
  CDPetProgress* progress = CDPetProgress::Get();
  // Without a user or a pet house, null is passed, so the shared object is still told that there
  // is no pet.
  progress->InitPetData(user && user->PetHouse ? user->PetHouse->GetEquipPet() : nullptr);
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), progress));
  // The manager may not exist yet; then the position is left unset here.
  QmPetAICtrl* pet = QmPetManager::Instance() ? QmPetManager::MyPetAICtrl() : nullptr;
  if (rt::Transform* anchor = pet ? pet->TalkBtnPos.Get() : nullptr) SetPosByFieldTrans(anchor->Position(), {});
}

void QmUIWindowPetProgress::OnUpdateUI() {
  QmUIWindowFieldPos::OnUpdateUI();
  CDPetProgress* progress = CDPetProgress::Get();
  progress->UpdateTimeText();
  progress->UpdatePetInfo(false);
}
