#pragma once
// One quest of the player: the requesting NPC, title and script, up to three steps with their
// progress, icons, shortcuts and passes, the rewards, the time limit, the previous and next
// quest of the home list and the cut-scene replay. Completing runs a fixed sequence: the items
// the quest takes fly out, the finish reply is applied, the result window shows the rewards and
// the zone-opening result and the level-up window follow when the completion brought them.
// Every lasting quest state is the server's; the window shows CDQuestMain (mode Quest).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/util/qm_remain_seconds_watch.h"
#include "requests/qm_request_quest.h"
#include "runtime/base/date_time.h"
#include "runtime/base/seam.h"
#include "runtime/engine/math/vector3.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui/windows/quest/qm_quest_item_minus.h"
#include "ui/windows/quest/qm_quest_window_steps.h"

class CDQuestInfo;
class CDQuestStep;
class CDQuestStepInfo;
class QmObjectHandler;
class QmUIBaseItemSlotInfo;
struct FinishQuestRes;

class QmUIWindowQuestMain : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowQuestMain);
  enum class eSetQuestInfoResult : int32_t { None = 0, QuestMode = 1, CutSceneMode = 2 };
  static constexpr int kStepSlots = 3;
  // After the time ran out on a quest that cannot be completed, the window leaves this late.
  static constexpr float kLeaveDelay = 0.2f;

  QmUIWindowQuestMain();

  // Template.
  rt::Ref<QmObjectHandler> ObjectHandler;
  std::vector<rt::Ref<rt::Component>> ObjectHandlerStepIcon;
  std::vector<rt::Ref<QmUIBaseItemSlotInfo>> RewardItemIcon;
  rt::Ref<rt::GameObject> goRewardItems;
  std::vector<rt::Ref<rt::GameObject>> objMinusItem;

  int32_t mQuestID = 0;
  int32_t PassStepId = 0;
  std::array<int32_t, kStepSlots> MinusItemID{};
  std::array<int32_t, kStepSlots> MinusItemCount{};
  std::shared_ptr<CDQuestStepInfo> mShortCutStepinfo;
  rt::DateTime RemainEndTime;

  static QmUIWindowQuestMain* Get();

  eSetQuestInfoResult SetQuestInfo(int32_t questId);
  void SetQuestInfo(const std::shared_ptr<CDQuestInfo>& quest);
  // Refills from the player's record of the shown quest.
  void UpdateQuestInfo();
  // The watched cut-scene steps of the shown quest are reported.
  void QuestStepCheck();
  void OutQuestNpc();
  // The target count of the last shortcut step when the item is that step's item; else 0.
  int32_t CurrentQuestRequireCount(int32_t itemId) const;
  // The finish reply while mode Quest is on the stack. The hold keeps the input locked until
  // the completion step; the level-ups show after the result window.
  void Res_QuestComplete_Orvik(const FinishQuestRes& res, QmQuestHold hold, QmQuestLevelUps levelUps);

  void OnClickExit();
  void OnClickPrevQuest();
  void OnClickNextQuest();
  void OnClickCutScene();
  void OnClickShortCut(int index);
  void OnClickShortCut1() { OnClickShortCut(0); }
  void OnClickShortCut2() { OnClickShortCut(1); }
  void OnClickShortCut3() { OnClickShortCut(2); }
  void OnClickPassStep(int index);
  void OnClickPassStep1() { OnClickPassStep(0); }
  void OnClickPassStep2() { OnClickPassStep(1); }
  void OnClickPassStep3() { OnClickPassStep(2); }
  void OnClickQuestComplete();
  void Call_StepComplete();

  // Whether a finish reply is kept until its completion step runs.
  bool IsCompletionPending() const { return pending_ != nullptr; }

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideBefore() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;

 private:
  struct PendingFinish;
  QmUtil::RemainSecondsWatch remainWatch_;
  // A finish offered through CDQuestFinish (heard for the window's life).
  rt::ScopedConnection finishOffered_;
  std::vector<rt::ScopedConnection> asked_;
  // This is the quest window the window manager holds (made already).
  bool IsHeldByManager();
  void FillStep(CDQuestStep& step, const CDQuestStepInfo& info, rt::Component* iconView, int slot);
  void ShowReward(int slot, const CDQuestInfo& quest);
  void QuestShortCut();
  void QueueComplete();
  void QuestCompleteOrvik();
  std::shared_ptr<CDQuestInfo> ShownQuest() const;

  std::shared_ptr<PendingFinish> pending_;
  // A new quest's cut scene plays first; the window is filled when it hides.
  bool waitsForCutScene_ = false;
  int32_t readRequestedFor_ = 0;  // the new quest whose read this showing asked for
};

