/*
 * Fills one pooled pet row from its SlotData record. A spawn reads the record, starts the pet's
 * model through the object handler, then hands the pet to SetPetInfo and UpdateGFPoint for texts,
 * icons and bar, and finally sets the pick mark. Without a pet the row goes through Clear instead.
 * SetPetInfo, UpdateGFPoint and UpdateCheckIcon keep no state of their own, so they can be run
 * again on a live row without a new spawn.
 */
#include "ui/slots/activity/qm_ui_layout_explore_pet_slot.h"

#include <string>

#include "context/pet/cd_pet.h"
#include "context/util/qm_util_widget_kit.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/ports/qm_slot_farming_windows.h"

RT_RECORD(QmUILayoutExplorePetSlot, QmUILayoutDrawItem, RT_FIELD(m_petInfoWidget), RT_FIELD(m_petEmptyWidget),
          RT_FIELD(m_starPetIcon), RT_FIELD(m_petLevel), RT_FIELD(m_petName), RT_FIELD(m_petEvolutionLv),
          RT_FIELD(m_petGradeIcon), RT_FIELD(m_gfPoint), RT_FIELD(m_gfState_Bad), RT_FIELD(m_gfState_Good),
          RT_FIELD(m_gfProgressBar), RT_FIELD(m_gfIcon), RT_FIELD(m_selectIcon), RT_FIELD(m_gfNeedIcon),
          RT_FIELD(m_petHandler))
RT_COMPONENT(QmUILayoutExplorePetSlot)

namespace {
// Both helpers skip an unset reference, so a row laid out without one of these widgets still fills
// the others.
template <class W>
void Show(const rt::Ref<W>& widget, bool on) {
  if (widget) widget->GetGameObject()->SetActive(on);
}
void SetText(const rt::Ref<rt::ui::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}
}  // namespace

eQmLayoutSpawnResult QmUILayoutExplorePetSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  // A record of another type gives null here and is handled like a record without a pet.
  const auto data = QmSlotRecord::Exact<SlotData>(*this);
  if (!data || !data->m_pet) {
    // Nothing of the pet a pooled row showed before stays.
    Clear();
    return eQmLayoutSpawnResult::None;
  }
  const CDPet* pet = data->m_pet.get();
  if (IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(m_petHandler.Get())) {
    // Clipping panel and display type are handed over ahead of the spawn call, so they are in
    // place when the pet appears.
    handler->SetClippingRectFirst(QmSlotItemPicture::ListClipRect(*this));
    handler->SetDisplayType(IQmUIObjectHandler::eDisplayType::Pet);
    handler->SpawnPetObjectInUI(pet->PetId, pet->PetEvolutionStep());
  }
  Show(m_starPetIcon, data->m_isStarPet);
  SetPetInfo(pet);
  UpdateGFPoint(pet);
  UpdateCheckIcon(SlotFarmingWindowsSeam()->IsContainsPet(pet));
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutExplorePetSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // The model is dropped when the row goes back to the pool; the texts stay until the next spawn
  // overwrites or clears them.
  if (IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(m_petHandler.Get())) handler->DespawnObject();
  UpdateCheckIcon(false);
}

void QmUILayoutExplorePetSlot::SetPetInfo(const CDPet* pet) {
  if (!pet) return;
  // The name the player gave the pet prints as typed.
  SetText(m_petName, rt::ui::UIText::EscapeSymbols(pet->PetName().value_or("")));
  const std::string level = pet->PetLvText().value_or("");
  // At the level cap the pet's own level text is printed alone; below it the prefix is added, so
  // "12" becomes "Lv12".
  SetText(m_petLevel, pet->IsMaxLv() ? level : rt::Format("Lv{0}", {level}));
  const int32_t step = pet->PetEvolutionStep();
  // Hidden for step 0 so a pooled row shows no other pet's step.
  if (step >= 1) SetText(m_petEvolutionLv, rt::Format("+{0}", {step}));
  Show(m_petEvolutionLv, step >= 1);
  if (m_petGradeIcon)
    QmUtil::SetSpriteInfo(m_petGradeIcon.Get(), pet->PetGradeAtlasType(), pet->PetGradeSpriteName().value_or(""));
}

void QmUILayoutExplorePetSlot::UpdateGFPoint(const CDPet* pet) {
  if (!pet) return;
  SetText(m_gfPoint, std::to_string(pet->PetGFPoint()));
  const Type_PetStatus status = pet->PetStatusType();
  // Any status but Good writes its name into the Bad label, yet that label is shown for Bad alone,
  // so a status that is neither leaves both hidden.
  SetText(status == Type_PetStatus::Good ? m_gfState_Good : m_gfState_Bad, pet->PetGFName().value_or(""));
  Show(m_gfState_Good, status == Type_PetStatus::Good);
  Show(m_gfState_Bad, status == Type_PetStatus::Bad);
  if (m_gfIcon) QmUtil::SetSpriteInfo(m_gfIcon.Get(), pet->PetGFAtlasType(), pet->PetGFSpriteName().value_or(""));
  if (m_gfProgressBar) {
    // Both values are cast before dividing: 30 of 120 gives 0.25, where an integer division would
    // give 0.
    const int32_t max = pet->PetGFPointMax();
    // An empty range reads as an empty bar rather than a division by zero.
    m_gfProgressBar->SetValue(max != 0 ? static_cast<float>(pet->PetGFPointCur()) / static_cast<float>(max) : 0.0f);
  }
  Show(m_gfNeedIcon, status == Type_PetStatus::Bad);
}

void QmUILayoutExplorePetSlot::UpdateCheckIcon(bool show) { Show(m_selectIcon, show); }

void QmUILayoutExplorePetSlot::Clear() {
  if (IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(m_petHandler.Get())) handler->DespawnObject();
  // The list holds pointers to the members, so the loop reaches the row's own references without
  // copying them.
  for (const rt::Ref<rt::ui::UILabel>* label : {&m_petLevel, &m_petName, &m_petEvolutionLv, &m_gfPoint, &m_gfState_Bad, &m_gfState_Good})
    SetText(*label, "");
  Show(m_starPetIcon, false);
  Show(m_petEvolutionLv, false);
  Show(m_gfState_Bad, false);
  Show(m_gfState_Good, false);
  Show(m_gfNeedIcon, false);
  if (m_gfProgressBar) m_gfProgressBar->SetValue(0.0f);
  UpdateCheckIcon(false);
}
