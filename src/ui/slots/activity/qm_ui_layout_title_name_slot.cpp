/*
 * Draws one title row and reports when the player puts the title on or takes it off. Spawning
 * compares the record with the profile's worn title, fills the texts and sets the buttons, then
 * remembers the achievement id for later taps. Button taps arrive by name through OnMessage and
 * leave through one signal shared by all rows. An optional indicator is attached to Slot_Body and
 * must be taken off when the row returns to the pool.
 */
#include "ui/slots/activity/qm_ui_layout_title_name_slot.h"

#include "context/achievement/cd_achievement.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "gamedata/world/achieve_info_table.h"
#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui/slots/common/qm_slot_record.h"

RT_RECORD(QmUILayoutTitleNameSlot, QmUILayoutDrawItem, RT_FIELD(Slot_Body), RT_FIELD(Label_Title), RT_FIELD(Label_Info),
          RT_FIELD(Sprite_Medal), RT_FIELD(Sprite_Mark), RT_FIELD(Btn_UseTitle), RT_FIELD(Btn_UnUseTitle))
RT_COMPONENT(QmUILayoutTitleNameSlot)

#define QM_TITLE_NAME_SLOT_MESSAGES(X) X(OnClickUse) X(OnClickUnUse)
RT_MESSAGE_NAMES(QmTitleNameSlotMessages, QM_TITLE_NAME_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_TITLE_NAME_SLOT_MESSAGES)


void QmUILayoutTitleNameSlot::ItemSlotData::CheckUsingTitle() {
  const CDUser* user = ClientData::MyUser();
  const int32_t worn = user && user->Profile ? user->Profile->TitleID() : 0;
  // A worn id of 0 means no title, so it is ruled out first; otherwise an achievement with id 0
  // would match a player who wears nothing.
  isUsingTile = worn != 0 && m_AchieveSetInfo && worn == m_AchieveSetInfo->m_AchievementId;
}

eQmLayoutSpawnResult QmUILayoutTitleNameSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  // Runs before the record check, so that a row reused without a fitting record also drops its old
  // indicator.
  UpdateIndicator();
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (!data) return eQmLayoutSpawnResult::None;
  if (data->m_AchieveSetInfo) {
    // The flag is stored in the record and may be out of date, so it is worked out anew at each
    // spawn before the buttons use it.
    data->CheckUsingTitle();
    SetTitleSlot(*data->m_AchieveSetInfo);
    CheckButtonUpdate(data->isUsingTile);
    // Kept because OnClickUse sends this id without reading the record again.
    mAchieveId = data->m_AchieveSetInfo->m_AchievementId;
  }
  EventExecuteUpdateInfo();
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutTitleNameSlot::SetTitleSlot(CDAchievementInfo& info) {
  // A pooled row must not keep another title's medal and texts when this one has no table row.
  const Quenmar::GameData::DBC_AchieveInfoTable* row = info.AchievementData();
  if (Sprite_Medal) Sprite_Medal->SetSpriteName(row ? row->IconId() : "");
  if (Label_Title) Label_Title->SetText(row ? row->TitleName() : "");
  if (Label_Info) Label_Info->SetText(row ? row->AchieveDescription() : "");
}

// The two buttons are opposites, and the mark goes with the take-off button: a worn title shows
// Btn_UnUseTitle and Sprite_Mark.
void QmUILayoutTitleNameSlot::CheckButtonUpdate(bool isUsing) {
  if (Btn_UseTitle) Btn_UseTitle->SetActive(!isUsing);
  if (Btn_UnUseTitle) Btn_UnUseTitle->SetActive(isUsing);
  if (Sprite_Mark) Sprite_Mark->GetGameObject()->SetActive(isUsing);
}

namespace {
rt::Signal<void(int32_t)> g_UseTitle;
}  // namespace

rt::Sink<void(int32_t)> QmUILayoutTitleNameSlot::OnUseTitle() { return g_UseTitle.GetSink(); }

// The row switches at once and does not wait for the reply; the window rechecks every title row
// after it.
void QmUILayoutTitleNameSlot::OnClickUse() {
  g_UseTitle.Raise(mAchieveId);
  CheckButtonUpdate(true);
}

void QmUILayoutTitleNameSlot::OnClickUnUse() {
  // An id of 0 tells the listener to wear no title.
  g_UseTitle.Raise(0);
  CheckButtonUpdate(false);
}

// The indicator follows the record's option, and None or a missing record removes it. A null
// optionSet makes SpawnIndicator use the panel's call without options.
void QmUILayoutTitleNameSlot::UpdateIndicator(const TIndicatorOption* optionSet) {
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  if (data && data->m_IndicatorOption != eQmIndicatorOption::None) {
    SpawnIndicator(data->m_IndicatorOption, optionSet);
    isShowIndicator = true;
    return;
  }
  isShowIndicator = false;
  DespawnIndicator();
}

void QmUILayoutTitleNameSlot::SpawnIndicator(eQmIndicatorOption option, const TIndicatorOption* optionSet) {
  QmUIPanelIndicatorMgr* panel = QmUIPanelIndicatorMgr::Get();
  // Indicators hang on Slot_Body, so without it or the panel manager there is nothing to attach.
  if (!panel || !Slot_Body) return;
  if (optionSet)
    panel->SpawnIndicator(Slot_Body.Get(), option, optionSet);
  else
    panel->SpawnIndicator(Slot_Body.Get(), option);
}

void QmUILayoutTitleNameSlot::DespawnIndicator() {
  if (QmUIPanelIndicatorMgr* panel = QmUIPanelIndicatorMgr::Get(); panel && Slot_Body)
    panel->DeSpawnIndicator(Slot_Body.Get());
}

void QmUILayoutTitleNameSlot::OnDespawnedDrawItem() {
  // The record is checked before the base call, in case despawning releases it. Rows without a
  // title record skip the indicator cleanup.
  const bool wasTitle = QmSlotRecord::Exact<ItemSlotData>(*this) != nullptr;
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  if (!wasTitle) return;
  isShowIndicator = false;
  DespawnIndicator();
}

// Both taps are consumed here by returning true, and other names go on to the base class.
bool QmUILayoutTitleNameSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmTitleNameSlotMessages::OnClickUse) {
    OnClickUse();
    return true;
  }
  if (name == QmTitleNameSlotMessages::OnClickUnUse) {
    OnClickUnUse();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Has to accept the same names as OnMessage, so a new button message must be added in both places.
bool QmUILayoutTitleNameSlot::HandlesMessage(std::string_view name) const {
  return name == QmTitleNameSlotMessages::OnClickUse || name == QmTitleNameSlotMessages::OnClickUnUse || QmUILayoutDrawItem::HandlesMessage(name);
}
