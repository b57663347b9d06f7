#pragma once
// The day's total mission reward claimed (window type Daily_Mission_Result): the rewards the
// server's answer gave, as two fixed rows or a list for three or more, a character playing a
// happy animation every five seconds, and on closing the fly-outs to the HUD and the way back
// to the room. The answer is applied when it arrives, with the HUD counters held until the
// fly-outs start, so closing late or never loses nothing.

#include <memory>
#include <vector>

#include "runtime/engine/routine.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"

class QmObjectHandler;
class QmUIChildWidgetAlign;
class QmUILayoutRewardSlot;
struct GivenReward;
struct ReceiveCompleteMissionRewardRes;
struct Reward;

class QmUIWindowDailyMissionResult : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowDailyMissionResult);
  static constexpr float kAnimationSeconds = 5.0f;

  QmUIWindowDailyMissionResult();
  ~QmUIWindowDailyMissionResult() override;

  rt::Ref<QmObjectHandler> m_ObjectHandler;
  rt::Ref<QmUILayoutScrollView> RewardScrollView;
  std::vector<rt::Ref<QmUILayoutRewardSlot>> m_eachRewardSlots;
  rt::Ref<QmUIChildWidgetAlign> m_eachRewardAlign;
  QmUILayoutScrollView::Items LayoutItems;
  std::shared_ptr<ReceiveCompleteMissionRewardRes> resData;

  void ShowMissionResultWindow(const ReceiveCompleteMissionRewardRes* data);
  void OnButton_MissionResultWindow();
  void SetAnimation();

  // The row data of one reward, or none for a reward of no amount.
  std::shared_ptr<QmUILayoutItem::DrawData> CreateItemSlotData(const Reward& reward) const;
  // The list row showing that reward, or none (always none while the fixed rows are used).
  rt::GameObject* GetLayoutObject(int32_t rewardType, int32_t itemId) const;
  // How many animation calls ran (the repeating call's count).
  int AnimationCalls() const { return m_animationCalls; }

 protected:
  void OnAwakeUI() override;
  void OnHideActionStart() override;
  void OnHideAfter() override;
  void OnDestroyUI() override;

 private:
  std::vector<std::shared_ptr<Reward>> Rewards() const;
  void UpdateLayout();
  void AddTotalReward(const GivenReward& givenReward);
  void ApplyAnswer();
  void ReleaseHud();
  rt::Routine AnimationLoop();
  // The mission context's total rewards, heard for the window's whole life (it is made hidden
  // just before one is taken).
  rt::ScopedConnection m_totalRewardTaken;

  rt::Ref<rt::Component> m_animationHost;
  bool m_hudHeld = false;
  int m_animationCalls = 0;
};
