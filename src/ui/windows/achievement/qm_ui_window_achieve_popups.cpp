/*
 * Drives two popups that each present one achievement from its table row. The complete popup is
 * given an id through SetResultPopup, copies the row into the shared CDAchieveResult once it is
 * shown, and sends the reward flying when it starts to hide. The id has to be set before showing,
 * because OnShowAfter reads it. The banner instead waits for the ShowAsk signal, looks the id up
 * in the player's book and shows itself when it finds an entry.
 */
#include "ui/windows/achievement/qm_ui_window_achieve_popups.h"

#include "context/achievement/cd_achievement.h"
#include "context/client_data.h"
#include "context/user/cd_user.h"
#include "context/hud/cd_hud_display.h"
#include "gamedata/world/achieve_info_table.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui/windows/mission/qm_mission_reward_flyout.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"
#include "ui_base/framework/qm_borrowed_context.h"

RT_RECORD(QmUIWindowAchieveCompletePopup, QmUIWindow, RT_FIELD(ItemRect), RT_FIELD(ItemIcon),
          RT_FIELD(Sprite_Reward_Item), RT_FIELD(Sprite_Reward_Gold), RT_FIELD(Sprite_Reward_Cash),
          RT_FIELD(SPrite_Reward_Heart))
QM_UI_WINDOW_REGISTER(WindowAchievementResult, Achievement_result, QmUIWindowAchieveCompletePopup)
RT_RECORD(QmUIWindowAchieveObtainPopup, QmUIWindow, RT_FIELD(ObtainDelay), RT_FIELD(Sprite_Medal), RT_FIELD(Label_name),
          RT_FIELD(Label_des))
QM_UI_WINDOW_REGISTER(WindowAchieveObtainPopup, Achievement_obtain, QmUIWindowAchieveObtainPopup)

using namespace Quenmar::GameData;


namespace {

// A sprite that isn't wired gives null as the starting object of the reward's flight.
rt::GameObject* ObjectOf(const rt::Ref<rt::ui::UISprite>& sprite) { return sprite ? sprite->GetGameObject() : nullptr; }

}  // namespace

// One list feeds the name table, the registration and the constructor's binding, so a handler
// added here reaches all three.
#define QM_UI_ACHIEVE_COMPLETE_METHODS(X) X(OnClickShare) X(Close)
RT_MESSAGE_NAMES(QmUIAchieveCompleteMessages, QM_UI_ACHIEVE_COMPLETE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_ACHIEVE_COMPLETE_METHODS)

QmUIWindowAchieveCompletePopup::QmUIWindowAchieveCompletePopup() {
  RT_MESSAGE_METHODS(QmUIAchieveCompleteMessages, QM_UI_ACHIEVE_COMPLETE_METHODS);
}

void QmUIWindowAchieveCompletePopup::OnShowAfter() {
  // The shared result becomes the window's context before it is filled, so the update event at the
  // end of SetResultPopupData finds it in place.
  SetContext(QmBorrowedContext(CDAchieveResult::Get()));
  SetResultPopupData(mAchieveID);
}

void QmUIWindowAchieveCompletePopup::SetResultPopupData(int32_t achieveId) {
  const DBC_AchieveInfoTable* row = DBC_AchieveInfoTable::GetData(achieveId, false);
  CDAchieveResult* result = CDAchieveResult::Get();
  // Has to precede the setters: SetRewItem stores an item only while the stored id is 0, so an id
  // left from an earlier claim would block the new one.
  result->init();
  result->AchieveID = achieveId;
  if (row) {
    result->SetAchieveTitle(row->AchieveName());
    result->SetGradeIconName(row->IconId());
    // An item reward has an id and a count; the other types have a single amount, which goes to
    // the field of its type.
    if (row->RewType == Ref_RewardType::ITEM) SetRewItem(row->RewItemId(), row->RewItemCnt());
    else IsRewTypeStatusValue(row->RewType, row->RewStatusValue());
  }
  result->SetIsBtnShare(true);
  EventExecuteUpdateInfo();
}

void QmUIWindowAchieveCompletePopup::SetRewItem(int32_t ItemId, int32_t ItemCnt) {
  if (ItemIcon) ItemIcon->SetItem(ItemId, ItemRect.Get());
  CDAchieveResult* result = CDAchieveResult::Get();
  // The first item stays the stored reward. After (101, 3), a call with (205, 1) changes the icon,
  // but the result keeps 101 with count 3, and that is what flies on hiding.
  if (result->RewItemId() == 0) {
    result->SetRewItemId(ItemId);
    result->SetRewItemCnt(ItemCnt);
  }
}

// False means the type has no amount field here, which includes ITEM, and that nothing was stored.
bool QmUIWindowAchieveCompletePopup::IsRewTypeStatusValue(Ref_RewardType RewardType, int32_t StatusValue) {
  CDAchieveResult* result = CDAchieveResult::Get();
  switch (RewardType) {
    case Ref_RewardType::CASH: result->SetRewCash(StatusValue); return true;
    case Ref_RewardType::HEART: result->SetRewHeart(StatusValue); return true;
    case Ref_RewardType::GOLD: result->SetRewGold(StatusValue); return true;
    default: return false;
  }
}

void QmUIWindowAchieveCompletePopup::OnHideActionStart() {
  CDAchieveResult* result = CDAchieveResult::Get();
  // The row is taken from the shared result, not from mAchieveID, so the result must still
  // describe this claim when the window starts to hide.
  const DBC_AchieveInfoTable* row = result->AchieveInfoTable();
  if (row) {
    switch (row->RewType) {
      case Ref_RewardType::GOLD:
        QmMissionRewardFlyOut::Fly(row->RewType, 0, row->RewStatusValue(), ObjectOf(Sprite_Reward_Gold), GetGameObject());
        break;
      case Ref_RewardType::HEART:
        QmMissionRewardFlyOut::Fly(row->RewType, 0, row->RewStatusValue(), ObjectOf(SPrite_Reward_Heart), GetGameObject());
        break;
      case Ref_RewardType::CASH:
        QmMissionRewardFlyOut::Fly(row->RewType, 0, row->RewStatusValue(), ObjectOf(Sprite_Reward_Cash), GetGameObject());
        break;
      // Items fly with the id and count kept by SetRewItem; the cases above pass 0 as the id and
      // take the amount from the table row.
      case Ref_RewardType::ITEM:
        QmMissionRewardFlyOut::Fly(row->RewType, result->RewItemId(), result->RewItemCnt(), ObjectOf(Sprite_Reward_Item),
                                   GetGameObject());
        break;
      default: break;
    }
  }
  // Runs whether or not a reward flew, also when there is no table row.
  CDHudDisplay::SettingEnd();
}

void QmUIWindowAchieveCompletePopup::Close() { CloseWindow(this); }

void QmUIWindowAchieveCompletePopup::OnClickShare() {
  if (QmUIWindowTimelineWrite* write = QmUIMode::WindowTimelineWrite()) write->SetGameFeedWrite_Achieve(mAchieveID);
}

#define QM_UI_ACHIEVE_OBTAIN_METHODS(X) X(OnClick)
RT_MESSAGE_NAMES(QmUIAchieveObtainMessages, QM_UI_ACHIEVE_OBTAIN_METHODS)

QmUIWindowAchieveObtainPopup::QmUIWindowAchieveObtainPopup() {
  RT_MESSAGE_METHODS(QmUIAchieveObtainMessages, QM_UI_ACHIEVE_OBTAIN_METHODS);
}

void QmUIWindowAchieveObtainPopup::OnAwakeUI() {
  // Connected on awake and not on show, since this signal is what shows the window. The scoped
  // connection ends with the window, so the captured this is not called after it is gone.
  m_ShowAsk = CDAchievementBanner::ShowAsk().OnAsked().Connect([this](int32_t id) { Announce(id); });
}

void QmUIWindowAchieveObtainPopup::Announce(int32_t achievementId) {
  // Handed over before the lookup, so the banner object gets the delay even when the id turns out
  // to be unknown.
  CDAchievementBanner::Get()->ObtainDelay = ObtainDelay;
  CDUser* user = ClientData::MyUser();
  CDAchievement* book = user && user->Achievement ? user->Achievement.get() : CDAchievement::Get();
  const auto& infos = book->AchievementInfoDict();
  const auto it = infos.find(achievementId);
  // Leaves before ShowWindow, so an id the book doesn't hold opens no empty banner.
  if (it == infos.end() || !it->second) return;
  QmUIWindow::ShowWindow(this);
  SetData(*it->second);
}

void QmUIWindowAchieveObtainPopup::SetData(CDAchievementInfo& info) {
  if (const DBC_AchieveInfoTable* row = info.AchievementData()) {
    if (Sprite_Medal) Sprite_Medal->SetSpriteName(row->IconId());
    if (Label_name) Label_name->SetText(row->AchieveName());
    if (Label_des) Label_des->SetText(row->AchieveDescription());
  }
  EventExecuteUpdateInfo();
}

void QmUIWindowAchieveObtainPopup::OnClick() { QmUIMode::Begin(eQmUIMode::Achievement, QmUIMode::useWindowTask); }
