#pragma once
// The daily pop-ups of the start-of-play group, one step each: the weekly, monthly and
// returning-player login bonuses, the login-time cash promotions, the welcome event and the
// in-game pop-up promotions (and the level-up cash promotion, queued by the level-up result).
// Each waits until the window of the step before has closed, so the pop-ups come strictly one
// after another. Every reply handler takes its code: a failed request shows nothing and the
// chain goes on. The local mode's command messages get no answer, so there the steps only wait.
//
// The bonus models (by default the player's), the promotion managers and their windows are
// reached through QmStartOfPlayNeighbours; an empty hook reads as "nothing there".

#include <functional>
#include <memory>
#include <string>

#include "foundation/task/qm_task_base.h"

struct CheckInGamePromotionRes;
struct GetTodayInGamePromotionsRes;
struct GetWelcomeEventPromotionRes;
struct CheckInGamePoupPromotionRes;

struct QmStartOfPlayNeighbours {
  // The tutorial manager can be had (it is made once the bundles are ready).
  std::function<bool()> TutorialManagerAvailable;
  // The lucky-box manager's etc-data routine (tag info, stale tags removed).
  std::function<rt::Routine()> LuckyBoxEtcData;
  // The weekly model's deferral: its window-batch callback queues the bonus again once the
  // main-room tutorial is complete (the step has set its dailyReset already).
  std::function<void()> DeferLoginBonus;
  // The check-in reply into the weekly, monthly and retention models; the weekly model shows
  // its window when the reply grants a daily reward.
  std::function<void(const CheckInGamePromotionRes&)> SetCheckInGamePromotion;
  std::function<bool()> IsShowLoginBonusWindow;
  std::function<bool()> IsShowMonthLoginBonusWindow;
  std::function<bool()> IsShowRetentionLoginBonusWindow;
  // The monthly window for the monthly model's reward result, when there is one.
  std::function<void()> ShowMonthLoginBonus;
  std::function<void(const GetTodayInGamePromotionsRes&)> SetTodayInGamePromotions;
  std::function<bool()> HasRetentionReward;
  // The cash-promotion manager's show routine (each queued promotion awaited).
  std::function<rt::Routine()> ShowCashPromotion;
  std::function<void(const GetWelcomeEventPromotionRes&)> SetWelcomeEventPromotion;
  // The pop-up promotion manager: an earlier day's skip marks dropped, then the list given.
  std::function<void(const CheckInGamePoupPromotionRes&)> SetPopupPromotions;
  std::function<rt::Routine()> ShowPopupPromotions;

  static QmStartOfPlayNeighbours& Get();
  // Back to the defaults (the player's bonus models).
  static void Reset();
};

// The player's main-room tutorial is complete (false without a player).
bool QmIsMainRoomTutorialComplete();

class QmTask_LoginBonus : public QmTask_Base {
 public:
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_LoginBonus"; }
};

class QmTask_LoginBonusMonthly : public QmTask_Base {
 public:
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_LoginBonusMonthly"; }
};

class QmTask_LoginBonusRetention : public QmTask_Base {
 public:
  // The promotion type the step asks for (type 8).
  static constexpr const char* kMonthlyExtra = "monthlyExtra";
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_LoginBonusRetention"; }
};

class QmTask_CashPromotionLogin : public QmTask_Base {
 public:
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_CashPromotionLogin"; }
};

class QmTask_CashPromotionLvUp : public QmTask_Base {
 public:
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_CashPromotionLvUp"; }
};

class QmTask_WelcomeEventPromotion : public QmTask_Base {
 public:
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_WelcomeEventPromotion"; }
};

class QmTask_InGamePopupPromotion : public QmTask_Base {
 public:
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_InGamePopupPromotion"; }
};
