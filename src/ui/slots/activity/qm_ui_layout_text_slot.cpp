/*
 * Shows one text in either a normal or a dimmed label, depending on whether the player's birthday
 * is public. Spawning writes the text and picks the label, and Update follows later changes of the
 * setting while the row lives.
 */
#include "ui/slots/activity/qm_ui_layout_text_slot.h"

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/slots/common/qm_slot_record.h"

RT_RECORD(QmUILayoutTextSlot, QmUILayoutDrawItem, RT_FIELD(m_TextLabel), RT_FIELD(m_TextLabel_Disable))
RT_COMPONENT(QmUILayoutTextSlot)

bool QmUILayoutTextSlot::ShowBirthday() {
  // Without a user or profile the birthday counts as private.
  const CDUser* user = ClientData::MyUser();
  return user && user->Profile && user->Profile->ShowBirthday();
}

void QmUILayoutTextSlot::ApplyPublicity(bool shown) {
  if (m_TextLabel) m_TextLabel->GetGameObject()->SetActive(shown);
  if (m_TextLabel_Disable) m_TextLabel_Disable->GetGameObject()->SetActive(!shown);
}

eQmLayoutSpawnResult QmUILayoutTextSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  if (const auto data = QmSlotRecord::Derived<TextData>(*this)) {
    ApplyPublicity(ShowBirthday());
    // Both labels get the text, so a later switch only has to toggle which one is active.
    if (m_TextLabel) m_TextLabel->SetText(data->Text);
    if (m_TextLabel_Disable) m_TextLabel_Disable->SetText(data->Text);
  }
  EventExecuteUpdateInfo();
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutTextSlot::Update() {
  const bool shown = ShowBirthday();
  // Spawning does not store its state in CurrentState, so the first Update may apply the same
  // state once more, which changes nothing.
  if (shown == CurrentState) return;
  ApplyPublicity(shown);
  CurrentState = shown;
}

// The picker reads the centred row itself; a tap changes nothing.
void QmUILayoutTextSlot::OnClick() {}
