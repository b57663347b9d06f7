#pragma once
// The returning-player quests: a time-limited set of quests that share one extra reward. A
// greeting NPC by the player's retention kind, the extra reward, one row per quest of the set
// (completed from its row) and a countdown to the set's end on the server clock; when every
// quest is completed the player claims the extra reward, which the retention result window
// shows. When the countdown runs out the window closes itself (mode Quest_Retention).

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "context/quest/qm_reward_action_info.h"
#include "requests/qm_request_quest.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UIPanel;
}  // namespace rt::ui
class CDQuestInfo;
class CDQuestRetention;
class CDQuestStepInfo;
class QmObjectHandler;
class QmUIBaseItemSlotInfo;
class QmUILayoutQuestRetentionSlot;
class QmUILayoutScrollView;
struct CompleteQuestRewardExtraRes;
struct FinishQuestRes;

class QmUIWindowQuestRetentionMain : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowQuestRetentionMain);
  // The NPC and dialogue shown to one retention kind.
  struct NPCSetting {
    RT_DESCRIBED(NPCSetting);
    int32_t DisplayNpcID = 0;
    int32_t dialogText = 0;  // a UI text id
  };
  // After the countdown's end the window leaves this late.
  static constexpr float kCloseDelay = 0.2f;

  QmUIWindowQuestRetentionMain();

  // Template.
  rt::Ref<QmObjectHandler> objectHandler;
  rt::Ref<QmUILayoutScrollView> scrollView;
  rt::Ref<rt::ui::UIPanel> scrollRect;
  NPCSetting npcNormalUser, npcNewUser, npcComebackUser;
  std::vector<rt::Ref<QmUIBaseItemSlotInfo>> RewardItemIcon;
  rt::Ref<rt::GameObject> goRewardItems;

  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> ItemDatas;
  std::map<int32_t, NPCSetting> NPCSettingDict;
  std::vector<std::shared_ptr<CDQuestRetention>> m_QuestList;
  int32_t m_RewExtraGroupID = 0;
  int32_t m_LastRewExtraGroupID = 0;
  std::shared_ptr<CDQuestStepInfo> mShortCutStepinfo;
  rt::Ref<QmUILayoutQuestRetentionSlot> mRequestQuestStepCompleteSlot;
  int32_t PassStepId = 0;
  rt::Ref<QmUILayoutQuestRetentionSlot> mRequestQuestCompleteSlot;

  static QmUIWindowQuestRetentionMain* Get();

  // Rebuilds the list keeping the scroll position.
  void UpdateQuestList();
  void OnClickShortCut(QmUILayoutQuestRetentionSlot& row, int index);
  void SetPopupPass(QmUILayoutQuestRetentionSlot& row, int index);
  void OnClickQuestComplete(QmUILayoutQuestRetentionSlot& row);
  void PlayRewardAction(const std::vector<RewardActionInfo>& rewards);
  // The finish reply while mode Quest_Retention is on the stack. The hold keeps the input locked
  // until the completion step, which runs on every path (also without the row).
  void Res_QuestComplete_Orvik(const FinishQuestRes& res, QmQuestHold hold, QmQuestLevelUps levelUps);
  void Res_CompleteQuestRewardExtra_Orvik(const CompleteQuestRewardExtraRes& res, QmQuestHold hold,
                                          QmQuestLevelUps levelUps);
  // The target count of the last shortcut step when the item is that step's item; else 0.
  int32_t CurrentQuestRequireCount(int32_t itemId) const;
  void OnClickRewardComplete();
  void Close();
  static int32_t GetSlotQuestID(const QmUILayoutQuestRetentionSlot* row);

  bool IsCompletionPending() const { return pending_ != nullptr; }
  bool HasTimeLeft() const;

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;

 private:
  struct PendingFinish;
  // A finish or reward-extra offered through CDQuestFinish (heard for the window's life).
  rt::ScopedConnection finishOffered_;
  void Init();
  void SetNPC(int32_t retentionType);
  void UpdateQuestRetention(int32_t groupId);
  void ShowExtraReward();
  void SetQuestList(bool keepScroll);
  void UpdateLayoutScroll(bool keepScroll);
  void UpdateQuestListStatus();
  void OnLimitTimeEnd();
  void QueueComplete(int32_t questId);
  void QuestCompleteOrvik();
  std::shared_ptr<CDQuestInfo> QuestOf(const QmUILayoutQuestRetentionSlot* row) const;

  std::shared_ptr<PendingFinish> pending_;
};
