/*
 * Shows one pet taken from the shared CDPetData object. SetInfo or SetInfoByEvolution loads the
 * pet there first, then Open records which pet was asked for and shows the window, whose show
 * hooks fill the stage, buff list and labels. The hooks, the per-frame angry check and the buttons
 * go through ShownPet, so they see no pet when the shared data holds a different one. Taking along
 * and storing wait for a confirm box, which is held in m_confirmBox and dismissed when the window
 * hides.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_popup_info.h"

#include <string>

#include "context/client_data.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_evolution.h"
#include "context/user/cd_user.h"
#include "gamedata/access/qm_string.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/pets_shops/pet_data.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_widgets.h"
#include "requests/qm_request.h"
#include "requests/qm_request_pet.h"
#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/ui/controls/ui_button.h"
#include "characters/handler/qm_object_handler.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_pet_buff_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_pet_store_into_house.h"
#include "ui/windows/home_edit/qm_ui_window_room_name_edit.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowPetPopupInfo, QmUIWindow, RT_FIELD(PetObjectHandler), RT_FIELD(BuffItemListLayout),
          RT_FIELD(PetEvolutionBtn), RT_FIELD(PetNameLabel), RT_FIELD(PetLevelLabel), RT_FIELD(PetAffinityLabel))
QM_UI_WINDOW_REGISTER(WindowPetPopupInfo, Pet_popup_info, QmUIWindowPetPopupInfo)

#define QM_UI_PET_POPUP_INFO_METHODS(X) X(OnEvolution) X(OnEquip) X(OnStorage) X(OnRenamePet) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIPetPopupInfoMessages, QM_UI_PET_POPUP_INFO_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_PET_POPUP_INFO_METHODS)

namespace {

constexpr int32_t kAutoSettingPlay = 3;

void QueueEquip(const std::shared_ptr<CDPet>& pet, bool equip) {
  QmRequest::Request("QmRequest._EquipPet", QmRequestPet::_EquipPet(pet->PetUid, equip));
}

}  // namespace

QmUIWindowPetPopupInfo::QmUIWindowPetPopupInfo() {
  RT_MESSAGE_METHODS(QmUIPetPopupInfoMessages, QM_UI_PET_POPUP_INFO_METHODS);
}
QmUIWindowPetPopupInfo::~QmUIWindowPetPopupInfo() = default;

void QmUIWindowPetPopupInfo::SetInfo(const std::shared_ptr<CDPet>& cdPet) {
  CDPetData::Get()->InitPetData(cdPet);
  Open(cdPet, 0);
}

void QmUIWindowPetPopupInfo::SetInfoByEvolution(const std::shared_ptr<CDPet>& cdPet, int32_t addEvolutionStep) {
  CDPetData::Get()->InitPetDataByEvolution(cdPet, addEvolutionStep);
  Open(cdPet, addEvolutionStep);
}

void QmUIWindowPetPopupInfo::Open(const std::shared_ptr<CDPet>& cdPet, int32_t addEvolutionStep) {
  // The aliasing constructor with an empty owner yields a pointer that owns nothing, so dropping
  // the context never deletes the shared pet data.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDPetData::Get()));
  // The asked pet and the step must be in place before ShowWindow, because OnShowAfter reads both.
  // The pet is held weakly: once nothing else owns it, ShownPet returns none.
  m_askedPet = cdPet;
  mAddEvolutionStep = addEvolutionStep;
  ShowWindow();
}

// The pet data keeps its last pet when it cannot take a new one: that pet is not the one asked
// for, so neither the stage nor the buttons act on it.
std::shared_ptr<CDPet> QmUIWindowPetPopupInfo::ShownPet() const {
  const std::shared_ptr<CDPet> pet = CDPetData::Get()->Pet();
  // Compares object identity, not PetUid: a second CDPet object for the same pet would not count
  // as the one asked for.
  return pet && pet == m_askedPet.lock() ? pet : nullptr;
}

// The passed name is ignored and the texts are read again from ShownPet, so the rename of some
// other pet merely rewrites the same labels.
void QmUIWindowPetPopupInfo::OnEndRenamePet(const std::string&) {
  ShowPetTexts();
  EventExecuteUpdateInfo();
}

// Without a shown pet all three labels are set to empty text, so nothing of an earlier pet stays
// readable.
void QmUIWindowPetPopupInfo::ShowPetTexts() {
  const std::shared_ptr<CDPet> pet = ShownPet();
  QmUtil::SetLabelText(PetNameLabel.Get(), pet ? pet->PetName().value_or("") : std::string());
  QmUtil::SetLabelText(PetLevelLabel.Get(), pet ? "Lv. " + pet->PetLvText().value_or("") : std::string());
  // The pet's own friendship points; the bar's value (shifted by half the span) means nothing as a number.
  QmUtil::SetLabelText(PetAffinityLabel.Get(),
                       pet ? pet->PetGFName().value_or("") + " " + std::to_string(pet->PetGFPoint()) : std::string());
}

void QmUIWindowPetPopupInfo::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  ListenWhileShown(CDPetCare::Get()->OnPetRenamed().Connect(
      [this](const std::shared_ptr<CDPet>& pet) { OnEndRenamePet(pet ? pet->PetName().value_or("") : ""); }));
}

void QmUIWindowPetPopupInfo::OnShowAfter() {
  const std::shared_ptr<CDPet> pet = ShownPet();
  if (QmObjectHandler* stage = PetObjectHandler.Get()) {
    if (pet && DBC_PetData::GetData(pet->PetId, false)) {
      if (stage->DisplayType != QmObjectHandler::eDisplay::Pet) stage->SetDisplayType(QmObjectHandler::eDisplay::Pet);
      stage->DisplayPetID = pet->PetId;
      // In a preview the stage runs ahead of the pet: one at step 2 opened with addEvolutionStep 1
      // is displayed at step 3, while its own step stays 2.
      stage->DisplayPetEvolutionLv = pet->PetEvolutionStep() + mAddEvolutionStep;
      stage->SpawnObject();
      // Started for a calm pet too; the next OnUpdateUI finds it not angry and ends the check.
      CheckPlayPetAngry();
    } else {
      stage->DisplayPetID = 0;
      stage->DisplayPetEvolutionLv = 0;
      stage->DespawnObject(false);
    }
  }
  if (QmUILayoutScrollView* list = BuffItemListLayout.Get()) {
    QmUILayoutScrollView::Records records;
    // The buffs belong to whatever pet CDPetData holds, so they are read just when that is the
    // asked pet. Otherwise the records stay empty and the list is laid out with a count of 0.
    if (pet)
      for (const CDPetBuffItem& buff : CDPetData::Get()->PetBuffItemList())
        records.push_back(std::make_shared<QmUILayoutPetBuffSlot::SlotData>(buff.ItemId, buff.ItemCnt, 0, false));
    list->AutoSettingLayout(false, static_cast<int>(records.size()), &records);
  }
  ShowPetTexts();
  EventExecuteUpdateInfo();
}

void QmUIWindowPetPopupInfo::OnHideAfter() {
  StopAngry();
  if (QmObjectHandler* stage = PetObjectHandler.Get()) stage->DespawnObject(false);
  // Moving the box into a local empties the member first and keeps the box alive until Dismiss
  // returns, even if its answer callback clears m_confirmBox.
  if (std::shared_ptr<QmMsgBox> box = std::move(m_confirmBox)) box->Dismiss();
  // A step above 0 means the shared data was loaded for a preview and has to be refreshed for its
  // other readers. Zeroing the step afterwards keeps a later hide from doing it again.
  if (mAddEvolutionStep > 0) {
    CDPetData::Get()->Reflash();
    mAddEvolutionStep = 0;
  }
}

void QmUIWindowPetPopupInfo::ClearLayoutScrollView(bool withDrawItem) {
  if (QmUILayoutScrollView* list = BuffItemListLayout.Get()) list->ClearLayout(withDrawItem);
}

void QmUIWindowPetPopupInfo::CheckPlayPetAngry() {
  // A new check replaces the one running; the first animation comes 8 s after it.
  m_angryCheck = PetObjectHandler.Get() != nullptr;
  m_angryElapsed = 0;
}

void QmUIWindowPetPopupInfo::OnUpdateUI() {
  if (!m_angryCheck) return;
  const std::shared_ptr<CDPet> pet = ShownPet();
  // Once the pet calms down or is no longer the shown one, the check ends for good; a pet that
  // turns angry later is picked up at the next OnShowAfter.
  if (!pet || !pet->IsAngry()) {
    StopAngry();
    return;
  }
  // Unscaled time keeps the interval in real seconds whatever the game's time scale. The overshoot
  // is dropped: at 7.9 s a frame of 0.3 s gives 8.2, the animation plays and counting restarts
  // from 0, not 0.2.
  m_angryElapsed += rt::Time::UnscaledDeltaTime();
  if (m_angryElapsed < kAngrySeconds) return;
  m_angryElapsed = 0;
  if (QmObjectHandler* stage = PetObjectHandler.Get()) {
    stage->SettingStartAnimInfo("Pet_angry01", {}, kAutoSettingPlay, false, {});
    ++m_angryPlays;
  }
}

void QmUIWindowPetPopupInfo::OnEvolution() {
  const std::shared_ptr<CDPet> pet = ShownPet();
  // A fully evolved pet gets no reaction at all, whereas one below its maximum level gets a
  // message box saying why it cannot evolve yet.
  if (!pet || pet->IsMaxEvolution()) return;
  if (pet->IsMaxLv())
    QmUIMode::Begin(eQmUIMode::Pet_Evolution_Ready, QmUIMode::useWindowTask);
  else
    QmString::MsgBox(Ref_MessageBox::Pet_NotEnough_EvoLv_Noti);
}

void QmUIWindowPetPopupInfo::OnEquip() {
  rt::Ref<QmUIWindowPetPopupInfo> self(this);
  m_confirmBox = QmString::MsgBox(Ref_MessageBox::Pet_House_TogetherConfirm, [self](QmMsgBox&, QmMsgBoxAnswer answer) {
    // The answer arrives later, so the window is reached through the Ref and tested for null
    // instead of being captured as a raw pointer.
    QmUIWindowPetPopupInfo* w = self.Get();
    if (w) w->m_confirmBox = nullptr;
    // The pet is looked up at answer time, not captured with the question. If it is no longer the
    // shown pet, SetEquip receives null and sends nothing.
    if (w && answer == QmMsgBoxAnswer::OkYes) w->SetEquip(w->ShownPet());
  });
}

void QmUIWindowPetPopupInfo::OnStorage() {
  rt::Ref<QmUIWindowPetPopupInfo> self(this);
  m_confirmBox = QmString::MsgBox(Ref_MessageBox::Pet_House_StoreConfirm, [self](QmMsgBox&, QmMsgBoxAnswer answer) {
    QmUIWindowPetPopupInfo* w = self.Get();
    // Cleared before SetStorage runs, since that may put a follow-up box into the same member;
    // clearing it afterwards would lose that box.
    if (w) w->m_confirmBox = nullptr;
    if (w && answer == QmMsgBoxAnswer::OkYes) w->SetStorage(w->ShownPet());
  });
}

void QmUIWindowPetPopupInfo::OnRenamePet() {
  const std::shared_ptr<CDPet> pet = ShownPet();
  if (!pet) return;
  // Nothing is written to the pet here. The labels change when the renamed event of CDPetCare
  // reaches OnEndRenamePet.
  if (QmUIWindowRoomNameEdit* edit = QmUIMode::WindowRoomNameEdit())
    edit->ShowSetPetName(pet->PetUid, pet->FreeChangeNameTime == 0, pet->PetName().value_or(""));
}

void QmUIWindowPetPopupInfo::SetEquip(const std::shared_ptr<CDPet>& pet) {
  if (pet) QueueEquip(pet, true);
}

void QmUIWindowPetPopupInfo::SetStorage(const std::shared_ptr<CDPet>& pet) {
  // A returned box is kept so that OnHideAfter can dismiss it along with the window; a null result
  // leaves the member as it was.
  if (std::shared_ptr<QmMsgBox> box = QmStorePetIntoHouse(pet)) m_confirmBox = std::move(box);
}
