// Pop-up promotions: which banners of the check-in are kept, their order and skips across days,
// showing them in turn, and a purchase over the wire that advances the bought banner's count.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../commerce_requests_fixture.h"
#include "context/option/cd_game_option.h"
#include "context/shop/cd_shop.h"
#include "network/messages/shop_messages.h"
#include "requests/qm_cash_promotion_mgr.h"
#include "requests/qm_popup_promotion_mgr.h"
#include "runtime/base/clock.h"
#include "ui/windows/start_steps/qm_start_of_play_steps.h"

namespace {

// The pop-up window as the manager sees it: made by type while `has`, it takes each banner asked
// and holds it until it is closed, and hears the bought counts.
struct PopupWindowPresenter : QmHeadlessUiPresenter {
  std::vector<std::string> calls;
  bool has = true;
  // Holding this pointer is how the fake keeps a banner open.
  std::shared_ptr<QmPopupBannerAsk> shown;
  rt::ScopedConnection asked = QmPopupPromotionMgr::ShowAsk().OnAsked().Connect([this](const std::shared_ptr<QmPopupBannerAsk>& ask) {
    calls.push_back("Show:" + std::to_string(ask->promotion->m_id));
    shown = ask;
  });
  rt::ScopedConnection counted = QmPopupPromotionMgr::OnBuyCountChanged().Connect([this] { calls.push_back("RefreshCount"); });
  rt::Component* GetWindow(eQmWindowType type) override {
    // Null when `has` is false or another window type is asked for; otherwise the address of a
    // private int, which must never be dereferenced as a component.
    return has && type == eQmWindowType::IngamePopupPromotion ? reinterpret_cast<rt::Component*>(&token_) : nullptr;
  }
  // Closing means letting go of the ask. The run test relies on this: the next banner is asked for
  // only after the reference is dropped.
  void Close() { shown.reset(); }

 private:
  int token_ = 0;  // stands for the window: only compared, never used
};

// Tests fill this by position, so the field order matters. {5, 3, 2, 1800 * 1000, 9} is banner 5
// of purchase type 3 with a limit of 2, ending in 30 minutes, at order 9, with the default item
// 21.
struct Banner {
  int32_t id;
  int32_t purchaseType = 1;
  int32_t maxBuyCount = 1;
  int64_t endOffsetMs = 3600 * 1000;  // from the server's now
  int32_t order = 0;
  int32_t item = 21;
};

}  // namespace

class PopupPromotionTest : public CommerceRequestsTest {
 protected:
  void SetUp() override {
    CommerceRequestsTest::SetUp();
    UiPresenterSeam().Install(window_);
  }
  CheckInGamePoupPromotionRes Reply(const std::vector<Banner>& banners) {
    // Ticks are 100 nanoseconds long, so dividing by 10000 gives the milliseconds since the Unix
    // epoch that endTime is built from.
    const int64_t now = (QmNetwork::CalculateServerUtcNow() - rt::DateTime::UnixEpoch).Ticks() / 10000;
    CheckInGamePoupPromotionRes res;
    // The promotions field is optional and has to be created first, even when the banner list is
    // empty.
    res.promotions.emplace();
    for (const Banner& b : banners) {
      auto p = std::make_shared<GmPopUpPromotion>();
      p->id = b.id;
      p->purchaseType = b.purchaseType;
      p->maxBuyCount = b.maxBuyCount;
      p->endTime = now + b.endOffsetMs;
      p->orderNum = b.order;
      p->productItemId = b.item;
      res.promotions->push_back(p);
    }
    return res;
  }
  // The check-in's list as the start-of-play step hands it over.
  void CheckIn(const std::vector<Banner>& banners) { StartOfPlayPromotionsSeam().Get().SetPopupPromotions(Reply(banners)); }
  // Returns the ids in the manager's own order, so comparing the result checks both the filter and
  // the sorting.
  static std::vector<int32_t> Ids() {
    std::vector<int32_t> ids;
    for (const auto& p : QmPopupPromotionMgr::Get()->m_PromotionList) ids.push_back(p->m_id);
    return ids;
  }

  std::shared_ptr<PopupWindowPresenter> window_ = std::make_shared<PopupWindowPresenter>();
};

TEST_F(PopupPromotionTest, TheCheckInKeepsRunningBannersInOrderAndSkipsHoldForTheDay) {
  // A clock moved by hand lets the test step to the next day, and it is installed before the first
  // check-in so that all the dates come from it.
  auto clock = std::make_shared<rt::ManualClock>(rt::DateTime::UtcNow());
  rt::ScopedClock scoped(clock);
  CheckIn({
      {1, 1, 1, 3600 * 1000, 5},
      {2, 2, 0, 3600 * 1000, 1},   // goods without a limit: dropped
      {3, 4, 0, 1800 * 1000, 2},   // a link with no limit stays
      {4, 5, 0, -1, 0},            // ended: dropped
      {5, 3, 2, 1800 * 1000, 9},
  });
  // Banners 3, 1 and 5 carry orders 2, 5 and 9. Those numbers decide the sequence, not the ids or
  // the order of arrival.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{3, 1, 5}));
  QmPopupPromotionMgr* mgr = QmPopupPromotionMgr::Get();
  ASSERT_TRUE(mgr->hasExpireDate());
  // Banners 3 and 5 both end after 1800 seconds. The index counts in the sorted list, where 3
  // stands first.
  EXPECT_EQ(mgr->m_PromotionList[static_cast<size_t>(mgr->m_MinExpireDateIndex)]->m_id, 3) << "first of equal ends";

  mgr->AddSkipPromotion(1);
  CheckIn({{1, 1, 1, 3600 * 1000, 5}, {3, 4, 0, 1800 * 1000, 2}});
  EXPECT_EQ(Ids(), std::vector<int32_t>{3}) << "skipped today";
  clock->Advance(rt::TimeSpan::FromDays(1));
  // Reply works out the end time anew from the server's present time, so the banner has another
  // hour to run and only the skip could hide it.
  CheckIn({{1, 1, 1, 3600 * 1000, 5}});
  EXPECT_EQ(Ids(), std::vector<int32_t>{1}) << "a later day's check-in lists it again";
  // The stored skips must be emptied too, not merely ignored, once the day has changed.
  EXPECT_TRUE(QmLocalOptionStore::Get().GameOption().Skipped_PromotionIDList().empty());
}

TEST_F(PopupPromotionTest, BannersShowOneAfterAnotherAndAMissingWindowEndsTheRun) {
  // Banner 2 has order 1 and banner 1 has order 2, so 2 is shown first although it was listed
  // second.
  CheckIn({{1, 4, 0, 3600 * 1000, 2}, {2, 5, 0, 3600 * 1000, 1}});
  rt::Routine step = StartOfPlayPromotionsSeam().Get().ShowPopupPromotions();
  rt::RoutineHandle run = QmRequest::DirectHost()->StartRoutine(std::move(step));
  // Several frames pass with the banner still open, which shows that the run waits for the close
  // and does not ask for both at once.
  Frames(3);
  EXPECT_EQ(window_->calls, std::vector<std::string>{"Show:2"});
  window_->Close();
  Frames(3);
  EXPECT_EQ(window_->calls, (std::vector<std::string>{"Show:2", "Show:1"}));
  window_->Close();
  ASSERT_TRUE(Pump([&] { return !run.IsRunning(); }));
  EXPECT_EQ(Ids().size(), 2u) << "showing does not empty the list";

  // The list still holds both banners, so without a window the run has to end by itself; waiting
  // for one would keep it running forever.
  window_->has = false;
  window_->calls.clear();
  step = StartOfPlayPromotionsSeam().Get().ShowPopupPromotions();
  run = QmRequest::DirectHost()->StartRoutine(std::move(step));
  ASSERT_TRUE(Pump([&] { return !run.IsRunning(); }));
  EXPECT_TRUE(window_->calls.empty());
}

TEST_F(PopupPromotionTest, ABoughtBannerCountsItsPurchaseAndThenAnswersSoldOut) {
  CheckIn({{8, 1, 1, 3600 * 1000, 1, 21}});
  QmPopupPromotionMgr* mgr = QmPopupPromotionMgr::Get();
  QmPopupPromotionPtr banner = mgr->m_PromotionList[0];
  mgr->PurchasePromotion(banner);
  // Waits for the message box and not for the request, because the box and the bought count
  // checked below follow the answer.
  ASSERT_TRUE(Pump([&] { return !MessageIds().empty(); }));
  auto sent = Bodies("dovrel_game://v1/shop/buy/goods2");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Int64(sent[0], "popupPromotionId"), 8);
  EXPECT_EQ(MessageIds().back(), QmCashPromotionMgr::kCashPromotion_Buy_Success);
  EXPECT_EQ(banner->m_buyCount, 1);
  EXPECT_EQ(window_->calls, std::vector<std::string>{"RefreshCount"});

  Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
  mgr->PurchasePromotion(banner);
  Frames(2);
  // The count of 1 has reached the limit of 1, so the manager answers with the finished box and
  // the number of sent bodies stays at one.
  EXPECT_EQ(MessageIds().back(), QmCashPromotionMgr::kCashPromotion_Finished_Count);
  EXPECT_EQ(Bodies("dovrel_game://v1/shop/buy/goods2").size(), 1u);
}

TEST_F(PopupPromotionTest, APremiumPriceIsSentAsTheBoxShowedItAndNotAfterTheRateMoved) {
  constexpr const char* kGoods = "dovrel_game://v1/shop/buy/goods2";
  CDShop::Get()->SetDisCountInfos({{61, 40}});
  // The limit is 2, so the purchase in the first case does not make the second end as sold out.
  CheckIn({{8, 1, 2, 3600 * 1000, 1, 61}});
  QmPopupPromotionMgr* mgr = QmPopupPromotionMgr::Get();
  struct Case {
    const char* name;
    std::map<int32_t, int32_t> ratesAtAnswer;
    // Counts bodies since the start of the test, not per case: the second case expects 1 because
    // it must add none to the first.
    size_t sent;
    int32_t box;
  };
  for (const Case& c : {Case{"rate unchanged", {{61, 40}}, 1, QmCashPromotionMgr::kCashPromotion_Buy_Success},
                        Case{"rate ended meanwhile", {}, 1, QmRequestShop::kShop_Sale_Rate_Change}}) {
    SCOPED_TRACE(c.name);
    Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
    // Set again for each case, so that the box always opens with the rate in force.
    CDShop::Get()->SetDisCountInfos({{61, 40}});
    mgr->PurchasePromotion(mgr->m_PromotionList[0]);
    Frames(2);
    ASSERT_EQ(MessageIds().back(), QmCashPromotionMgr::kCash_Pay_Ask);
    EXPECT_EQ(Ui().Shown().back()->Spec().inserts, (std::vector<std::string>{"3", "Cash"}));
    // The rates change while the box is open. The second case removes the rate, so the price the
    // player agreed to no longer holds when the answer arrives.
    CDShop::Get()->SetDisCountInfos(c.ratesAtAnswer);
    Ui().Shown().back()->Close(QmMsgBoxAnswer::OkYes);
    // Either the success box or, after the rates came again, the rate-change box.
    ASSERT_TRUE(Pump([&] {
      // Both conditions are needed: just after the answer the lock may not be held yet, and the
      // last box is still the question.
      return !QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce) &&
             MessageIds().back() != QmCashPromotionMgr::kCash_Pay_Ask;
    }));
    Frames(3);
    EXPECT_EQ(Bodies(kGoods).size(), c.sent);
    EXPECT_EQ(MessageIds().back(), c.box);
  }
  // The sent total equals the 3 that the box displayed.
  EXPECT_EQ(Int64(Bodies(kGoods)[0], "totalItemPrice"), 3);
}
