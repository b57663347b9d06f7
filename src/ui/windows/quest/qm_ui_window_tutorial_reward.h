#pragma once
// The general window for gains: a tutorial save point's reward, what a pet brought back from an
// expedition and the contents of an opened treasure box. Gains are listed as reward rows; on
// closing each flies from its row to its HUD counter and the frozen counters are released.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "context/quest/qm_reward_action_info.h"
#include "network/messages/account_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "runtime/base/seam.h"
#include "runtime/base/signal.h"
#include "runtime/engine/routine.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UILabel;
class UIPanel;
}  // namespace rt::ui
class QmObjectHandler;
class QmUILayoutScrollView;
class QmUIButton;
class QmUIChildWidgetAlign;
struct ConfirmExplorePetRes;

class QmUIWindowTutorialReward : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowTutorialReward);
  static constexpr float kAnimationSeconds = 5.0f;

  QmUIWindowTutorialReward();

  // ---- template data
  rt::Ref<QmObjectHandler> m_ObjectHandler;
  rt::Ref<QmObjectHandler> PetHandler;
  rt::Ref<QmUILayoutScrollView> RewardScrollView;
  rt::Ref<rt::ui::UIPanel> m_UIRect;
  rt::Ref<rt::ui::UILabel> Label_Title;
  rt::Ref<rt::ui::UILabel> Label_Reward;
  rt::Ref<QmUIButton> Button_Share;
  rt::Ref<QmUIChildWidgetAlign> ButtonAlign;

  // ---- state
  std::vector<std::shared_ptr<QmUILayoutItem>> LayoutItems;
  std::shared_ptr<SaveTutorialRes> RewardResult;
  std::map<int32_t, int32_t> PetExploreItemDic;
  std::vector<std::shared_ptr<GivenReward>> TreasureReward;
  std::vector<std::shared_ptr<GivenReward>> m_rewards;

  // The window, made on first use; none without the window manager.
  static QmUIWindowTutorialReward* Get();
  // The money in `result` is the gain only; the caller froze its HUD counters.
  void ShowTutorialRewardWindow(const SaveTutorialRes& result);
  // Before the response applies its inventory change.
  void ShowPetExploreResult(const ConfirmExplorePetRes& res);
  void ShowTreasureBoxReward(const std::vector<std::shared_ptr<GivenReward>>& gRewards,
                             const std::shared_ptr<ModifiedInfo<int32_t, UserStackItem>>& modifiedInfo,
                             const std::shared_ptr<ModifiedInfo<int64_t, UserDressroomItem>>& modifiedDressroomItems,
                             bool isSelectBox);

  void OnButton_TutorialRewardWindow();
  void OnClick_GameFeed();
  void SetAnimation();
  // A shared box article was written: the share is done.
  void HideShareButton();
  // The object of the first shown row holding that kind of reward; none when no row does.
  rt::GameObject* GetLayoutObject(Quenmar::GameData::Ref_RewardType rewardType, int32_t itemId) const;
  // The fly-outs closing will send, in order; each group restarts the running index (one per
  // source, one per treasure reward). A start of none is the window.
  std::vector<std::vector<RewardActionInfo>> PlanFlyOuts() const;

 protected:
  void OnShowAfter() override;
  void OnHideActionStart() override;
  void OnHideAfter() override;

 private:
  void ShowViews(bool npc, bool pet, bool share);
  void SetLabels(const std::string& title, const std::string& reward);
  void ReplaceRows(const std::vector<std::shared_ptr<QmUILayoutItem::DrawData>>& rows);
  void StartRepeatingAnimation();
  // Shows the window; with `animated`, SetAnimation runs at once and every kAnimationSeconds
  // from the moment it is on screen.
  void ShowAnimated(bool animated);
  rt::Routine RepeatAnimation();
  void FlyOuts();
  rt::RoutineHandle animation_;
  bool animateOnShow_ = false;
  rt::ScopedConnection exploreRewarded_;
  rt::ScopedConnection rewardShared_;
};

