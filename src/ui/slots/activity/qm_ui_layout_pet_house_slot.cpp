/*
 * Draws one place of the pet house from its record and keeps the selection mark in step with that
 * record. On spawn the row prepares the pet's figure and the select mode, then calls the virtual
 * SetPetInfo, which shows one of four widget groups; the main variant runs the base version first
 * and adds level and friendship. Selection changes go to the record, and the check icon is then
 * redrawn from it. Update refreshes only the food cool time icon, and the put-away button arrives
 * by name through OnMessage.
 */
#include "ui/slots/activity/qm_ui_layout_pet_house_slot.h"

#include <string>

#include "characters/handler/qm_object_handler.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "context/util/qm_util_widget_kit.h"
#include "requests/qm_request_pet_care.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"

RT_RECORD(QmUILayoutPetHouseSlot, QmUILayoutDrawItem, RT_FIELD(m_togetherWidget), RT_FIELD(m_togetherNameLabel),
          RT_FIELD(m_togetherEvolutionLabel), RT_FIELD(m_togetherGradeIcon), RT_FIELD(m_togetherCheckIcon),
          RT_FIELD(m_togetherLockIcon), RT_FIELD(m_togetherCoolTimeFoodIcon), RT_FIELD(m_togetherAlign),
          RT_FIELD(m_togetherPetObjHandler), RT_FIELD(m_invenWidget), RT_FIELD(m_invenNameLabel),
          RT_FIELD(m_invenEvolutionLabel), RT_FIELD(m_invenGradeIcon), RT_FIELD(m_invenLockIcon),
          RT_FIELD(m_invenCoolTimeFoodIcon), RT_FIELD(m_invenAlign), RT_FIELD(m_invenPetObjHandler),
          RT_FIELD(m_storageWidget), RT_FIELD(m_emptySlotWidget), RT_FIELD(m_completeExplore), RT_FIELD(m_exploring),
          RT_FIELD(m_invenCheckBox), RT_FIELD(m_invenCheckIcon))
RT_COMPONENT(QmUILayoutPetHouseSlot)
RT_RECORD(QmUILayoutPetHouseMainSlot, QmUILayoutPetHouseSlot, RT_FIELD(m_progressBarGFGage),
          RT_FIELD(m_spriteLikeState), RT_FIELD(m_labelLikeState_Bad), RT_FIELD(m_labelLikeState_Good),
          RT_FIELD(m_labelLikeValue), RT_FIELD(m_labelLevel))
RT_COMPONENT(QmUILayoutPetHouseMainSlot)

#define QM_PET_HOUSE_SLOT_MESSAGES(X) X(OnButton_Storage)
RT_MESSAGE_NAMES(QmPetHouseSlotMessages, QM_PET_HOUSE_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_PET_HOUSE_SLOT_MESSAGES)

namespace {

// An unset reference is skipped, so the callers need no check for parts a layout does not have.
void Show(const rt::Ref<rt::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
// Serves widget references by way of their game object. For a Ref to a GameObject the plain
// overload above is chosen, since a non-template wins over an equally good template.
template <class W>
void Show(const rt::Ref<W>& widget, bool on) {
  if (widget) widget->GetGameObject()->SetActive(on);
}
void SetText(const rt::Ref<rt::ui::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}
// A caught pet still waiting to be put away has IsTemp set and does not count as owned.
bool IsOwned(const CDPet* pet) { return pet && !pet->IsTemp; }

}  // namespace

QmUILayoutPetHouseSlot::SlotData::SlotData(std::shared_ptr<CDPet> pet, std::function<bool()> isFeeding)
    : isFeeding(std::move(isFeeding)), m_pet(std::move(pet)) {
  SetIsSelect(false);
}

void QmUILayoutPetHouseSlot::SlotData::SetIsSelect(bool select) {
  const CDPet* pet = m_pet.get();
  // The conditions are tested at the time of the call. Passing false always clears the mark;
  // passing true sets it only for a pet that is present, off its cool time and not on the
  // expedition.
  m_isSelect = pet && !pet->IsCoolTimeFood() && !pet->IsTakePareHE && select;
}

bool QmUILayoutPetHouseSlot::SlotData::ToggleSelection() {
  // The result can stay false: toggling an unselected pet on cool time asks for true, is refused
  // by SetIsSelect, and returns false.
  SetIsSelect(!m_isSelect);
  return m_isSelect;
}

eQmLayoutSpawnResult QmUILayoutPetHouseSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  const auto data = QmSlotRecord::Exact<SlotData>(*this);
  if (!data) return eQmLayoutSpawnResult::None;
  const CDPet* pet = data->m_pet.get();
  if (IsOwned(pet)) {
    // Each group has its own figure view, so the equipped state picks which one is filled.
    if (QmObjectHandler* view = (pet->IsEquip() ? m_togetherPetObjHandler : m_invenPetObjHandler).Get()) {
      if (view->DisplayType != QmObjectHandler::eDisplay::Pet) view->SetDisplayType(QmObjectHandler::eDisplay::Pet);
      // The list scrolls its rows under its panel: the pet is cut at the panel's edge.
      view->SetClippingRectFirst(QmSlotItemPicture::ListClipRect(*this));
      // SpawnObject takes no arguments: the id and the evolution step have to be in the view
      // before it runs.
      view->DisplayPetID = pet->PetId;
      view->DisplayPetEvolutionLv = pet->PetEvolutionStep();
      view->SpawnObject();
    }
    // Must come before SetPetInfo, whose UpdateCheckIcon does nothing while select mode is off.
    SetIsSelectMode(data->IsFeeding());
  }
  SetPetInfo(pet);
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutPetHouseSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // The pet may have been equipped or stored since the spawn, so both views are emptied rather
  // than the one its present state would pick.
  for (const rt::Ref<QmObjectHandler>* view : {&m_togetherPetObjHandler, &m_invenPetObjHandler})
    if (QmObjectHandler* handler = view->Get()) handler->DespawnObject(false);
}

// Can be called again without a new spawn. It redraws texts, icons and groups but leaves the
// figure views alone; those are set in OnSpawnedDrawItem.
void QmUILayoutPetHouseSlot::SetPetInfo(const CDPet* pet) {
  const bool owned = IsOwned(pet);
  // A pooled row shows no expedition mark of the pet it showed before.
  m_exploreState = eExploreState::None;
  if (owned) {
    const bool equipped = pet->IsEquip();
    // The name is the player's: shown as written, never as markup.
    SetText(equipped ? m_togetherNameLabel : m_invenNameLabel, rt::ui::UIText::EscapeSymbols(pet->PetName().value_or("")));
    const rt::Ref<rt::ui::UILabel>& evolution = equipped ? m_togetherEvolutionLabel : m_invenEvolutionLabel;
    const int32_t step = pet->PetEvolutionStep();
    // Step 3 reads "+3". Step 0 writes no text and hides the label instead.
    if (step > 0) SetText(evolution, rt::Format("+{0}", {step}));
    Show(evolution, step > 0);
    if (rt::ui::UISprite* grade = (equipped ? m_togetherGradeIcon : m_invenGradeIcon).Get())
      QmUtil::SetSpriteInfo(grade, pet->PetGradeAtlasType(), pet->PetGradeSpriteName().value_or(""));
    // Only the equipped group has a check icon; it and the lock icon exclude each other.
    if (equipped) Show(m_togetherCheckIcon, !pet->IsLocked());
    Show(equipped ? m_togetherLockIcon : m_invenLockIcon, pet->IsLocked());
    // Realigned after the name and the evolution label have changed, as both can alter the width
    // of the line.
    if (QmUIChildWidgetAlign* align = (equipped ? m_togetherAlign : m_invenAlign).Get()) align->ReAlign();
    // The balloon's existence is tested before Get is used. An expedition that is present but no
    // longer exploring counts as complete.
    if (pet->IsTakePareHE && CDAirBalloon::IsCDAirBalloonExist() && CDAirBalloon::Get()->isHaveHabExpedtion())
      m_exploreState = CDAirBalloon::Get()->isExploring() ? eExploreState::Exploring : eExploreState::Complete;
  }
  // Only a pet on the expedition takes no touch; a pooled row gets its touch back.
  if (auto* touch = GetGameObject()->GetComponent<rt::Collider>()) touch->SetEnabled(!(owned && pet->IsTakePareHE));
  // Exactly one of these four groups ends up visible: equipped, stored, caught, or empty when
  // there is no pet.
  Show(m_togetherWidget, owned && pet->IsEquip());
  Show(m_invenWidget, owned && !pet->IsEquip());
  Show(m_storageWidget, pet && pet->IsTemp);
  Show(m_emptySlotWidget, !pet);
  UpdateCheckIcon();
  Show(m_exploring, m_exploreState == eExploreState::Exploring);
  Show(m_completeExplore, m_exploreState == eExploreState::Complete);
  EventExecuteUpdateInfo();
}

void QmUILayoutPetHouseSlot::SetIsSelectMode(bool on) {
  m_isSelectMode = on;
  Show(m_invenCheckBox, on);
}

void QmUILayoutPetHouseSlot::UpdateCheckIcon() {
  // Outside select mode the icon is left as it is; it sits with the check box that SetIsSelectMode
  // hides.
  if (!m_isSelectMode) return;
  const auto data = QmSlotRecord::Exact<SlotData>(*this);
  Show(m_invenCheckIcon, data && data->IsSelect());
}

bool QmUILayoutPetHouseSlot::ToggleSelection() {
  const auto data = QmSlotRecord::Exact<SlotData>(*this);
  if (!data) return false;
  // Returns what the record accepted, not what was asked for, so a caller can count the selected
  // pets by it.
  const bool selected = data->ToggleSelection();
  UpdateCheckIcon();
  return selected;
}

void QmUILayoutPetHouseSlot::SetSelection(bool select) {
  const auto data = QmSlotRecord::Exact<SlotData>(*this);
  if (!data) return;
  data->SetIsSelect(select);
  UpdateCheckIcon();
}

void QmUILayoutPetHouseSlot::Update() {
  QmUILayoutDrawItem::Update();
  const auto data = QmSlotRecord::Exact<SlotData>(*this);
  const CDPet* pet = data ? data->m_pet.get() : nullptr;
  if (!pet) return;
  // Polled here so that the icon follows the cool time without another SetPetInfo call.
  Show(pet->IsEquip() ? m_togetherCoolTimeFoodIcon : m_invenCoolTimeFoodIcon, pet->IsCoolTimeFood());
}

// Sends the pet held by CDPetTaming, not the one in this row's record. Nothing in the row changes
// here; without a caught pet no request goes out.
void QmUILayoutPetHouseSlot::OnButton_Storage() {
  if (const std::shared_ptr<CDPet> caught = CDPetTaming::Get()->tempPet())
    QmRequestPetCare::_SendToPetInventory(caught->PetUid, false);
}

bool QmUILayoutPetHouseSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmPetHouseSlotMessages::OnButton_Storage) {
    OnButton_Storage();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

bool QmUILayoutPetHouseSlot::HandlesMessage(std::string_view name) const {
  // Has to accept the same names as OnMessage, so a new button needs an entry in both.
  return name == QmPetHouseSlotMessages::OnButton_Storage || QmUILayoutDrawItem::HandlesMessage(name);
}

// The base fills the shared parts for each kind of place. The level and friendship widgets are
// written only for an owned pet and otherwise keep their contents.
void QmUILayoutPetHouseMainSlot::SetPetInfo(const CDPet* pet) {
  QmUILayoutPetHouseSlot::SetPetInfo(pet);
  if (!IsOwned(pet)) return;
  SetText(m_labelLikeValue, std::to_string(pet->PetGFPoint()));
  const Type_PetStatus status = pet->PetStatusType();
  Show(m_labelLikeState_Good, status == Type_PetStatus::Good);
  Show(m_labelLikeState_Bad, status == Type_PetStatus::Bad);
  // Any status other than Good writes its name to the Bad label, which is shown only for Bad.
  SetText(status == Type_PetStatus::Good ? m_labelLikeState_Good : m_labelLikeState_Bad, pet->PetGFName().value_or(""));
  if (m_spriteLikeState)
    QmUtil::SetSpriteInfo(m_spriteLikeState.Get(), pet->PetGFAtlasType(), pet->PetGFSpriteName().value_or(""));
  if (m_progressBarGFGage) {
    // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0.
    const int32_t max = pet->PetGFPointMax();
    // An empty range reads as an empty gauge rather than a division by zero.
    m_progressBarGFGage->SetValue(max != 0 ? static_cast<float>(pet->PetGFPointCur()) / static_cast<float>(max) : 0.0f);
  }
  const std::string level = pet->PetLvText().value_or("");
  // A level text of "7" reads "Lv7"; at the maximum level the text is shown without the prefix.
  SetText(m_labelLevel, pet->IsMaxLv() ? level : rt::Format("Lv{0}", {level}));
}
