#include "ui/windows/start_steps/qm_start_of_play_promotions.h"

#include <utility>

#include "network/messages/shop_messages.h"
#include "requests/qm_cash_promotion_mgr.h"
#include "requests/qm_popup_promotion_mgr.h"
#include "requests/qm_request_lucky_box.h"
#include "runtime/engine/component.h"
#include "ui/windows/start_steps/qm_start_of_play_steps.h"

namespace {

// A manager's routine run on the manager's own object, so it ends with the manager.
rt::Routine RunOnHost(rt::Component* host, rt::Routine routine) {
  rt::RoutineHandle run = host->StartRoutine(std::move(routine));
  co_await run;
}

// The start of play's promotion steps: the login's cash promotions shown, the pop-up check's
// list taken (an earlier day's skips dropped first) and shown. The lucky-box step waits for
// the lucky-box manager's etc-data routine.
class CommerceStartOfPlayPromotions final : public IQmStartOfPlayPromotions {
 public:
  rt::Routine LuckyBoxEtcData() override { return LuckyBoxManagerSeam().Get()._Request_EtcData(); }
  rt::Routine ShowCashPromotion() override {
    if (!QmCashPromotionMgr::IsInstancing()) co_return;
    QmCashPromotionMgr* mgr = QmCashPromotionMgr::Get();
    rt::Routine run = RunOnHost(mgr, mgr->_ShowCashPromotion());
    co_await run;
  }
  void SetPopupPromotions(const CheckInGamePoupPromotionRes& res) override {
    QmPopupPromotionMgr* mgr = QmPopupPromotionMgr::Get();
    if (!mgr) return;
    mgr->InitSkipTodayPromtion();
    mgr->SetPromotion_Orvik(res.promotions ? &*res.promotions : nullptr);
  }
  rt::Routine ShowPopupPromotions() override {
    if (!QmPopupPromotionMgr::IsInstancing()) co_return;
    QmPopupPromotionMgr* mgr = QmPopupPromotionMgr::Get();
    rt::Routine run = RunOnHost(mgr, mgr->_ShowCashPromotion());
    co_await run;
  }
};

}  // namespace

std::shared_ptr<IQmStartOfPlayPromotions> MakeQmStartOfPlayPromotions() {
  return std::make_shared<CommerceStartOfPlayPromotions>();
}
