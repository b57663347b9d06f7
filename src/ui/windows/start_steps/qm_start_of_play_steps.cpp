#include "ui/windows/start_steps/qm_start_of_play_steps.h"

#include "context/client_data.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "context/quest/cd_tutorial.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "network/messages/shop_messages.h"
#include "network/qm_network.h"
#include "ui/framework/modes/qm_ui_mode.h"
#include "assets/qm_reset_stage.h"

namespace {

// The bonus models are the player's; the promotion managers, the lucky-box manager, the
// tutorial manager and the monthly window install their own hooks.
QmStartOfPlayNeighbours Defaults() {
  QmStartOfPlayNeighbours n;
  n.DeferLoginBonus = [] {
    if (CDUser* user = ClientData::MyUser(); user && user->LoginBonus) user->LoginBonus->SetEventCallback();
  };
  n.SetCheckInGamePromotion = [](const CheckInGamePromotionRes& res) {
    CDUser* user = ClientData::MyUser();
    if (!user) return;
    if (user->LoginBonus) user->LoginBonus->SetByOrvik(res);
    if (user->LoginBonusMonthly) user->LoginBonusMonthly->SetByOrvik(res);
    if (user->LoginBonusRetention) user->LoginBonusRetention->SetByOrvik(&res);
  };
  n.IsShowLoginBonusWindow = [] {
    CDUser* user = ClientData::MyUser();
    return user && user->LoginBonus && user->LoginBonus->isShowLoginBonusWindow;
  };
  n.IsShowMonthLoginBonusWindow = [] {
    CDUser* user = ClientData::MyUser();
    return user && user->LoginBonusMonthly && user->LoginBonusMonthly->isShowMonthLoginBonusWindow;
  };
  n.IsShowRetentionLoginBonusWindow = [] {
    CDUser* user = ClientData::MyUser();
    return user && user->LoginBonusRetention && user->LoginBonusRetention->isShowRetentionLoginBonusWindow;
  };
  n.SetTodayInGamePromotions = [](const GetTodayInGamePromotionsRes& res) {
    if (CDUser* user = ClientData::MyUser(); user && user->LoginBonusRetention) user->LoginBonusRetention->SetByOrvik(&res);
  };
  n.HasRetentionReward = [] {
    CDUser* user = ClientData::MyUser();
    return user && user->LoginBonusRetention && user->LoginBonusRetention->rewardResult != nullptr;
  };
  n.SetWelcomeEventPromotion = [](const GetWelcomeEventPromotionRes& res) {
    if (CDUser* user = ClientData::MyUser(); user && user->WelComeEventPromotion) user->WelComeEventPromotion->SetByOrvik(&res);
  };
  return n;
}

}  // namespace

QmStartOfPlayNeighbours& QmStartOfPlayNeighbours::Get() {
  static QmStartOfPlayNeighbours hooks = Defaults();
  return hooks;
}

void QmStartOfPlayNeighbours::Reset() { Get() = Defaults(); }
RT_GLOBAL_RESET(kQmResetStageUi, "QmStartOfPlayNeighbours::Reset", &QmStartOfPlayNeighbours::Reset)

bool QmIsMainRoomTutorialComplete() {
  CDUser* user = ClientData::MyUser();
  return user && user->Tutorial && user->Tutorial->isTutorialComplete_MainRoom;
}

namespace {

using Quenmar::GameData::Ref_CmdResult;

bool Ask(const std::function<bool()>& hook) { return hook && hook(); }

bool IsLive() { return QmNetwork::Kind == eQmNetworkKind::Orvik && QmNetwork::Get(); }

// Sends one live request and waits for its end; the handler sees only a successful reply, and
// every code counts as taken so the common failure boxes never show for these pop-ups.
template <class TRes>
rt::Routine SendLive(std::shared_ptr<Req_Orvik> request, std::function<void(Ref_CmdResult, TRes&)> onReply) {
  rt::RoutineHandle handle = QmNetwork::Get()->RequestOrvik<TRes>(
      std::move(request),
      [onReply](Ref_CmdResult code, TRes& res, const EventArgs&, const Res_OrvikSubInfo*) {
        if (onReply) onReply(code, res);
        return eCommonResponse::PassThrough;
      });
  co_await handle;
}

rt::Routine WaitWhile(std::function<bool()> condition) {
  while (Ask(condition)) co_await rt::NextFrame{};
}

rt::Routine EndOfFrame() {
  rt::WaitForEndOfFrame end;
  co_await end;
}

}  // namespace

rt::Routine QmTask_LoginBonus::_DoTask(std::shared_ptr<QmProgressPrint>) {
  QmStartOfPlayNeighbours& n = QmStartOfPlayNeighbours::Get();
  {
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_LoginBonus);
    if (n.LuckyBoxEtcData) co_await n.LuckyBoxEtcData();
  }
  if (Ask(n.TutorialManagerAvailable) && !QmIsMainRoomTutorialComplete()) {
    // The bonus waits for the end of the main-room tutorial: the model queues it again.
    if (CDUser* user = ClientData::MyUser(); user && user->LoginBonus) user->LoginBonus->dailyReset = true;
    if (n.DeferLoginBonus) n.DeferLoginBonus();
    co_await EndOfFrame();
    co_return;
  }
  {
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_LoginBonus);
    if (IsLive()) {
      co_await SendLive<CheckInGamePromotionRes>(
          std::make_shared<CheckInGamePromotionReq>(), [](Ref_CmdResult code, CheckInGamePromotionRes& res) {
            QmStartOfPlayNeighbours& hooks = QmStartOfPlayNeighbours::Get();
            if (code == Ref_CmdResult::SUCCESS && hooks.SetCheckInGamePromotion) hooks.SetCheckInGamePromotion(res);
          });
    }
  }
  co_await EndOfFrame();
}

rt::Routine QmTask_LoginBonusMonthly::_DoTask(std::shared_ptr<QmProgressPrint>) {
  QmStartOfPlayNeighbours& n = QmStartOfPlayNeighbours::Get();
  co_await WaitWhile(n.IsShowLoginBonusWindow);
  if (QmIsMainRoomTutorialComplete()) {
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_LoginBonus);
    if (IsLive() && n.ShowMonthLoginBonus) n.ShowMonthLoginBonus();
  }
  co_await EndOfFrame();
}

rt::Routine QmTask_LoginBonusRetention::_DoTask(std::shared_ptr<QmProgressPrint>) {
  QmStartOfPlayNeighbours& n = QmStartOfPlayNeighbours::Get();
  co_await WaitWhile(n.IsShowMonthLoginBonusWindow);
  if (QmIsMainRoomTutorialComplete() && IsLive()) {
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_LoginBonus);
    auto request = std::make_shared<GetTodayInGamePromotionsReq>();
    request->types = std::vector<proto::String>{std::string(kMonthlyExtra)};
    co_await SendLive<GetTodayInGamePromotionsRes>(
        request, [](Ref_CmdResult code, GetTodayInGamePromotionsRes& res) {
          QmStartOfPlayNeighbours& hooks = QmStartOfPlayNeighbours::Get();
          if (code == Ref_CmdResult::SUCCESS && hooks.SetTodayInGamePromotions) hooks.SetTodayInGamePromotions(res);
          // A reward left from the check-in shows even when this request failed.
          if (Ask(hooks.HasRetentionReward))
            QmUIMode::Begin(eQmUIMode::LoginBonus_Retention, QmUIMode::useWindowTask);
        });
  }
  co_await EndOfFrame();
}

rt::Routine QmTask_CashPromotionLogin::_DoTask(std::shared_ptr<QmProgressPrint>) {
  QmStartOfPlayNeighbours& n = QmStartOfPlayNeighbours::Get();
  co_await WaitWhile(n.IsShowRetentionLoginBonusWindow);
  {
    // Live: the login reply has handed the promotions to the manager already.
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_CashPromotion);
  }
  if (n.ShowCashPromotion) co_await n.ShowCashPromotion();
}

rt::Routine QmTask_CashPromotionLvUp::_DoTask(std::shared_ptr<QmProgressPrint>) {
  QmStartOfPlayNeighbours& n = QmStartOfPlayNeighbours::Get();
  {
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_CashPromotion);
  }
  if (n.ShowCashPromotion) co_await n.ShowCashPromotion();
}

rt::Routine QmTask_WelcomeEventPromotion::_DoTask(std::shared_ptr<QmProgressPrint>) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_WelcomeEventPromotion);
  if (IsLive()) {
    co_await SendLive<GetWelcomeEventPromotionRes>(
        std::make_shared<GetWelcomeEventPromotionReq>(), [](Ref_CmdResult code, GetWelcomeEventPromotionRes& res) {
          QmStartOfPlayNeighbours& hooks = QmStartOfPlayNeighbours::Get();
          if (code == Ref_CmdResult::SUCCESS && hooks.SetWelcomeEventPromotion) hooks.SetWelcomeEventPromotion(res);
        });
  }
}

rt::Routine QmTask_InGamePopupPromotion::_DoTask(std::shared_ptr<QmProgressPrint>) {
  QmStartOfPlayNeighbours& n = QmStartOfPlayNeighbours::Get();
  {
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_IngamePopupPromotion);
    if (IsLive()) {
      co_await SendLive<CheckInGamePoupPromotionRes>(
          std::make_shared<CheckInGamePopupPromotionReq>(), [](Ref_CmdResult, CheckInGamePoupPromotionRes& res) {
            // Whatever the code: a reply that carries a list is taken.
            QmStartOfPlayNeighbours& hooks = QmStartOfPlayNeighbours::Get();
            if (res.promotions && hooks.SetPopupPromotions) hooks.SetPopupPromotions(res);
          });
    }
  }
  if (n.ShowPopupPromotions) co_await n.ShowPopupPromotions();
}
