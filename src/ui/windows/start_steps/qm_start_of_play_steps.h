#pragma once
// The daily pop-ups of the start-of-play group, one step each: the weekly, monthly and
// returning-player login bonuses, the login-time cash promotions, the welcome event and the
// in-game pop-up promotions (and the level-up cash promotion, queued by the level-up result).
// Each waits until the window of the step before has closed, so the pop-ups come strictly one
// after another. Every reply handler takes its code: a failed request shows nothing and the
// chain goes on. The local mode's command messages get no answer, so there the steps only wait.
//
// The bonus models are the player's; the promotion managers, the tutorial manager and the
// monthly window are reached through the seams below.

#include <functional>
#include <memory>
#include <string>

#include "foundation/task/qm_task_base.h"
#include "runtime/base/seam.h"

struct CheckInGamePromotionRes;
struct GetTodayInGamePromotionsRes;
struct GetWelcomeEventPromotionRes;
struct CheckInGamePoupPromotionRes;

// The promotion managers and the lucky-box manager. Asked only when installed: without them
// the steps show nothing and go on.
class IQmStartOfPlayPromotions {
 public:
  virtual ~IQmStartOfPlayPromotions() = default;
  // The lucky-box manager's etc-data routine (tag info, stale tags removed).
  virtual rt::Routine LuckyBoxEtcData() = 0;
  // The cash-promotion manager's show routine (each queued promotion awaited).
  virtual rt::Routine ShowCashPromotion() = 0;
  // The pop-up promotion manager: an earlier day's skip marks dropped, then the list given.
  virtual void SetPopupPromotions(const CheckInGamePoupPromotionRes& res) = 0;
  virtual rt::Routine ShowPopupPromotions() = 0;
};
rt::Seam<IQmStartOfPlayPromotions>& StartOfPlayPromotionsSeam();

// The monthly window for the monthly model's reward result, when there is one.
using QmShowMonthLoginBonus = std::function<void()>;
rt::Seam<QmShowMonthLoginBonus>& ShowMonthLoginBonusSeam();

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
