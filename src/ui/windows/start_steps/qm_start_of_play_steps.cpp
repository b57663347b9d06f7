/*
 * Runs the start-of-play pop-ups as coroutine steps that share the player's three login-bonus
 * models. The check-in reply of the first step fills those models; the later bonus steps and the
 * login cash step first poll a window flag of the model before them, so their order in the queue
 * matters. Requests pass through one helper that needs a live network and returns when the request
 * has ended. Promotion managers are reached through a seam that may be empty, in which case a step
 * simply ends.
 */
#include "ui/windows/start_steps/qm_start_of_play_steps.h"

#include "context/client_data.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "context/quest/cd_tutorial.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "network/messages/shop_messages.h"
#include "network/qm_network.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/shared/qm_ui_tutorial.h"

// The static sits inside the function, so the seam is built at the first call and start-up code
// elsewhere may use it whatever the order of static initialisation.
rt::Seam<IQmStartOfPlayPromotions>& StartOfPlayPromotionsSeam() {
  static rt::Seam<IQmStartOfPlayPromotions> seam("IQmStartOfPlayPromotions", "promotions and commerce requests");
  return seam;
}
RT_SEAM_AT_START(StartOfPlayPromotionsSeam);

rt::Seam<QmShowMonthLoginBonus>& ShowMonthLoginBonusSeam() {
  static rt::Seam<QmShowMonthLoginBonus> seam("QmShowMonthLoginBonus", "windows");
  return seam;
}
RT_SEAM_AT_START(ShowMonthLoginBonusSeam);

// Also false while the player has no Tutorial model, so data not there yet counts as an unfinished
// tutorial: the monthly and retention steps then ask and show nothing.
bool QmIsMainRoomTutorialComplete() {
  CDUser* user = ClientData::MyUser();
  return user && user->Tutorial && user->Tutorial->isTutorialComplete_MainRoom;
}

namespace {

using Quenmar::GameData::Ref_CmdResult;

// The player's bonus models.
CDLoginBonus* Weekly() {
  // The pointer is borrowed from the player, so look it up again after each wait instead of
  // keeping it across a co_await.
  CDUser* user = ClientData::MyUser();
  return user ? user->LoginBonus.get() : nullptr;
}
CDLoginBonusMonthly* Monthly() {
  CDUser* user = ClientData::MyUser();
  return user ? user->LoginBonusMonthly.get() : nullptr;
}
CDLoginBonusRetention* Retention() {
  CDUser* user = ClientData::MyUser();
  return user ? user->LoginBonusRetention.get() : nullptr;
}
// A missing model reads as a closed window. Without that, a wait on this flag would need a player
// to end.
bool IsShowLoginBonusWindow() { return Weekly() && Weekly()->isShowLoginBonusWindow; }
bool IsShowMonthLoginBonusWindow() { return Monthly() && Monthly()->isShowMonthLoginBonusWindow; }
bool IsShowRetentionLoginBonusWindow() { return Retention() && Retention()->isShowRetentionLoginBonusWindow; }
bool HasRetentionReward() { return Retention() && Retention()->rewardResult != nullptr; }
std::shared_ptr<IQmStartOfPlayPromotions> Promotions() { return StartOfPlayPromotionsSeam().Installed(); }

// Callers test this before SendLive, which uses the network object without a null check of its
// own.
bool IsLive() { return QmNetwork::Kind == eQmNetworkKind::Orvik && QmNetwork::Get(); }

// Sends one live request and waits for its end; the handler sees only a successful reply, and
// every code counts as taken so the common failure boxes never show for these pop-ups.
template <class TRes>
rt::Routine SendLive(std::shared_ptr<Req_Orvik> request, std::function<void(Ref_CmdResult, TRes&)> onReply) {
  // The reply lambda holds its own copy of the handler, and an empty handler is accepted: the
  // reply is then just passed through.
  rt::RoutineHandle handle = QmNetwork::Get()->RequestOrvik<TRes>(
      std::move(request),
      [onReply](Ref_CmdResult code, TRes& res, const EventArgs&, const Res_OrvikSubInfo*) {
        if (onReply) onReply(code, res);
        return eCommonResponse::PassThrough;
      });
  co_await handle;
}

// The condition is tested before the first wait, so a window that is already closed costs no
// frame. It is read once a frame after that, with no time limit.
rt::Routine WaitWhile(bool (*condition)()) {
  while (condition()) co_await rt::NextFrame{};
}

rt::Routine EndOfFrame() {
  rt::WaitForEndOfFrame end;
  co_await end;
}

}  // namespace

rt::Routine QmTask_LoginBonus::_DoTask(std::shared_ptr<QmProgressPrint>) {
  {
    // The inner block limits the hold to the lucky-box request; the tutorial branch below runs
    // after it has ended.
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_LoginBonus);
    if (auto promotions = Promotions()) co_await promotions->LuckyBoxEtcData();
  }
  // Both tests are needed: where no tutorial manager can exist, the check-in goes out even though
  // the tutorial is not complete.
  if (UITutorialSeam()->CanHaveManager() && !QmIsMainRoomTutorialComplete()) {
    // The bonus waits for the end of the main-room tutorial: the model's window-batch callback
    // queues it again.
    if (CDLoginBonus* weekly = Weekly()) {
      // The flag is set before the callback is registered, so the callback finds it set whenever
      // it runs.
      weekly->dailyReset = true;
      weekly->SetEventCallback();
    }
    co_await EndOfFrame();
    co_return;
  }
  {
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_LoginBonus);
    if (IsLive()) {
      co_await SendLive<CheckInGamePromotionRes>(
          std::make_shared<CheckInGamePromotionReq>(), [](Ref_CmdResult code, CheckInGamePromotionRes& res) {
            // The reply fills the weekly, monthly and retention models.
            if (code != Ref_CmdResult::SUCCESS) return;
            // The models are looked up when the reply arrives, not when the request is sent, and
            // each is tested alone, so one missing model does not keep the reply from the other
            // two.
            if (CDLoginBonus* weekly = Weekly()) weekly->SetByOrvik(res);
            if (CDLoginBonusMonthly* monthly = Monthly()) monthly->SetByOrvik(res);
            if (CDLoginBonusRetention* retention = Retention()) retention->SetByOrvik(&res);
          });
    }
  }
  co_await EndOfFrame();
}

rt::Routine QmTask_LoginBonusMonthly::_DoTask(std::shared_ptr<QmProgressPrint>) {
  // The weekly flag is polled before the new hold is raised, so the packet wait is not up while
  // the player still has that window open.
  co_await WaitWhile(&IsShowLoginBonusWindow);
  if (QmIsMainRoomTutorialComplete()) {
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_LoginBonus);
    if (IsLive()) {
      // No request is sent here; the window works from what the check-in reply left in the monthly
      // model. The seam may hold an empty function, hence the test before the call.
      if (const auto& show = ShowMonthLoginBonusSeam().Get()) show();
    }
  }
  co_await EndOfFrame();
}

rt::Routine QmTask_LoginBonusRetention::_DoTask(std::shared_ptr<QmProgressPrint>) {
  // The monthly step starts its window without waiting for it to close, so the wait for the
  // closing happens here.
  co_await WaitWhile(&IsShowMonthLoginBonusWindow);
  // With the tutorial unfinished or no live network, the whole block is skipped, including the
  // window for a reward kept from the check-in.
  if (QmIsMainRoomTutorialComplete() && IsLive()) {
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_LoginBonus);
    auto request = std::make_shared<GetTodayInGamePromotionsReq>();
    request->types = std::vector<proto::String>{std::string(kMonthlyExtra)};
    co_await SendLive<GetTodayInGamePromotionsRes>(
        request, [](Ref_CmdResult code, GetTodayInGamePromotionsRes& res) {
          if (code == Ref_CmdResult::SUCCESS) {
            if (CDLoginBonusRetention* retention = Retention()) retention->SetByOrvik(&res);
          }
          // A reward left from the check-in shows even when this request failed.
          if (HasRetentionReward())
            QmUIMode::Begin(eQmUIMode::LoginBonus_Retention, QmUIMode::useWindowTask);
        });
  }
  co_await EndOfFrame();
}

rt::Routine QmTask_CashPromotionLogin::_DoTask(std::shared_ptr<QmProgressPrint>) {
  // Last link of the bonus chain: the cash promotions start only when the retention window's flag
  // is down.
  co_await WaitWhile(&IsShowRetentionLoginBonusWindow);
  {
    // Live: the login reply has handed the promotions to the manager already.
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_CashPromotion);
  }
  // Awaited outside the block above, so this step's own packet-wait hold is gone while promotions
  // are on show.
  if (auto promotions = Promotions()) co_await promotions->ShowCashPromotion();
}

// Unlike the login step it polls no bonus window, since a level-up does not follow the login
// bonuses. It shows whatever the manager has queued.
rt::Routine QmTask_CashPromotionLvUp::_DoTask(std::shared_ptr<QmProgressPrint>) {
  {
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_CashPromotion);
  }
  if (auto promotions = Promotions()) co_await promotions->ShowCashPromotion();
}

rt::Routine QmTask_WelcomeEventPromotion::_DoTask(std::shared_ptr<QmProgressPrint>) {
  // Here the hold lasts to the end of the routine, as the step opens no window after its request.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_WelcomeEventPromotion);
  if (IsLive()) {
    co_await SendLive<GetWelcomeEventPromotionRes>(
        std::make_shared<GetWelcomeEventPromotionReq>(), [](Ref_CmdResult code, GetWelcomeEventPromotionRes& res) {
          if (code != Ref_CmdResult::SUCCESS) return;
          // A successful reply only updates the player's model; without a player or that model it
          // is dropped.
          if (CDUser* user = ClientData::MyUser(); user && user->WelComeEventPromotion)
            user->WelComeEventPromotion->SetByOrvik(&res);
        });
  }
}

// Works in two phases: the list is fetched under the packet wait, then shown after the hold has
// ended.
rt::Routine QmTask_InGamePopupPromotion::_DoTask(std::shared_ptr<QmProgressPrint>) {
  {
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_IngamePopupPromotion);
    if (IsLive()) {
      co_await SendLive<CheckInGamePoupPromotionRes>(
          std::make_shared<CheckInGamePopupPromotionReq>(), [](Ref_CmdResult, CheckInGamePoupPromotionRes& res) {
            // Whatever the code: a reply that carries a list is taken.
            if (auto promotions = Promotions(); promotions && res.promotions) promotions->SetPopupPromotions(res);
          });
    }
  }
  // Runs after a failed request or without a live network too; the manager then shows what it
  // already has, if anything.
  if (auto promotions = Promotions()) co_await promotions->ShowPopupPromotions();
}
