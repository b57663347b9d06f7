// Cash promotions: which records are kept and which pop up, one window at a time, the list
// rows and the earliest end, the skip-for-today rule across logins, and buying over the wire
// credited to the promotion that was bought.

#include <memory>
#include <string>
#include <vector>

#include "../commerce_requests_fixture.h"
#include "context/option/cd_game_option.h"
#include "context/shop/cd_shop.h"
#include "network/messages/account_messages.h"
#include "requests/qm_cash_promotion_mgr.h"
#include "runtime/base/clock.h"

namespace {

// The offer list and the offer window as the presenter shows them (each a token that is only
// compared), with what the manager did to them in order: the list closed and shown, an offer
// asked (the window shows it at once), the bought count told, the menu's tooltip.
class PromotionScreen : public QmHeadlessUiPresenter {
 public:
  std::vector<std::string> calls;
  bool listShowing = false;
  bool hasWindow = true;
  bool showing = false;
  // The list's hide ends when the test says so, not with the close.
  bool hideEndsLater = false;

  void Listen() {
    ask_ = QmCashPromotionMgr::ShowAsk().OnAsked().Connect([this](const QmCashPromotionShow& ask) {
      calls.push_back("Show:" + std::to_string(ask.promotion->m_PromotionId) + (ask.isLoginPopup ? ":login" : ""));
      showing = true;
    });
    count_ = QmCashPromotionMgr::OnBuyCountChanged().Connect([this] { calls.push_back("RefreshCount"); });
    done_ = QmCashPromotionMgr::OnPopUpsDone().Connect([this] { calls.push_back("Tooltip"); });
  }
  bool IsHaveWindow(eQmWindowType type) override { return Token(type) != nullptr; }
  rt::Component* GetWindow(eQmWindowType type) override { return Token(type); }
  bool IsShowWindow(const rt::Component* window) override {
    return window && (window == List() ? listShowing : window == Offer() && showing);
  }
  void ShowWindow(rt::Component* window) override {
    if (window != List()) return;
    calls.push_back("ShowList");
    listShowing = true;
    QmCashPromotionMgr::IsListWindowOpen = true;
  }
  void CloseWindow(rt::Component* window) override {
    if (window != List()) return;
    calls.push_back("CloseList");
    listShowing = false;
    if (!hideEndsLater) QmCashPromotionMgr::IsListWindowOpen = false;
  }

 private:
  rt::Component* List() { return reinterpret_cast<rt::Component*>(&list_); }
  rt::Component* Offer() { return reinterpret_cast<rt::Component*>(&offer_); }
  rt::Component* Token(eQmWindowType type) {
    if (type == eQmWindowType::Shop_EventSale_Main) return List();
    return type == eQmWindowType::Popup_Event_sale && hasWindow ? Offer() : nullptr;
  }
  int list_ = 0;
  int offer_ = 0;
  rt::ScopedConnection ask_, count_, done_;
};

struct Record {
  int32_t id;
  int32_t viewPoint = 1;
  int32_t purchaseType = 1;
  int32_t rate = 100;
  int64_t endOffsetMs = 0;  // from the server's now; 0: no end
  int32_t order = 0;
  int32_t buyCount = 0;
  int32_t maxBuyCount = 0;
  int32_t item = 21;
};

}  // namespace

class CashPromotionTest : public CommerceRequestsTest {
 protected:
  void SetUp() override {
    CommerceRequestsTest::SetUp();
    windows_->Listen();
    UiPresenterSeam().Install(windows_);
    QmCashPromotionMgr::DrawPercent = [this] { return draw_; };
    mgr_ = QmCashPromotionMgr::Get();
    mgr_->SetUpdatePromotionCallback([this](int count) { counts_.push_back(count); });
  }

  std::vector<std::shared_ptr<UserPopupPromotion>> List(const std::vector<Record>& records) {
    const int64_t now = (QmNetwork::CalculateServerUtcNow() - rt::DateTime::UnixEpoch).Ticks() / 10000;
    std::vector<std::shared_ptr<UserPopupPromotion>> list;
    for (const Record& r : records) {
      auto p = std::make_shared<UserPopupPromotion>();
      p->id = r.id;
      p->viewPoint = r.viewPoint;
      p->purchaseType = r.purchaseType;
      p->criteriaRate = r.rate;
      p->endTime = r.endOffsetMs == 0 ? 0 : now + r.endOffsetMs;
      p->orderNum = r.order;
      p->buyCount = r.buyCount;
      p->maxBuyCount = r.maxBuyCount;
      p->productItemId = r.item;
      list.push_back(p);
    }
    return list;
  }
  std::vector<std::string> LastInserts() { return Ui().Shown().back()->Spec().inserts; }
  static std::vector<int32_t> Ids(const std::vector<QmCashPromotionPtr>& list) {
    std::vector<int32_t> ids;
    for (const auto& p : list) ids.push_back(p ? p->m_PromotionId : 0);
    return ids;
  }
  void Login(const std::vector<Record>& records) {
    auto list = List(records);
    mgr_->SetLogin_Orvik(&list);
  }
  // Runs the show routine on the manager; the fake window closes when told.
  rt::RoutineHandle StartShow() { return mgr_->StartRoutine(mgr_->_ShowCashPromotion()); }

  std::shared_ptr<PromotionScreen> windows_ = std::make_shared<PromotionScreen>();
  QmCashPromotionMgr* mgr_ = nullptr;
  int draw_ = 50;
  std::vector<int> counts_;
};

TEST_F(CashPromotionTest, TheLoginListKeepsLiveRecordsAndPopsUpOnlyLoginOnesThatWinTheDraw) {
  Login({
      {1, 1, 1, 100, 0, 30},
      {2, 1, 1, 100, -1000, 10},            // ended: dropped
      {3, 1, 1, 100, 0, 10, 2, 2},          // sold out: dropped
      {4, 1, 4, 100, 0, 20},                // a link: listed, not popped up
      {5, 2, 1, 100, 0, 5},                 // a level-up kind at login: listed only
      {6, 1, 1, 0, 3600 * 1000LL, 40},      // rate 0: never pops up
      {7, 1, 1, 51, 7200 * 1000LL, 25, 0, 3},  // 50 < 51: pops up; its limit is 3
      {8, 1, 1, 50, 3600 * 1000LL, 50},     // 50 < 50 fails
  });
  EXPECT_EQ(Ids(mgr_->m_PromotionList), (std::vector<int32_t>{5, 4, 7, 1, 6, 8})) << "by sort number";
  EXPECT_EQ(Ids(mgr_->m_ShowList), (std::vector<int32_t>{7, 1}));
  EXPECT_TRUE(mgr_->IsLoginPopup);
  EXPECT_EQ(counts_, (std::vector<int>{0, 6})) << "told at registration, then after the take-over";
  // The earliest end: 6 and 8 end together, the first in list order wins.
  ASSERT_TRUE(mgr_->hasExpireDate());
  EXPECT_EQ(mgr_->m_PromotionList[static_cast<size_t>(mgr_->m_MinExpireDateIndex)]->m_PromotionId, 6);
  EXPECT_FALSE(mgr_->m_PromotionList[3]->m_UseExpireDate);
  EXPECT_FALSE(mgr_->m_PromotionList[3]->m_UseBuyCount);

  // A level-up list pops up whatever its kind, rate or skip; a record already listed is
  // replaced, never listed twice.
  mgr_->AddSkipCashPromotion(9);
  auto levelUp = List({{9, 1, 4, 0, 0, 1}, {1, 1, 1, 0, 0, 30, 1, 5}});
  mgr_->SetPromotion_Orvik(&levelUp);
  EXPECT_EQ(Ids(mgr_->m_PromotionList), (std::vector<int32_t>{9, 5, 4, 7, 1, 6, 8}));
  EXPECT_EQ(Ids(mgr_->m_ShowList), (std::vector<int32_t>{9, 7, 1}));
  EXPECT_EQ(mgr_->m_PromotionList[4]->m_BuyCount, 1) << "the newer record of promotion 1";
  EXPECT_FALSE(mgr_->IsLoginPopup);

  // An absent level-up list changes nothing; an absent login list empties both. Both tell.
  mgr_->SetPromotion_Orvik(nullptr);
  EXPECT_EQ(mgr_->promotionCount(), 7);
  mgr_->SetLogin_Orvik(nullptr);
  EXPECT_EQ(mgr_->promotionCount(), 0);
  EXPECT_TRUE(mgr_->m_ShowList.empty());
  EXPECT_EQ(counts_, (std::vector<int>{0, 6, 7, 7, 0}));
  EXPECT_FALSE(mgr_->hasExpireDate());
  EXPECT_EQ(mgr_->m_MinExpireDateIndex, -1);
}

TEST_F(CashPromotionTest, TheListWindowGetsAtLeastThreeRows) {
  struct Case {
    int promotions;
    std::vector<int32_t> rows;
  } cases[] = {{0, {0, 0, 0}}, {2, {1, 2, 0}}, {5, {1, 2, 3, 4, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.promotions);
    std::vector<Record> records;
    for (int i = 1; i <= c.promotions; ++i) records.push_back({i, 1, 1, 0, 0, i});
    Login(records);
    EXPECT_EQ(Ids(mgr_->GetLayoutScrollList()), c.rows);
  }
}

TEST_F(CashPromotionTest, PromotionsShowOneWindowAtATimeAndTheListWindowComesBack) {
  Login({{1, 1, 1, 100, 0, 1}, {2, 1, 1, 100, 0, 2}});
  windows_->ShowWindow(windows_->GetWindow(eQmWindowType::Shop_EventSale_Main));
  windows_->calls.clear();
  rt::RoutineHandle show = StartShow();
  Frames(5);
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"CloseList", "Show:1:login"}));
  windows_->showing = false;  // the player closes the first window
  Frames(3);
  EXPECT_EQ(windows_->calls.back(), "Show:2:login");
  EXPECT_TRUE(show.IsRunning());
  windows_->showing = false;
  Frames(3);
  EXPECT_FALSE(show.IsRunning());
  EXPECT_EQ(windows_->calls.back(), "ShowList");
  EXPECT_TRUE(mgr_->m_ShowList.empty());

  // A tapped row shows that one alone, without the skip button.
  windows_->calls.clear();
  mgr_->ShowWindowCashPromotion(mgr_->m_PromotionList[1]);
  Frames(2);
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"CloseList", "Show:2"}));

  // Without the promotion window the waiting promotions stay and the tooltip shows.
  windows_->showing = false;
  Frames(3);
  windows_->hasWindow = false;
  windows_->CloseWindow(windows_->GetWindow(eQmWindowType::Shop_EventSale_Main));
  windows_->calls.clear();
  Login({{3, 1, 1, 100, 0, 1}});
  show = StartShow();
  Frames(2);
  EXPECT_FALSE(show.IsRunning());
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"Tooltip"}));
  EXPECT_EQ(Ids(mgr_->m_ShowList), (std::vector<int32_t>{3}));
}

// The offer waits until the list's hide has ended, which the list keeps the manager told of.
TEST_F(CashPromotionTest, TheOfferWaitsForTheListToHaveHidden) {
  Login({{1, 1, 1, 100, 0, 1}});
  windows_->ShowWindow(windows_->GetWindow(eQmWindowType::Shop_EventSale_Main));
  windows_->calls.clear();
  windows_->hideEndsLater = true;
  rt::RoutineHandle show = StartShow();
  Frames(5);
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"CloseList"})) << "the offer waits while the list hides";
  QmCashPromotionMgr::IsListWindowOpen = false;  // its hide has ended
  Frames(2);
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"CloseList", "Show:1:login"}));
  windows_->showing = false;
  Frames(3);
  EXPECT_EQ(windows_->calls.back(), "ShowList");
  EXPECT_FALSE(show.IsRunning());
}

TEST_F(CashPromotionTest, ASkipHoldsForTheDayAndTheNextDaysLoginClearsIt) {
  auto clock = std::make_shared<rt::ManualClock>(rt::DateTime::UtcNow());
  rt::ScopedClock scoped(clock);
  CDGameOption& option = QmLocalOptionStore::Get().GameOption();
  Login({{1, 1, 1, 100, 0, 1}});
  mgr_->AddSkipCashPromotion(1);
  mgr_->AddSkipCashPromotion(1);
  EXPECT_EQ(option.Skipped_CashPromotionIDList(), std::vector<int32_t>{1});
  option.Skipped_PromotionIDList().push_back(40);  // a pop-up promotion skipped the same day
  Login({{1, 1, 1, 100, 0, 1}});
  EXPECT_TRUE(mgr_->m_ShowList.empty()) << "skipped today";

  clock->Advance(rt::TimeSpan::FromDays(1));
  Login({{1, 1, 1, 100, 0, 1}});
  EXPECT_EQ(Ids(mgr_->m_ShowList), (std::vector<int32_t>{1})) << "a new day's login shows it again";
  EXPECT_TRUE(option.Skipped_CashPromotionIDList().empty());
  EXPECT_TRUE(option.Skipped_PromotionIDList().empty()) << "both lists go with the shared date";
  EXPECT_EQ(option.CurrentSkipDate, rt::DateTime::Today());
}

TEST_F(CashPromotionTest, BuyingSendsThePromotionAndCreditsOnlyThePromotionBought) {
  Login({{1, 1, 1, 100, 0, 1, 0, 1, 21}, {2, 1, 1, 100, 0, 2, 0, 0, 22}});
  mgr_->PurchasePromotion(mgr_->m_PromotionList[0]);
  ASSERT_TRUE(Pump([&] { return MessageIds().size() == 1; }));
  auto sent = Bodies("dovrel_game://v1/shop/buy/goods2");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Int64(sent[0], "popupPromotionId"), 1);
  EXPECT_EQ(Int64(sent[0], "itemId"), 21);
  EXPECT_EQ(MessageIds(), std::vector<int32_t>{QmCashPromotionMgr::kCashPromotion_Buy_Success});
  EXPECT_EQ(Ids(mgr_->m_PromotionList), std::vector<int32_t>{2}) << "promotion 1 reached its limit";
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"RefreshCount"});

  // Promotion 2 is remembered, but a purchase of another promotion (a pop-up one) succeeds:
  // it is not credited here.
  mgr_->PurchasePromotion(nullptr);
  mgr_->m_PurhcaseData = mgr_->m_PromotionList[0];
  ASSERT_TRUE(RunBeside(QmRequestShop::_Item_Buying(Goods_BuyPlaceType::CashPromotion, 0, 22, 1, 0, 77)));
  EXPECT_EQ(MessageIds().size(), 1u) << "no cash promotion success box";
  EXPECT_EQ(mgr_->m_PromotionList[0]->m_BuyCount, 0);

  // A premium-currency price asks first, with the price and the currency's name.
  Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
  Login({{5, 1, 1, 100, 0, 1, 0, 0, 61}});
  mgr_->PurchasePromotion(mgr_->m_PromotionList[0]);
  Frames(3);
  EXPECT_EQ(Bodies("dovrel_game://v1/shop/buy/goods2").size(), 2u) << "nothing sent before the answer";
  ASSERT_EQ(MessageIds().back(), QmCashPromotionMgr::kCash_Pay_Ask);
  EXPECT_EQ(LastInserts(), (std::vector<std::string>{"5", "Cash"}));
  Ui().Shown().back()->Close(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Pump([&] { return Bodies("dovrel_game://v1/shop/buy/goods2").size() == 3u; }));
  EXPECT_EQ(Int64(Bodies("dovrel_game://v1/shop/buy/goods2").back(), "popupPromotionId"), 5);
}

TEST_F(CashPromotionTest, APurchaseThatCannotGoAheadShowsWhyAndSendsNothing) {
  struct Case {
    const char* name;
    Record record;
    int64_t gold;
    int32_t box;
  } cases[] = {
      {"ended", {1, 1, 1, 100, -1, 1}, 1000, QmCashPromotionMgr::kCashPromotion_Finished},
      {"sold out", {2, 1, 1, 100, 0, 1, 3, 3}, 1000, QmCashPromotionMgr::kCashPromotion_Finished_Count},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetWallet(c.gold, 10, 5);
    auto list = List({c.record});
    auto promotion = QmCashPromotionData::FromServer(*list[0]);
    const size_t before = Ui().Shown().size();
    mgr_->PurchasePromotion(promotion);
    Frames(3);
    ASSERT_EQ(Ui().Shown().size(), before + 1);
    EXPECT_EQ(MessageIds().back(), c.box);
    Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
  }
  // Not enough gold: the not-enough box, nothing sent.
  SetWallet(50, 10, 5);
  Login({{3, 1, 1, 100, 0, 1, 0, 0, 21}});
  const size_t before = Ui().Shown().size();
  mgr_->PurchasePromotion(mgr_->m_PromotionList[0]);
  Frames(3);
  EXPECT_EQ(Ui().Shown().size(), before + 1);
  EXPECT_TRUE(Bodies("dovrel_game://v1/shop/buy/goods2").empty());
}

TEST_F(CashPromotionTest, APurchaseSendsOnlyThePriceTheBoxShowedAndAChangedRateBuysNothing) {
  constexpr const char* kGoods = "dovrel_game://v1/shop/buy/goods2";
  constexpr const char* kRates = "dovrel_game://v1/shop/get/goodsDiscountRate";
  // 5 Cash at 40 % off: the box and the request both say 3.
  CDShop::Get()->SetDisCountInfos({{61, 40}, {21, 15}});
  Login({{5, 1, 1, 100, 0, 1, 0, 0, 61}, {6, 1, 1, 100, 0, 2, 0, 0, 21}});
  mgr_->PurchasePromotion(mgr_->m_PromotionList[0]);
  Frames(2);
  ASSERT_EQ(MessageIds().back(), QmCashPromotionMgr::kCash_Pay_Ask);
  EXPECT_EQ(LastInserts(), (std::vector<std::string>{"3", "Cash"}));
  Ui().Shown().back()->Close(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Pump([&] { return Bodies(kGoods).size() == 1u; }));
  EXPECT_EQ(Int64(Bodies(kGoods)[0], "totalItemPrice"), 3);

  // A gold price goes at once, at the shop's rate: 100 at 15 % is 85.
  Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
  mgr_->PurchasePromotion(mgr_->m_PromotionList[1]);
  ASSERT_TRUE(Pump([&] { return Bodies(kGoods).size() == 2u; }));
  EXPECT_EQ(Int64(Bodies(kGoods)[1], "totalItemPrice"), 85);
  ASSERT_TRUE(Pump([&] { return !QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce); }));

  // The rate ends while box 7010 is open: the answer buys nothing and the rates come again.
  Ui().AnswerOpen(QmMsgBoxAnswer::OkYes);
  const size_t rates = Bodies(kRates).size();
  mgr_->PurchasePromotion(mgr_->m_PromotionList[0]);
  Frames(2);
  ASSERT_EQ(MessageIds().back(), QmCashPromotionMgr::kCash_Pay_Ask);
  CDShop::Get()->SetDisCountInfos({});
  Ui().Shown().back()->Close(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Pump([&] { return Bodies(kRates).size() == rates + 1; }));
  ASSERT_TRUE(Pump([&] { return MessageIds().back() == QmRequestShop::kShop_Sale_Rate_Change; }));
  EXPECT_EQ(Bodies(kGoods).size(), 2u) << "no purchase at 5 after the player accepted 3";
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}
