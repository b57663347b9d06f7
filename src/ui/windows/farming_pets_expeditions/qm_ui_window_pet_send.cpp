/*
 * Lets the player send a pet away in return for the rewards listed in its pet-table row.
 * ShowWindowPetSend is the entry point: it fills the stage, name and reward slots, stores the pet
 * and its row, and then shows the window, which begins the Pet_Send mode. The item buttons read
 * ids from the stored row to open tooltips. Sending issues the request and ends the mode, while
 * closing just ends the mode.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_send.h"

#include "context/client_data.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_house.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/pet_data.h"
#include "requests/qm_request_pet_care.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "characters/handler/qm_object_handler.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_popup_info.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowPetSend, QmUIWindow, RT_FIELD(m_petObjHandler), RT_FIELD(m_rewardItemsWidget),
          RT_FIELD(m_rewardItems), RT_FIELD(m_rewardCountLabel), RT_FIELD(m_bonusWidget), RT_FIELD(m_bonusRewardItems),
          RT_FIELD(m_petNameLabel))
QM_UI_WINDOW_REGISTER(WindowPetSend, Pet_Send, QmUIWindowPetSend)

#define QM_UI_PET_SEND_METHODS(X)                                                                                   \
  X(OnButton_Send) X(OnButton_PetInfo) X(OnButton_ItemInfo_01) X(OnButton_ItemInfo_02) X(OnButton_ItemInfo_03)    \
  X(OnButton_ItemInfo_04) X(OnButton_ItemInfo_05) X(OnButton_BonusItemInfo_01) X(OnButton_BonusItemInfo_02) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIPetSendMessages, QM_UI_PET_SEND_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_PET_SEND_METHODS)

namespace {

constexpr int32_t kLoopPlay = 3;

// Returns -1 for an index outside the list. ShowItemInfo turns away ids below 1, so a slot without
// a reward opens no tooltip.
int32_t IdAt(const std::vector<int32_t>& ids, int32_t index) {
  return index >= 0 && index < static_cast<int32_t>(ids.size()) ? ids[index] : -1;
}

void ShowIcon(QmUIItemIcon* icon, int32_t itemId) {
  if (icon && DBC_ItemData::GetData(itemId, false)) icon->SetItem(itemId, Ref_IconDataType::ITEM, nullptr);
}

void SetVisible(rt::Component* c, bool visible) {
  if (c) c->GetGameObject()->SetActive(visible);
}

}  // namespace

QmUIWindowPetSend::QmUIWindowPetSend() { RT_MESSAGE_METHODS(QmUIPetSendMessages, QM_UI_PET_SEND_METHODS); }
QmUIWindowPetSend::~QmUIWindowPetSend() = default;

void QmUIWindowPetSend::ShowWindowPetSend(std::shared_ptr<CDPet> pet) {
  const DBC_PetData* row = pet ? DBC_PetData::GetData(pet->PetId, false) : nullptr;
  // Leaves before anything is touched: without a pet or a table row the window is not shown, and
  // an earlier pet and row stay stored together.
  if (!row) return;
  if (QmObjectHandler* stage = m_petObjHandler.Get()) {
    if (stage->DisplayType != QmObjectHandler::eDisplay::Pet) stage->SetDisplayType(QmObjectHandler::eDisplay::Pet);
    stage->DisplayPetID = pet->PetId;
    stage->DisplayPetEvolutionLv = pet->PetEvolutionStep();
    stage->SpawnObject();
    stage->SettingStartAnimInfo("Pet_sad01", {}, kLoopPlay, true, {});
  }
  // The name is the player's: shown as written, never as markup.
  if (rt::ui::UILabel* name = m_petNameLabel.Get())
    name->SetText(rt::ui::UIText::EscapeSymbols(pet->PetName().value_or("")));
  // From here on the parameter is empty, so whatever needs the pet has to come above this line.
  // The pet and its row are stored as a pair, which keeps the reward lookups matched to the pet
  // being sent.
  m_pet = std::move(pet);
  m_dbcPetData = row;

  const std::vector<int32_t>& ids = row->PetRewItemIdListArray;
  const std::vector<int32_t>& counts = row->PetRewItemValueListArray;
  // Runs over the widgets, not the rewards, so unused slots are switched off: with 5 widgets and 2
  // ids, slots 0 and 1 show and 2 to 4 hide. Rewards beyond the last widget are not displayed.
  for (size_t i = 0; i < m_rewardItemsWidget.size(); ++i) {
    const bool listed = i < ids.size();
    if (listed && i < m_rewardItems.size()) ShowIcon(m_rewardItems[i].Get(), ids[i]);
    if (rt::GameObject* widget = m_rewardItemsWidget[i].Get()) widget->SetActive(listed);
    if (i < counts.size() && i < m_rewardCountLabel.size())
      if (rt::ui::UILabel* label = m_rewardCountLabel[i].Get()) {
        label->SetText(std::to_string(counts[i]));
        // A single item needs no number: a count of 1 hides the label, a count of 3 shows it.
        SetVisible(label, counts[i] > 1);
      }
  }
  const std::vector<int32_t>& rare = row->PetRewRareItemIdListArray;
  // With no rare rewards the icons are left as they are, because the whole bonus widget is
  // switched off below.
  if (!rare.empty())
    for (size_t i = 0; i < m_bonusRewardItems.size(); ++i) {
      QmUIItemIcon* icon = m_bonusRewardItems[i].Get();
      if (i < rare.size()) ShowIcon(icon, rare[i]);
      SetVisible(icon, i < rare.size());
    }
  if (rt::GameObject* bonus = m_bonusWidget.Get()) bonus->SetActive(!rare.empty());
  ShowWindow();
}

// The mode begins with the window's own showing, so callers of ShowWindowPetSend need not begin it
// themselves.
void QmUIWindowPetSend::OnShowBefore() { QmUIMode::Begin(eQmUIMode::Pet_Send, QmUIMode::useWindowTask); }

void QmUIWindowPetSend::OnHideAfter() {
  if (QmObjectHandler* stage = m_petObjHandler.Get()) stage->DespawnObject(false);
}

int32_t QmUIWindowPetSend::GetNormalItemId(int32_t index) const {
  return m_dbcPetData ? IdAt(m_dbcPetData->PetRewItemIdListArray, index) : -1;
}

int32_t QmUIWindowPetSend::GetRareItemId(int32_t index) const {
  return m_dbcPetData ? IdAt(m_dbcPetData->PetRewRareItemIdListArray, index) : -1;
}

void QmUIWindowPetSend::ShowItemInfo(int32_t itemId, rt::Transform* iconPosition) {
  // The id test comes first, so the -1 from IdAt never reaches the table lookup.
  const DBC_ItemData* item = itemId >= 1 ? DBC_ItemData::GetData(itemId, false) : nullptr;
  if (!item || !iconPosition) return;
  if (QmUIWindowTooltipString* tooltip = QmUIMode::WindowTooltipString())
    tooltip->ShowTooltip(std::string(item->Name()), iconPosition->Position(), iconPosition, rt::ui::UIWidget::Pivot::Center,
                         true, false);
}

void QmUIWindowPetSend::ShowNormalInfo(int32_t index) {
  QmUIItemIcon* icon = index < static_cast<int32_t>(m_rewardItems.size()) ? m_rewardItems[index].Get() : nullptr;
  // The icon and the id come from lists of separate lengths; ShowItemInfo needs both and does
  // nothing when either is absent.
  ShowItemInfo(GetNormalItemId(index), icon ? icon->GetTransform() : nullptr);
}

void QmUIWindowPetSend::ShowRareInfo(int32_t index) {
  QmUIItemIcon* icon = index < static_cast<int32_t>(m_bonusRewardItems.size()) ? m_bonusRewardItems[index].Get() : nullptr;
  ShowItemInfo(GetRareItemId(index), icon ? icon->GetTransform() : nullptr);
}

void QmUIWindowPetSend::OnButton_Send() {
  if (!m_pet || m_pet->IsLocked()) return;
  CDUser* user = ClientData::MyUser();
  const CDPetHouse* house = user ? user->PetHouse.get() : nullptr;
  // Worked out before the request goes out, so the choice of modes to end below cannot depend on
  // what sending does to the house. The pets are matched by PetUid, so two objects for the same
  // pet count as equal.
  const bool isTempPet = house && house->IsHaveTempPet() && house->TempPet() && house->TempPet()->PetUid == m_pet->PetUid;
  QmRequestPetCare::_SendToStarPetCenter(m_pet->PetUid);
  // A temporary pet is sent from within taming, so Pet_Taming ends together with Pet_Send; for
  // other pets Pet_Send alone ends.
  if (isTempPet)
    QmUIMode::EndList(0, {eQmUIMode::Pet_Send, eQmUIMode::Pet_Taming});
  else
    QmUIMode::End(eQmUIMode::Pet_Send, QmUIMode::useWindowTask);
}

void QmUIWindowPetSend::OnButton_PetInfo() {
  if (!m_pet) return;
  if (QmUIWindowPetPopupInfo* info = QmUIMode::WindowPetPopupInfo()) info->SetInfo(m_pet);
}

void QmUIWindowPetSend::OnButton_Close() {
  // Does nothing unless Pet_Send is the current mode, so a close press cannot end it from under
  // another mode.
  if (QmUIMode::Current() == eQmUIMode::Pet_Send) QmUIMode::End(eQmUIMode::Pet_Send, QmUIMode::useWindowTask);
}
