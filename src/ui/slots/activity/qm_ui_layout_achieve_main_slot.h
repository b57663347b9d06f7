#pragma once
// One achievement of the achievement window: normal, secret, time-limited (counting down its
// last hour) or claimable, with its reward and progress; the claim goes to the window.

#include <cstdint>
#include <memory>

#include "foundation/util/qm_remain_seconds_watch.h"
#include "runtime/base/signal.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/routine.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace rt::ui
class CDAchievementInfo;
class QmUISubState;

class QmUILayoutAchieveMainSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutAchieveMainSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(std::shared_ptr<CDAchievementInfo> info) : m_AchieveSetInfo(std::move(info)) {}
    const std::shared_ptr<CDAchievementInfo>& AchieveSetInfo() const { return m_AchieveSetInfo; }
    eQmIndicatorOption IndicatorOption() const { return m_IndicatorOption; }
    void SetIndicatorOption(eQmIndicatorOption option) { m_IndicatorOption = option; }
    eQmIndicatorOption m_IndicatorOption = eQmIndicatorOption::None;
    std::shared_ptr<CDAchievementInfo> m_AchieveSetInfo;
  };

  rt::Ref<rt::ui::UISprite> Slot_Body;
  rt::Ref<rt::ui::UISprite> Icon_Medal;
  rt::Ref<rt::ui::UILabel> Label_Title, Label_Info;
  rt::Ref<rt::ui::UISprite> Icon_RewardType, Icon_RewardItem, Sprite_BG_Price;
  rt::Ref<rt::ui::UILabel> Label_PriceValue, Label_BadgeAmount;
  rt::Ref<rt::ui::UIProgressBar> Progress_Status;
  rt::Ref<rt::ui::UILabel> Label_Status_Value, Label_TimeInfo, Label_Title_Limit, Label_Info_Limit;
  rt::Ref<rt::ui::UISprite> Icon_Medal_Complete;
  rt::Ref<rt::ui::UILabel> Label_Title_Complete, Label_Info_Complete;
  rt::Ref<rt::GameObject> Btn_GetReward;
  rt::Ref<rt::ui::UILabel> Label_Hidden_Title, Label_Hidden_Reward;  // left to the template
  rt::Ref<rt::GameObject> Widget_reward_info;
  rt::Ref<rt::ui::UISprite> Sprite_gauge_fg;
  rt::Color ColorTimeNormal = rt::Color::White();
  rt::Color ColorTimeAlarm{1, 0.3f, 0.3f, 1};
  rt::Ref<QmUISubState> SubState;
  int32_t mAchieveId = 0;
  bool isShowIndicator = false;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void OnDespawnedDrawItem() override;
  void UpdateIndicator(const TIndicatorOption* tutorialOption = nullptr);
  void SetAchieveMainSlot(CDAchievementInfo& info);
  void OnClickGetReward();
  // A reward claim, told to the achievement window that lists the row while it shows.
  static rt::Sink<void(int32_t achievementId)> OnGetReward();
  bool IsTimerRunning() const { return timer_.IsRunning(); }

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 private:
  void SetReward(const CDAchievementInfo& info);
  void SetTimeLimit(const CDAchievementInfo& info);
  void StopTimer();
  static rt::Routine TimeLimitTimer(rt::Ref<QmUILayoutAchieveMainSlot> self, int64_t endMs);
  static int64_t SecondsLeft(int64_t endMs);

  rt::RoutineHandle timer_;
  QmUtil::RemainSecondsWatch remainWatch_;
};
