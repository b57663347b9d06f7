#pragma once
// The daily login rewards shown after the home loads: the weekly (and ten-day) window of the
// current cycle with the player and today's sender NPC, the monthly calendar, the returning
// player's list with its remaining time, and the result window of the reward received. Each list
// window plays a timed receive effect on today's slot, keeps its close button off until the
// effect ends, and then shows the result. They send no request of their own.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/util/qm_remain_seconds_watch.h"
#include "runtime/base/date_time.h"
#include "runtime/engine/routine.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"

namespace rt::ui {
class UILabel;
class UIPanel;
class UISprite;
}  // namespace rt::ui
class CDLoginBonusMonthly;
class CDLoginBonusRewardInfo;
class CDLoginBonusRewardResult;
class QmObjectHandler;
class QmUISubState;

// The widgets one reward draws into (a day slot or the result).
struct QmLoginBonusRewardWidgets {
  RT_DESCRIBED(QmLoginBonusRewardWidgets);
  rt::Ref<rt::Component> m_ObjectHandler;  // draws a placeable item
  rt::Ref<rt::ui::UISprite> m_RewardIcon, m_RewardIconColorA, m_RewardIconColorB, m_RewardNpcIcon, m_RewardPriceIcon;
  rt::Ref<rt::ui::UILabel> m_RewardPriceLabel, m_RewardAmountLabel;
  rt::Ref<rt::GameObject> m_IconGroup, m_NpcIconGroup;
};

class QmUIWindowLoginBonusWeekly : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowLoginBonusWeekly);
  struct DailyReward : QmLoginBonusRewardWidgets {
    RT_DESCRIBED(DailyReward);
    rt::Ref<QmUISubState> m_SubState;
  };
  QmUIWindowLoginBonusWeekly();

  rt::Ref<QmObjectHandler> m_ObjectHandlerPlayer, m_ObjectHandlerNpc;
  rt::Ref<rt::GameObject> m_CloseButton;
  std::vector<DailyReward> m_DailyRewardList;
  float m_SubstateSettingTime = 1.0f, m_EffectWaitTime = 1.5f;
  std::shared_ptr<CDLoginBonusRewardResult> m_curReward;
  std::shared_ptr<CDLoginBonusRewardInfo> m_curInfo;

  void PlayHappyAnimation();
  void Close();

 protected:
  void OnShowBefore() override;
  void OnShowActionFinish() override;
  void OnHideAfter() override;

 private:
  rt::Routine Effect();
};

class QmUIWindowLoginBonusMonthly : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowLoginBonusMonthly);
  QmUIWindowLoginBonusMonthly();

  rt::Ref<rt::GameObject> m_CloseButton;
  rt::Ref<rt::ui::UILabel> m_MonthNumLabel;
  rt::Ref<QmUILayoutScrollView> LoginBonusLayout;
  std::shared_ptr<QmUILayoutItem> TodaySlot;
  float m_SubstateSettingTime = 1.0f, m_EffectWaitTime = 1.5f;
  std::shared_ptr<CDLoginBonusMonthly> m_loginBonusMonthly;

  void Close();

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowActionFinish() override;
  void OnHideAfter() override;

 private:
  rt::Routine Effect();
  QmUILayoutScrollView::Records m_records;
};

class QmUIWindowLoginBonusRetention : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowLoginBonusRetention);
  QmUIWindowLoginBonusRetention();

  rt::Ref<QmObjectHandler> objectHandler;
  int32_t NpcId = 0;  // the NPC the handler draws (set on the window object)
  rt::Ref<QmUILayoutScrollView> scrollView;
  rt::Ref<rt::ui::UIPanel> scrollRect;
  rt::Ref<rt::GameObject> m_CloseButton;
  rt::Ref<rt::ui::UILabel> m_RemainTime;
  float m_SubstateSettingTime = 1.0f, m_EffectWaitTime = 1.5f;
  rt::DateTime ExpireTime;
  std::shared_ptr<QmUILayoutItem> TodaySlot;
  QmUILayoutScrollView::Records ItemDatas;
  QmUILayoutScrollView::Items layoutItems;

  void Close();

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnShowActionFinish() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;

 private:
  rt::Routine Effect();
  QmUtil::RemainSecondsWatch remainWatch_;
};

class QmUIWindowLoginBonusResult : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowLoginBonusResult);
  QmUIWindowLoginBonusResult();

  QmLoginBonusRewardWidgets Reward;
  rt::Ref<rt::Transform> m_ToolTipStringTrans;
  rt::Ref<rt::ui::UILabel> m_RewardDayLabel, m_RewardMessageLabel;
  rt::Ref<rt::GameObject> m_CloseButton;
  std::function<void()> m_onHideBeforeCallback;
  std::shared_ptr<CDLoginBonusRewardResult> m_info;

  void SetReward(std::shared_ptr<CDLoginBonusRewardResult> info, std::function<void()> callback);
  void OnButton_ShowItemNamePopup();
  void Close();

 protected:
  void OnShowBefore() override;
  void OnHideBefore() override;
  void OnHideAfter() override;
};
