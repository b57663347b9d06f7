#pragma once
// The guild member list (window type Guild_Member_Main, UI mode Guild_Main) with the day's
// attendance, its result popup (Guild_Attend_Result) and the attendance reward table
// (Guild_Popup_Reward). The members live in CDGuild; the member-list and attendance replies call
// back into these windows through the guild window port.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/util/qm_remain_seconds_watch.h"
#include "runtime/base/date_time.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

class QmUILayoutScrollView;
namespace rt::ui {
class UILabel;
class UIToggle;
class UIToggledObjects;
}  // namespace rt::ui

// The messenger's friend data have arrived (the friend marks of the rows need them). Without a
// messenger sign-in there is nothing to wait for.
using QmGuildFriendDataReady = std::function<bool()>;
rt::Seam<QmGuildFriendDataReady>& GuildFriendDataReadySeam();

class QmUIWindowGuild : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuild);
  QmUIWindowGuild();

  // The friend-data wait gives up after this long on the game clock and asks for the list anyway.
  static constexpr float kFriendDataWaitSeconds = 10.0f;

  rt::Ref<QmUILayoutScrollView> GuildLayoutScrollView;
  rt::Ref<rt::ui::UIToggle> m_HeartToggle;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> GuildItemDatas;
  bool IsOpenDone = false;

  // On: by position; off: by the last visit.
  bool IsHeartSort() const { return m_IsHeartSort; }
  void SetIsHeartSort(bool value);

  // The member-list reply stored in CDGuild: bound, sorted by the switch, built (heard while
  // shown, as is the player's attendance, which rebuilds the rows).
  void ShowGuildWindow();
  // Rebuilds the rows from CDGuild's list (shown reversed); `isattend` marks the player's own
  // entry as attended today. The day's attendance count is written as the rows are made.
  void SetGuildList(bool isattend);
  void OnButton_SortByVisitTime();
  void OnButton_RewardInfoPopup();

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  static rt::Routine WaitFriendDataAndAsk(rt::Ref<QmUIWindowGuild> self);
  void SortBySwitch();
  void ClearRows();
  rt::ui::UIToggledObjects* ToggledObject();

  bool m_IsHeartSort = true;
  rt::Ref<rt::ui::UIToggledObjects> toggledObject;
};

class QmUIWindowGuildAttendResult : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuildAttendResult);
  QmUIWindowGuildAttendResult();

  rt::Ref<rt::ui::UILabel> m_CountLabel;
  rt::Ref<rt::GameObject> m_ItemBoxSprite, m_ItemCertificateSprite;

  // From CDGuildAttendResult as it opens, and again when new rewards come while it shows: one
  // reward id, the certificate; more, the item box. The count names every reward received.
  void ShowResultWindow();
  void OnButton_Confirm();

 protected:
  void OnShowBefore() override;
};

class QmUIWindowPopupGuildRewardInfo : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPopupGuildRewardInfo);
  QmUIWindowPopupGuildRewardInfo();

  rt::Ref<rt::ui::UILabel> m_RemainTime;
  std::vector<rt::Ref<rt::ui::UILabel>> m_RewardLabel, m_CountLabel, m_ConditionLabel;
  rt::DateTime ExpireTime;

  void ShowRewardPopUp();
  void OnClick_CloseWindow();

 protected:
  void OnShowAfter() override;
  void OnUpdateUI() override;

 private:
  QmUtil::RemainSecondsWatch remainWatch_;
};
