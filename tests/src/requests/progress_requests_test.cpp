// Lucky boxes, expeditions, the tutorial save and the market over the wire: refused boxes are
// answered, an expedition ends with its complete reply, a save never leaves its step waiting,
// market money stays 64-bit, a "|" keyword is refused, and analytics never sees another
// player's plain id.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../commerce_requests_fixture.h"
#include "../context/context_hooks.h"
#include "../token_screen.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/inventory/cd_inventory.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "context/postbox/cd_post_box.h"
#include "context/social/cd_popup_profile.h"
#include "context/shop/cd_lucky_box.h"
#include "context/trade/cd_market.h"
#include "foundation/util/crash_log.h"
#include "foundation/util/qm_client_settings.h"
#include "foundation/util/qm_util_crash.h"
#include "network/messages/market_messages.h"
#include "network/messages/shop_messages.h"
#include "network/messages/shared_records.h"
#include "context/trade/cd_request.h"
#include "context/expedition/qm_expedition_records.h"
#include "requests/qm_request_benefits.h"
#include "requests/qm_request_board.h"
#include "requests/qm_request_etc_cleanup.h"
#include "requests/qm_request_expedition.h"
#include "requests/qm_request_lucky_box.h"
#include "requests/qm_request_market.h"
#include "requests/qm_request_mission.h"
#include "requests/qm_request_quest.h"
#include "runtime/base/clock.h"
#include "network/messages/quest_messages.h"

namespace {

// Test double installed as the lucky box manager, so a test can see which replies reached it. Each
// SetBuyResult call adds one entry to results and nothing removes any, so the size of results
// counts the draws applied so far in the test.
struct RecordingLuckyBoxes : QmNoLuckyBoxManager {
  std::vector<std::vector<int32_t>> results;
  int lists = 0;
  void SetBuyResult(const std::vector<int32_t>& rewardIds) override { results.push_back(rewardIds); }
  std::vector<LuckyBox> listed;  // the boxes of the last list
  // The list is counted before its content is looked at, so a reply with no box list still raises
  // lists. The boxes of an earlier list are dropped first, null entries are skipped, and the rest
  // are copied so a test can read them after the request has ended.
  void SetByOrvik(const GetLuckyBoxRes& res) override {
    ++lists;
    listed.clear();
    if (res.luckyBoxes)
      for (const auto& box : *res.luckyBoxes)
        if (box) listed.push_back(*box);
  }
};

// What the market replies tell the stall context's listeners.
struct MarketHeard {
  std::vector<int64_t> goldFlyOuts;
  std::vector<size_t> searchLists;
  // The handlers capture this, so the object has to stay at one address while they are connected.
  // The fixture therefore holds it through a shared pointer and does not copy it.
  rt::ScopedConnection gold, search;
  // Kept apart from construction because CDMarket::Get() is dereferenced here. The fixture builds
  // this object as a member and calls Listen only after the base SetUp has run.
  void Listen() {
    gold = CDMarket::Get()->OnGoldCollected().Connect([this](int64_t gain, int64_t) { goldFlyOuts.push_back(gain); });
    // The size is read at the moment of the signal, so the recorded number also shows that the
    // summaries were in place before the listeners were told.
    search = CDMarket::Get()->OnSearchListed().Connect(
        [this] { searchLists.push_back(CDMarket::Get()->SearchSummaries.size()); });
  }
};

class ProgressRequestsTest : public CommerceRequestsTest {
 protected:
  // The base SetUp runs first, then the recording objects are attached on top of it. Work placed
  // before that call would run without the base fixture's setup.
  void SetUp() override {
    CommerceRequestsTest::SetUp();
    LuckyBoxManagerSeam().Install(boxes_);
    market_->Listen();
    // A new records object is installed for each test, so an expedition begun in one test is not
    // carried into the next through it.
    ExpeditionRecordsSeam().Install(std::make_shared<QmExpeditionRecords>());  // the profile's records
  }
  // The seam is given a share of this object and the test keeps its own, which is how the test
  // reads what the requests delivered.
  std::shared_ptr<RecordingLuckyBoxes> boxes_ = std::make_shared<RecordingLuckyBoxes>();
  std::shared_ptr<MarketHeard> market_ = std::make_shared<MarketHeard>();
};

// Builds a draw on box 7 with ticket 1 in which only the price type varies. Whether a ticket is
// used and whether ten are drawn are not part of the draw; they are passed to the request beside
// it.
QmLuckyBoxDraw StarBox(Quenmar::GameData::Type_LBBuyPriceType price) {
  QmLuckyBoxDraw draw;
  draw.LBId = 7;
  draw.ticketId = 1;
  draw.priceType = price;
  return draw;
}

TEST_F(ProgressRequestsTest, DrawsPickTheirMessageAndCountAndAnExpiredBoxIsAnsweredWithNothingApplied) {
  using Quenmar::GameData::Type_LBBuyPriceType;
  // Set to 11 so that it differs from a plain ten. The ticket case below asks for ten and must
  // send 11, which comes from this setting, while the ten for gold must send 10.
  CDLuckyBoxInfo::Get()->SetTicketLBMaxCount(11);
  struct Case {
    const char* name;
    Type_LBBuyPriceType price;
    bool ticket, ten;
    const char* uri;
    int64_t count;  // -1: the message has no count
  };
  // The first case sets both the ticket flag and the FREE price, so it would go to buyFree if the
  // price type were looked at first. The free case has no count to compare and carries -1, which
  // skips that check.
  for (const Case& c : {Case{"tickets first, even for a free box", Type_LBBuyPriceType::FREE, true, true,
                             "dovrel_game://v1/luckyBox/buyWithTicket", 11},
                        Case{"free", Type_LBBuyPriceType::FREE, false, false, "dovrel_game://v1/luckyBox/buyFree", -1},
                        Case{"ten for gold", Type_LBBuyPriceType::GOLD, false, true,
                             "dovrel_game://v1/luckyBox/buyWithMoney", 10}}) {
    SCOPED_TRACE(c.name);
    // Sent bodies pile up over a test, so each case compares with the number before its own
    // request and reads only the newest body.
    const size_t before = Bodies(c.uri).size();
    ASSERT_TRUE(RunBeside(QmRequestLuckyBox::_Buy_LuckyBox(StarBox(c.price), c.ticket, c.ten, false)));
    auto sent = Bodies(c.uri);
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(Int64(sent.back(), "luckyBoxId"), 7);
    if (c.count >= 0) {
      EXPECT_EQ(Int64(sent.back(), "count"), c.count);
    }
  }
  // One result for each of the three draws, in the order of the cases, so index 1 is the free
  // draw.
  ASSERT_EQ(boxes_->results.size(), 3u);
  EXPECT_EQ(boxes_->results[1], (std::vector<int32_t>{4})) << "the sample's free draw: one of the free box's goods";

  // The box went off sale: message 7034, no wallet change, no draw shown, no event.
  Replies(R"({"replies": {"dovrel_game://v1/luckyBox/buyWithMoney": {"result": 319005}}})");
  SetWallet(1000, 10, 5);
  // The three successful draws above may have left events. Clearing them lets the empty check
  // below speak for the refused draw alone.
  rt::sdk::PlayerAnalytics::Reset();
  ASSERT_TRUE(RunBeside(QmRequestLuckyBox::_Buy_LuckyBox(StarBox(Type_LBBuyPriceType::GOLD), false, false, false)));
  EXPECT_EQ(MessageIds().back(), QmRequestLuckyBox::kShop_Set_Timeover);
  EXPECT_EQ(Gold(), 1000);
  // Still the three results of the earlier draws: the refused one did not reach the manager.
  EXPECT_EQ(boxes_->results.size(), 3u);
  EXPECT_TRUE(Events().empty());
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

TEST_F(ProgressRequestsTest, RefusedBoxOpeningsAndListsAreAnsweredByTheCommonHandling) {
  Replies(R"({"replies": {"dovrel_game://v1/item/openRandomBox": {"result": 600003},
    "dovrel_game://v1/item/selectBox": {"result": 600003},
    "dovrel_game://v1/luckyBox/get/luckybox": {"result": 600003}}})");
  struct Case {
    const char* name;
    // Holds a function that makes the routine, not the routine itself, so each request is created
    // when its own case runs and not while the table is being built.
    std::function<rt::Routine()> routine;
  };
  // The common handling (the game status manager's in the client) is where the player is told.
  std::vector<int32_t> common;
  // The handler writes into the local list above through a reference, so it must be unregistered
  // before this test returns.
  QmNetwork::Get()->RegisterDefaultPostCommonResponse(
      [&](const rt::TypeInfo&, Ref_CmdResult code, const std::vector<std::string>*, bool) {
        common.push_back(static_cast<int32_t>(code));
      });
  for (const Case& c : {Case{"random box", [] { return QmRequestLuckyBox::OpenRandomBox(61); }},
                        Case{"select box", [] { return QmRequestLuckyBox::OpenSelectBox(61, {21}); }},
                        Case{"box list", [] { return QmRequestLuckyBox::_LuckyBox_GetLuckyBox(); }}}) {
    SCOPED_TRACE(c.name);
    const size_t before = common.size();
    ASSERT_TRUE(RunBeside(c.routine()));
    // Exactly one more call for each refused request: none would leave the player without an
    // answer, and two would tell them twice.
    EXPECT_EQ(common.size(), before + 1);
    // The EXPECT above lets the test go on after a failure, and back() on an empty vector is
    // undefined, hence the guard.
    if (!common.empty()) {
      EXPECT_EQ(common.back(), 600003);
    }
  }
  QmNetwork::Get()->RegisterDefaultPostCommonResponse(nullptr);
  // The refused list request did not hand an empty list to the manager; SetByOrvik was not called
  // at all.
  EXPECT_EQ(boxes_->lists, 0);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_GetSaleGroup));
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_GetLuckyBox));
}

// The sample server's box list is on sale now: each box began before the server's clock, and one
// that shows its end ends within weeks of it (the period in seconds, as the client reads it).
TEST_F(ProgressRequestsTest, TheSampleBoxListIsOnSaleNowAndEndsWithinWeeks) {
  ASSERT_TRUE(RunBeside(QmRequestLuckyBox::_LuckyBox_GetLuckyBox()));
  ASSERT_EQ(boxes_->lists, 1);
  ASSERT_FALSE(boxes_->listed.empty());
  // The clock gives milliseconds and the box times are in seconds, so the division has to come
  // before any comparison.
  const int64_t now = rt::Clock::Current()->UtcNow().ToUnixTimeMilliseconds() / 1000;
  size_t dated = 0;
  for (const LuckyBox& box : boxes_->listed) {
    SCOPED_TRACE(box.id);
    EXPECT_LE(box.startTime, now);
    EXPECT_GT(box.endTime, now);
    // A box that does not show its end is still checked for being on sale now, but the limit on
    // how far off its end lies does not apply to it.
    if (!box.useDate) continue;
    ++dated;
    // The limit is 366 days, or 31,622,400 seconds from now.
    EXPECT_LE(box.endTime - now, 366LL * 86400) << "an end shown as a far date";
  }
  // Without this the limit above could pass by never being tried, if no box in the list had
  // useDate set.
  EXPECT_GT(dated, 0u);
}

TEST_F(ProgressRequestsTest, ACompleteReplyEndsTheExpeditionWithNoWindowShownAndTheWalletComesFromIt) {
  ASSERT_TRUE(RunBeside(QmRequestExpedition::_GoHabExpedition({7001})));
  ASSERT_TRUE(RunBeside(QmRequestExpedition::_GoVoyExpedition({1}, 1)));
  // Both expeditions must be under way before they are completed. Otherwise the later checks that
  // none is left would hold without a completion having done anything.
  ASSERT_TRUE(CDAirBalloon::Get()->isHaveHabExpedtion());
  ASSERT_TRUE(CDVoyage::Get()->isHaveVoyExpedtion());
  // The third amount is what Cash() reads. With 5 held here, the 9 expected after the early
  // completion can only come from the reply; taking 1 from the held cash would give 4.
  SetWallet(1000, 10, 5);
  ASSERT_TRUE(RunBeside(QmRequestExpedition::_CompleteHabExpedition(true)));
  EXPECT_EQ(ClientData::MyUser()->Profile->Cash(), 9)
      << "the cash the reply holds: the login's less the early completion's 1, charged once by the server";
  ASSERT_TRUE(RunBeside(QmRequestExpedition::_CompleteVoyExpedition(false)));
  EXPECT_FALSE(CDAirBalloon::Get()->isHaveHabExpedtion()) << "no balloon stays exploring";
  EXPECT_FALSE(CDVoyage::Get()->isHaveVoyExpedtion());
  EXPECT_EQ(CDAirBalloon::Get()->habSeasonDevelopPoint(), 40);
  // The value rises from 9 to 10 because the reply's wallet replaces the one held. It is not a
  // refund added by the client.
  EXPECT_EQ(ClientData::MyUser()->Profile->Cash(), 10) << "a completion on time costs nothing";

  // A refused completion changes nothing.
  ASSERT_TRUE(RunBeside(QmRequestExpedition::_GoHabExpedition({7001})));
  Replies(R"({"replies": {"dovrel_game://v1/hab/expedition/complete": {"result": 600003}}})");
  SetWallet(1000, 10, 5);
  ASSERT_TRUE(RunBeside(QmRequestExpedition::_CompleteHabExpedition(true)));
  EXPECT_TRUE(CDAirBalloon::Get()->isHaveHabExpedtion());
  // The cash is still the 5 set just above: the early completion's charge of 1 is neither taken in
  // advance nor left behind by the refusal.
  EXPECT_EQ(ClientData::MyUser()->Profile->Cash(), 5);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_CompleteHabExpedtion));
}

TEST_F(ProgressRequestsTest, ATutorialSaveAlwaysEndsWhateverTheServerAnswers) {
  constexpr const char* kSave = "dovrel_game://v1/user/tutorial/save";
  struct Case {
    const char* name;
    const char* replies;
    std::optional<QmMsgBoxAnswer> answer;  // to every box (the common one and the retry box)
    size_t sends;
    // What LastSaveFailed must report once the save has ended. It is separate from the server
    // having refused: "already saved" is a refusal code but no failure, and a refused save that
    // succeeds when sent again is no failure either.
    bool failed;
  };
  const char* kSaved = R"({"data": {"savePointId": 1}})";
  // A refusal is followed by the common box, then by the save's own retry box.
  for (const Case& c : {
           // The reply is either one object or a list. The list is used up in order, so the first
           // send is refused and the second is saved, which makes two sends. The first two cases
           // set no standing answer, as they expect no box.
           Case{"saved", kSaved, std::nullopt, 1, false},
           Case{"already saved", R"({"result": 308003})", std::nullopt, 1, false},
           Case{"refused, sent again, saved", R"([{"result": 600003}, {"data": {"savePointId": 1}}])",
                QmMsgBoxAnswer::OkYes, 2, false},
           Case{"refused, given up", R"({"result": 600003})", QmMsgBoxAnswer::Cancel, 1, true},
       }) {
    SCOPED_TRACE(c.name);
    Replies(std::string(R"({"replies": {"dovrel_game://v1/user/tutorial/save": )") + c.replies + "}}");
    Ui().SetStandingAnswer(c.answer);
    const size_t before = Bodies(kSave).size();
    // This goes through the request queue instead of RunBeside, so the test has to pump frames
    // until the save says it is complete and then wait for the queue to empty before it counts
    // sends and checks the lock.
    ASSERT_TRUE(QmRequest::Request("QmRequest.Req_TutorialSave", QmRequestMission::Req_TutorialSave(1)));
    // Complete means ended, not saved: the given-up case passes this wait too and is told apart
    // only by LastSaveFailed.
    ASSERT_TRUE(Pump([] { return QmRequestMission::IsSaveComplete(); }));
    ASSERT_TRUE(QueueIdle());
    EXPECT_EQ(Bodies(kSave).size() - before, c.sends);
    EXPECT_EQ(QmRequestMission::LastSaveFailed(), c.failed);
    EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  }
}

TEST_F(ProgressRequestsTest, AnUnansweredTutorialSaveTimesOutIntoItsRetryBox) {
  Replies(R"({"replies": {"dovrel_game://v1/user/tutorial/save": {"drop": true}}})");
  // With Cancel as the standing answer the save gives up at its retry box. OkYes would ask for
  // another send, as the refused case of the test above shows.
  Ui().SetStandingAnswer(QmMsgBoxAnswer::Cancel);
  ASSERT_TRUE(QmRequest::Request("QmRequest.Req_TutorialSave", QmRequestMission::Req_TutorialSave(1)));
  // That is 1800 frames, or thirty seconds at sixty frames a second, which leaves about six
  // seconds beyond the watchdog for the boxes to be answered.
  Frames(60 * 30);  // past the 24-second reply watchdog
  ASSERT_TRUE(Pump([] { return QmRequestMission::IsSaveComplete(); }));
  EXPECT_TRUE(QmRequestMission::LastSaveFailed());
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

TEST_F(ProgressRequestsTest, MarketMoneyStays64BitAndAKeywordWithTheSeparatorIsRefused) {
  // A unit price the sale message cannot carry is not cut to another price.
  ASSERT_TRUE(RunBeside(QmRequestMarket::_Market_SignUp(1, 2, int64_t{5000000000}, 0)));
  EXPECT_TRUE(Bodies("dovrel_game://v1/market/registerSale").empty());
  // Collecting a sold sale worth five billion, less the market's tenth, from the login's wallet:
  // the wallet and the fly-out keep every digit.
  SetWallet(5000, 30, 10);
  ASSERT_TRUE(RunBeside(QmRequestMarket::_Orvik_Market_Receive_Reward("sale-own-1")));
  // The sale brings 5,000,000,000 less 500,000,000, and the 5,000 already held make 4,500,005,000.
  // Cut to 32 bits this would read 205,037,704.
  EXPECT_EQ(Gold(), 4500005000LL);
  // The fly-out carries the gain alone, without the 5,000 that were already in the wallet.
  EXPECT_EQ(market_->goldFlyOuts, (std::vector<int64_t>{4500000000LL}));

  constexpr const char* kSearch = "dovrel_game://v1/market/searchSaleSummarys";
  constexpr const char* kEtc = "dovrel_game://v1/user/setEtcDatum";
  // The separator is refused because the stored search record begins with the keyword followed by
  // "|". A keyword holding that sign could not be told from the field after it.
  ASSERT_TRUE(RunBeside(QmRequestMarket::_Market_Product_List({1, 5}, "wool|hat")));
  EXPECT_TRUE(Bodies(kSearch).empty()) << "refused before anything is sent";
  EXPECT_TRUE(Bodies(kEtc).empty());
  ASSERT_TRUE(RunBeside(QmRequestMarket::_Market_Product_List({1, 5}, "wool")));
  ASSERT_EQ(Bodies(kSearch).size(), 1u);
  // One signal for one search, with a summary for each of the two items asked for.
  EXPECT_EQ(market_->searchLists, (std::vector<size_t>{2})) << "item 5 listed with no sales";
  auto stored = Bodies(kEtc);
  ASSERT_EQ(stored.size(), 1u);
  // rfind with position 0 is a test for the start of the text: the keyword comes first, then the
  // separator. What follows it is left unchecked here.
  EXPECT_EQ(Text(stored[0], "val").rfind("wool|", 0), 0u);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

// Each market reply stores what it brought in the market contexts and tells them at its step:
// the own list, a bought slot, a sales page (with the filter in force sent on a refresh), a
// purchase's sale leaving the list and its item's fly-out after the pause.
TEST_F(ProgressRequestsTest, MarketRepliesTellTheMarketContextsWhatTheyBrought) {
  // All five listeners write to this one list, so the comparison below checks the order between
  // different signals and not just that each one came.
  std::vector<std::string> heard;
  std::vector<QmMarketSalesAsk> pages;
  rt::ScopedConnection mine = CDMarket::Get()->OnMySalesChanged().Connect([&] { heard.push_back("my sales"); });
  rt::ScopedConnection slots = CDMarket::Get()->OnSlotsChanged().Connect([&] {
    // The slot id is read from the context inside the handler, so "slots 2" also shows that the
    // new id was stored before the signal.
    heard.push_back("slots " + std::to_string(CDMarket::Get()->CurrentMarketExpandId));
  });
  rt::ScopedConnection page = CDMarketSearch::ShowAsk().OnAsked().Connect([&](const QmMarketSalesAsk& ask) {
    pages.push_back(ask);
    heard.push_back("page");
  });
  rt::ScopedConnection gone = CDMarketSearch::Get()->OnSaleGone().Connect([&](const std::string& saleId) {
    heard.push_back("gone " + saleId);
  });
  rt::ScopedConnection bought = CDMarketSearch::OnItemBought().Connect([&](int32_t itemId, int32_t count) {
    heard.push_back("bought " + std::to_string(itemId) + "x" + std::to_string(count));
  });

  ASSERT_TRUE(RunBeside(QmRequestMarket::_Get_Market_MyList()));
  ASSERT_TRUE(RunBeside(QmRequestMarket::_Market_Open_Slot()));
  // Set before the page is asked for, because the refresh takes its count from the context: this 5
  // must come out as itemCount in the sent message.
  CDMarketSearch::Get()->CurrentMinSearchCount = 5;
  ASSERT_TRUE(RunBeside(QmRequestMarket::_Market_Product_Detail(1, 0, true)));
  SetWallet(1000, 10, 5);
  ASSERT_TRUE(RunBeside(QmRequestMarket::_Orvik_Market_Purchase("sale-juno-1")));
  // The order is part of the check. For one purchase the sale leaves the list first and the bought
  // item is told after it.
  EXPECT_EQ(heard, (std::vector<std::string>{"my sales", "slots 2", "page", "gone sale-juno-1", "bought 1x1"}));

  auto sent = Bodies("dovrel_game://v1/market/getSalesByItemId");
  ASSERT_EQ(sent.size(), 1u);
  const OVValue* count = sent[0]->Find("itemCount");
  ASSERT_TRUE(count);
  // The decoded number may be held as 64-bit or as 32-bit, so both are tried. If it is neither, -1
  // makes the next check fail with a visible value instead of reading through a null pointer.
  const int64_t units = count->AsInt64() ? *count->AsInt64() : count->AsInt32() ? *count->AsInt32() : -1;
  EXPECT_EQ(units, 5) << "the filter in force";
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].itemId, 1);
  EXPECT_TRUE(pages[0].refresh);
  ASSERT_EQ(pages[0].sales.size(), 1u);
  EXPECT_EQ(pages[0].sales[0]->saleId.value_or(""), "sale-juno-1");
  // The ask can still be read after its listeners were told, with its sales in it.
  ASSERT_TRUE(CDMarketSearch::ShowAsk().Last());
  EXPECT_EQ(CDMarketSearch::ShowAsk().Last()->sales.size(), 1u) << "the page is kept whole";
}

// A sales page lists only sales of the item it was asked for: the sample server's lot of item 1
// is not offered under another item's name, where buying it would hand over item 1.
TEST_F(ProgressRequestsTest, ASalesPageListsOnlyTheSalesOfTheItemAskedFor) {
  std::vector<QmMarketSalesAsk> pages;
  rt::ScopedConnection page = CDMarketSearch::ShowAsk().OnAsked().Connect([&](const QmMarketSalesAsk& ask) {
    pages.push_back(ask);
  });
  const struct {
    int32_t itemId;
    size_t sales;
  } cases[] = {{1, 1}, {6, 0}, {18, 0}};
  // Items 6 and 18 have no sales in the sample, yet each must still produce one page. An empty
  // page is told like any other, so the window can show that nothing is on sale.
  for (const auto& c : cases) {
    // Emptied for each case, so that pages[0] belongs to the item just asked for.
    pages.clear();
    ASSERT_TRUE(RunBeside(QmRequestMarket::_Market_Product_Detail(c.itemId, 0, true))) << "item " << c.itemId;
    ASSERT_EQ(pages.size(), 1u) << "item " << c.itemId;
    EXPECT_EQ(pages[0].itemId, c.itemId);
    EXPECT_EQ(pages[0].sales.size(), c.sales) << "item " << c.itemId;
    for (const auto& sale : pages[0].sales) EXPECT_EQ(sale->itemId, c.itemId) << "a sale of another item listed";
  }
}

// A sale the server refuses for want of the item (304002) reaches the crash reporter with its
// text, and then the common handling; nothing of the sale is applied.
TEST_F(ProgressRequestsTest, ASaleRefusedForWantOfTheItemIsReportedAndLeftToTheCommonHandling) {
  Replies(R"({"replies": {"dovrel_game://v1/market/registerSale": {"result": 304002}}})");
  // These two settings outlive a single test, so they are set here and not left as an earlier test
  // had them.
  QmUtil::InitCrashlytics = true;
  QmUtil::lastSendTime = rt::DateTime();
  std::vector<int32_t> common;
  QmNetwork::Get()->RegisterDefaultPostCommonResponse(
      [&](const rt::TypeInfo&, Ref_CmdResult code, const std::vector<std::string>*, bool) {
        common.push_back(static_cast<int32_t>(code));
      });
  // Taken before the sale, so the check at the end is about what the refusal changed and does not
  // depend on what the list held to begin with.
  const size_t sales = CDMarket::Get() ? CDMarket::Get()->GetOrvikMySales().size() : 0;
  ASSERT_TRUE(RunBeside(QmRequestMarket::_Market_SignUp(1, 2, 120, 0)));
  QmNetwork::Get()->RegisterDefaultPostCommonResponse(nullptr);
  EXPECT_EQ(Bodies("dovrel_game://v1/market/registerSale").size(), 1u);
  // Counts only reports with exactly this name, by adding the result of each comparison as 0 or 1.
  // Other reports in the log do not disturb the check.
  size_t reports = 0;
  for (const QmCrashReport& report : QmCrashLog::Reports())
    reports += report.name == "RegisterSaleRes Fail. Ref_CmdResult.NOT_ENOUGH_ITEM";
  EXPECT_EQ(reports, 1u);
  // The refusal is handled in both places: it is reported once and still reaches the common
  // handling once, with the same code.
  EXPECT_EQ(common, (std::vector<int32_t>{304002}));
  if (CDMarket::Get()) {
    EXPECT_EQ(CDMarket::Get()->GetOrvikMySales().size(), sales);
  }
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

TEST_F(ProgressRequestsTest, MarketEventsNameOtherPlayersOnlyByAKeyedHash) {
  for (const char* key : {"", "test-analytics-key"}) {
    SCOPED_TRACE(*key ? "with a key" : "without a key");
    QmClientSettings settings;
    settings.analyticsIdKey = key;
    // Applied before the purchase, so the events it sends and the pseudonym asked for further down
    // are made under the same settings.
    settings.Apply();
    // Clears the events of the former pass, which were named under other settings and would
    // otherwise be searched again.
    rt::sdk::PlayerAnalytics::Reset();
    SetWallet(5000, 30, 10);  // the login's: the sample purchase spends from it
    ASSERT_TRUE(RunBeside(QmRequestMarket::_Orvik_Market_Purchase("sale-juno-1")));
    // The next check looks for an id that must be absent, and it would pass on an empty list, so
    // there must be at least one event to search.
    ASSERT_FALSE(Events().empty());
    EXPECT_FALSE(AnyEventMentions(kFriendId));
    const std::string pseudonym = ZozazPlayManager::PseudonymousPlayerId(kFriendId);
    EXPECT_EQ(pseudonym.empty(), !*key);
    // One matching event is enough. Events without the where_to_slug field are passed over, since
    // Find gives null for them.
    bool named = false;
    for (const auto& event : Events())
      if (const std::string* slug = event.Find("where_to_slug")) named = named || *slug == pseudonym;
    EXPECT_TRUE(named) << "the use of gold is reported under the seller's stand-in";
  }
}

}  // namespace

namespace {

TEST_F(ProgressRequestsTest, ExpiredFriendRecordsAreRemovedFromTheirOwnKindOnce) {
  constexpr const char* kRemove = "dovrel_game://v1/user/removeEtcData";
  QmRequestEtcCleanup::AddExpired(eEtcDataType::FriendInvite, "friend-a");
  QmRequestEtcCleanup::AddExpired(eEtcDataType::FriendWakeUp, "friend-b");
  QmRequestEtcCleanup::AddExpired(eEtcDataType::FriendWakeUp, "friend-b");  // reported twice, removed once
  ASSERT_TRUE(RunBeside(QmRequestEtcCleanup::_RemoveEtcData_FriendInfo()));
  auto sent = Bodies(kRemove);
  // Three records were added, two of them alike, so two messages go out, in the order in which the
  // records were first added.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Text(sent[0], "key2"), "friend-a");
  EXPECT_EQ(Text(sent[1], "key2"), "friend-b");
  EXPECT_NE(Text(sent[0], "key1"), Text(sent[1], "key1")) << "each from the kind it was found in";
  // The second run has nothing left to remove, so the total stays at two. Records kept after the
  // first run would be sent again here.
  ASSERT_TRUE(RunBeside(QmRequestEtcCleanup::_RemoveEtcData_FriendInfo()));
  EXPECT_EQ(Bodies(kRemove).size(), 2u) << "the list was emptied";
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

}  // namespace

namespace {

// A screen on which the quest window can be made, while mode Quest is on the stack or not.
struct QuestScreen final : QmTokenScreen {
  // Set apart from shown, which says which windows can be made, so a test can vary the mode and
  // the window independently.
  bool questMode = false;
  std::vector<eQmUIMode> UIModeArray() override {
    return questMode ? std::vector<eQmUIMode>{eQmUIMode::Quest} : std::vector<eQmUIMode>{};
  }
};

TEST_F(ProgressRequestsTest, AQuestFinishNeverLeavesTheInputLocked) {
  auto screen = std::make_shared<QuestScreen>();
  // The window itself could be made, so the missing quest mode is the only thing that keeps the
  // finish from being offered.
  screen->shown.insert(eQmWindowType::Quest_main);
  UiPresenterSeam().Install(screen);
  // Copying the hold out of an offer keeps the input locked for as long as the copy lives. It
  // staying empty through all the cases shows that no offer was made.
  QmQuestHold kept;
  rt::ScopedConnection window =
      CDQuestFinish::QuestWindow().OnAsked().Connect([&](const QmQuestFinishOffer& offer) { kept = offer.hold; });
  struct Case {
    const char* name;
    const char* reply;
    std::vector<int32_t> boxes;
  };
  // No quest mode is on the stack here, so even a 200 is taken by no window.
  for (const Case& c : {Case{"finished with no quest window shown", R"({"data": {"finishedQuestId": 1}})", {}},
                        Case{"the emoticon could not be given", R"({"result": 800001})",
                             {QmRequestQuest::kTollo_Emoticon_Give_Error}},
                        Case{"refused", R"({"result": 600003})", {}}}) {
    SCOPED_TRACE(c.name);
    Replies(std::string(R"({"replies": {"dovrel_game://v1/quest/finish": )") + c.reply + "}}");
    const size_t before = MessageIds().size();
    ASSERT_TRUE(QmRequest::Request("QmRequest._CompleteFinishQuestReq", QmRequestQuest::_CompleteFinishQuestReq(1)));
    ASSERT_TRUE(QueueIdle());
    const std::vector<int32_t> all = MessageIds();
    // Message ids pile up over the cases, so only those added since this request are compared. An
    // empty slice means that no box was shown.
    const std::vector<int32_t> shown(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    EXPECT_EQ(shown, c.boxes);
    EXPECT_FALSE(kept) << "no quest mode: no window is offered the finish";
    EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  }
}

TEST_F(ProgressRequestsTest, AQuestWindowTakingTheFinishGetsItsLevelUpsAndKeepsTheInputUntilItLetsGo) {
  // The quest mode is on the stack, so the finish is offered to the quest window.
  auto screen = std::make_shared<QuestScreen>();
  // Together with the shown set this gives the two conditions for an offer. The mode is on from
  // the start, and the window becomes available only halfway through the test.
  screen->questMode = true;
  UiPresenterSeam().Install(screen);
  struct Heard {
    int offers = 0;
    QmQuestLevelUps levelUps;
    QmQuestHold kept;
  } window;
  rt::ScopedConnection heard = CDQuestFinish::QuestWindow().OnAsked().Connect([&](const QmQuestFinishOffer& offer) {
    ++window.offers;
    EXPECT_FALSE(offer.retention);
    // A fatal assertion leaves only this handler, not the test. The hold and the level-ups would
    // then stay empty and the checks after the request would fail as well.
    ASSERT_NE(offer.finish, nullptr);
    EXPECT_EQ(offer.finish->finishedQuestId, 1);
    // Keeping this copy is how a window takes over the input lock from the request. Without it the
    // lock would end with the request.
    window.kept = offer.hold;
    window.levelUps = offer.levelUps;
  });
  const char* reply = R"({"replies": {"dovrel_game://v1/quest/finish":
    {"data": {"finishedQuestId": 1}, "levelUpInfos": [{"level": 6, "exp": 3}, {"level": 7, "exp": 1}]}}})";

  // No quest window could be made: nobody is told, the input is free at once.
  Replies(reply);
  ASSERT_TRUE(QmRequest::Request("QmRequest._CompleteFinishQuestReq", QmRequestQuest::_CompleteFinishQuestReq(1)));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(window.offers, 0);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));

  // From here both conditions are met, so the same reply is now offered to the window.
  screen->shown.insert(eQmWindowType::Quest_main);
  Replies(reply);
  ASSERT_TRUE(QmRequest::Request("QmRequest._CompleteFinishQuestReq", QmRequestQuest::_CompleteFinishQuestReq(1)));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(window.offers, 1);
  ASSERT_EQ(window.levelUps.size(), 2u);
  // The level-ups keep the order of the reply, 6 and then 7, so the last one is the level finally
  // reached.
  EXPECT_EQ(window.levelUps.back()->level, 7);
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce)) << "held while the window plays the completion";
  // The queue is already idle here, so the request is over and this copy is the last thing holding
  // the lock. Letting it go must free the input at once.
  window.kept.reset();
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

TEST_F(ProgressRequestsTest, APaidQuestStepPaysItsWholeFeeFromTheWallet) {
  SetWallet(5000000000LL, 10, 5);
  ASSERT_TRUE(RunBeside(QmRequestQuest::_CompleteQuestStepUsingMoneyReq(1, 1)));
  // Five billion less three billion. As a signed 32-bit number the fee would read -1,294,967,296,
  // so a cut fee could not lead to this result.
  EXPECT_EQ(Gold(), 2000000000LL) << "a fee of three billion is not cut to 32 bits";
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

}  // namespace

namespace {

// The benefit replies reach their windows through the contexts: a received post is told by the
// post box context whether or not a post box can be made, the M-point exchange closes its two
// windows by type and tells the chosen reward, a bought gift closes the write popup, a welcome
// step names its condition.
TEST_F(ProgressRequestsTest, TheBenefitRepliesTellTheirContextsAndCloseTheirWindowsByType) {
  // No window is in shown at first, so the post claim below has only the context to be told
  // through. The windows are added after that check.
  auto screen = std::make_shared<QmTokenScreen>();
  UiPresenterSeam().Install(screen);
  std::vector<std::string> heard;
  std::vector<rt::ScopedConnection> listening;
  listening.emplace_back(CDPostBox::OnClaimApplied().Connect([&](const CDPostClaim& claim) {
    // The claim carries a pointer to the reply and the benefit in it may be missing. In that case
    // only "post " is recorded and the comparison fails with a readable text.
    const GetAttachedBenefitRes& res = *claim.reply;
    heard.push_back("post " + (res.attachedBenefit ? res.attachedBenefit->messageId.value_or("") : std::string()));
  }));
  listening.emplace_back(CDLuckyBoxResult::OnMPointExchanged().Connect([&](int32_t id) {
    heard.push_back("m-point " + std::to_string(id));
  }));
  listening.emplace_back(CDWelcomeEventPromotion::OnStepDone().Connect([&](const std::string& condition) {
    heard.push_back("welcome " + condition);
  }));
  const char* post = R"({"replies": {"dovrel_game://v1/messageBox/getAttachedBenefit": {"data": {"attachedBenefit":
      {"messageId": "mail-1", "itemId": 1, "itemAmount": 2, "state": 0}}}}})";
  Replies(post);
  ASSERT_TRUE(RunBeside(QmRequestBenefits::_GetAttachedBenefitReq("mail-1", 1, 2)));
  EXPECT_EQ(heard, std::vector<std::string>{"post mail-1"}) << "told with no post box to make";
  screen->shown = {eQmWindowType::LuckyBox_MPoint, eQmWindowType::LuckyBox_popup_Change, eQmWindowType::Gift_Write};

  heard.clear();
  Replies(R"({"replies": {"dovrel_game://v1/luckyBox/buyLuckyBoxGoods": {"data": {}}}})");
  ASSERT_TRUE(RunBeside(QmRequestBenefits::_ChangeMPointToItem(7, 12, 0, 0, 1)));
  EXPECT_EQ(heard, std::vector<std::string>{"m-point 12"});
  // The order counts here too: the change popup closes before the exchange window.
  EXPECT_EQ(screen->closed,
            (std::vector<eQmWindowType>{eQmWindowType::LuckyBox_popup_Change, eQmWindowType::LuckyBox_MPoint}));

  // Emptied so that the next check sees only what the gift purchase closes.
  screen->closed.clear();
  Replies(R"({"replies": {"dovrel_game://v1/shop/buy/present": {"data": {}}}})");
  ASSERT_TRUE(RunBeside(QmRequestBenefits::_BuyPresentGoodsReq(1, "loopback-friend-1", "For you")));
  EXPECT_EQ(screen->closed, std::vector<eQmWindowType>{eQmWindowType::Gift_Write});

  heard.clear();
  Replies(R"({"replies": {"dovrel_game://v1/promotion/checkWelcomeEventPromotion": {"data": {"rewards": [{"rewardCondition": "3"}]}}}})");
  ASSERT_TRUE(RunBeside(QmRequestBenefits::_GetWelcomeEventPromotion_EachReward()));
  EXPECT_EQ(heard, std::vector<std::string>{"welcome 3"});
}

TEST_F(ProgressRequestsTest, APostBoxBenefitTheServerKeptIsToldToThePlayer) {
  struct Case {
    const char* name;
    int state;
    std::vector<int32_t> boxes;
  };
  // The server answers the request itself normally in all three cases; only the state inside the
  // benefit differs. State 0 shows no box, 1 tells of missing room and 2 of a failed receipt.
  for (const Case& c : {Case{"received", 0, {}},
                        Case{"no room", 1, {QmRequestBenefits::kMailBox_Failed_No_Space}},
                        Case{"refused", 2, {QmRequestBenefits::kMailBox_ConfirmAll_Failed}}}) {
    SCOPED_TRACE(c.name);
    Replies(R"({"replies": {"dovrel_game://v1/messageBox/getAttachedBenefit": {"data": {"attachedBenefit":
      {"messageId": "mail-1", "itemId": 1, "itemAmount": 2, "state": )" + std::to_string(c.state) + "}}}}}");
    const size_t before = MessageIds().size();
    ASSERT_TRUE(RunBeside(QmRequestBenefits::_GetAttachedBenefitReq("mail-1", 1, 2)));
    const std::vector<int32_t> all = MessageIds();
    EXPECT_EQ(std::vector<int32_t>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.boxes);
  }
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

}  // namespace

namespace {

// A granted claim is applied by its request, once, with no post box to play it: the wool lands
// in the inventory, a gold sack brings the server's wallet, a receive-all both; the post box
// context is told while the request still holds its input lock.
class PostClaimRequestsTest : public ProgressRequestsTest {
 protected:
  std::string ExtraRows() override { return "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0);"; }  // wool stacks
};

TEST_F(PostClaimRequestsTest, AGrantedPostClaimIsAppliedOnceByItsRequestWithNoPostBox) {
  std::vector<bool> heldWhileTold;
  // Records whether the input lock is held at the moment of telling. One list thus shows both how
  // often the contexts were told and whether the request was still running.
  const auto told = [&] { heldWhileTold.push_back(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce)); };
  rt::ScopedConnection one = CDPostBox::OnClaimApplied().Connect([&](const CDPostClaim&) { told(); });
  rt::ScopedConnection all = CDPostBox::OnClaimAllApplied().Connect([&](const GetAttachedBenefitsRes&) { told(); });
  const auto wool = [] { return ClientData::MyUser()->Inventory->GetStackItemCount(1); };
  // Builds one complete benefit object. The item and its count go in twice, once as the post's
  // content and once as the result of adding it to the inventory. The caller closes the outer
  // objects and puts userMoney beside the benefit.
  const auto benefit = [](int item, int count) {
    return R"({"messageId": "mail-1", "itemId": )" + std::to_string(item) + R"(, "itemAmount": )" +
           std::to_string(count) + R"(, "state": 0, "addingUserItemResult": {"itemId": )" + std::to_string(item) +
           R"(, "itemCnt": )" + std::to_string(count) + R"(, "ids": [5], "resourceResult": {}}})";
  };
  struct Case {
    const char* name;
    std::string replies;
    bool all;
    int woolGained;
    int64_t gold;
  };
  // Every reply carries a wallet, but it is not always used. The single wool claim leaves the gold
  // at 1000 although its reply says 1500, the gold sack takes the 1500, and receive-all takes its
  // 1700 although it brings wool.
  const std::vector<Case> cases = {
      {"wool", R"({"replies": {"dovrel_game://v1/messageBox/getAttachedBenefit": {"data": {"attachedBenefit": )" +
                   benefit(1, 2) + R"(, "userMoney": {"gold": 1500}}}}})",
       false, 2, 1000},
      {"a gold sack", R"({"replies": {"dovrel_game://v1/messageBox/getAttachedBenefit": {"data": {"attachedBenefit": )" +
                          benefit(61, 500) + R"(, "userMoney": {"gold": 1500}}}}})",
       false, 0, 1500},
      {"receive-all", R"({"replies": {"dovrel_game://v1/messageBox/getAttachedBenefits": {"data": {"attachedBenefits": [)" +
                          benefit(1, 3) + R"(], "userMoney": {"gold": 1700}}}}})",
       true, 3, 1700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetWallet(1000, 10, 5);
    heldWhileTold.clear();
    // The wool stays in the inventory from case to case while the wallet is set back to 1000, so
    // the wool is measured as a gain and the gold as a total.
    const int32_t before = wool();
    Replies(c.replies);
    // The single claims both ask for item 1 with amount 2, even when the reply brings the gold
    // sack. What is applied therefore follows the reply and not the request's arguments.
    ASSERT_TRUE(RunBeside(c.all ? QmRequestBenefits::_GetAttachedBenefitsReq({"mail-1"}, {1}, {3})
                                : QmRequestBenefits::_GetAttachedBenefitReq("mail-1", 1, 2)));
    EXPECT_EQ(wool() - before, c.woolGained);
    EXPECT_EQ(Gold(), c.gold);
    // One entry, and it is true: the context was told exactly once, with the input lock still
    // held.
    EXPECT_EQ(heldWhileTold, std::vector<bool>{true});
    EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  }
  ASSERT_NE(ClientData::MyUser()->PostBox->LastClaim(), nullptr);
  // The gold sack was the last single claim. The receive-all that followed it has its own signal
  // and did not replace this one.
  EXPECT_EQ(ClientData::MyUser()->PostBox->LastClaim()->reply->attachedBenefit->itemId, 61) << "the last reply, whole";
}

TEST_F(ProgressRequestsTest, ThePlazaBoardAsksOnlyForTheListedPlayersAndAGoneRequestRefreshesTheBoard) {
  constexpr const char* kSquare = "dovrel_game://v1/request/getSquareRequests";
  constexpr const char* kMine = "dovrel_game://v1/request/getMyRequests";
  // With no list of plaza players to ask about, the square request is left out, but the player's
  // own requests are still fetched.
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Get_Request_List(true)));
  EXPECT_TRUE(Bodies(kSquare).empty()) << "outside the plaza";
  ASSERT_EQ(Bodies(kMine).size(), 1u);
  // From here the plaza reports two players. The same call as above must now send the square
  // request with exactly these two ids.
  PlazaChannelPlayersSeam().Install(QmPlazaChannelPlayers([] {
    return std::optional<std::vector<std::string>>(std::vector<std::string>{"loopback-friend-1", "loopback-player-2"});
  }));
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Get_Request_List(true)));
  auto sent = Bodies(kSquare);
  ASSERT_EQ(sent.size(), 1u);
  const OVValue* ids = sent[0]->Find("squarePlayerIds");
  ASSERT_TRUE(ids && ids->AsList());
  EXPECT_EQ(ids->AsList()->size(), 2u);

  // Already filled by someone else: the board is fetched again and the player told.
  Replies(R"({"replies": {"dovrel_game://v1/request/giveUpUserPlayerRequest": {"result": 590010}}})");
  const size_t lists = Bodies(kMine).size();
  ASSERT_TRUE(RunBeside(QmRequestBoard::_GiveUp_OrvikRequest(eRequestType::Friend, "req-juno-1", 0)));
  // The board was fetched once more than before the refusal, so the request that is gone does not
  // stay on show.
  EXPECT_EQ(Bodies(kMine).size(), lists + 1);
  EXPECT_EQ(MessageIds().back(), QmRequestBoard::kRequest_Failed_Already_Done);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

}  // namespace

namespace {

TEST_F(ProgressRequestsTest, ATitleChoiceSendsTheWholeProfileAndTitleZeroClearsTheTitle) {
  CDProfile* profile = ClientData::MyUser()->Profile.get();
  // The reply below holds no nickname, so the one in the sent message must come from the profile
  // held here. The title set with it gives title zero something to clear.
  profile->SetNickName(std::string("Mira"));
  profile->SetTitleID(3);
  profile->SetTitle(std::string("Gardener"));
  Replies(R"({"replies": {"dovrel_game://v1/user/profile/set": {"data": {"profile": {"playerId": "{player}", "titleId": 0}}}}})");
  ASSERT_TRUE(RunBeside(QmRequestQuest::Req_UseAchieveTitle(0)));
  auto sent = Bodies("dovrel_game://v1/user/profile/set");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Text(sent[0], "nickname"), "Mira");
  // Zero has to be present in the message as a value, since it is what tells the server to take
  // the title off.
  EXPECT_EQ(Int64(sent[0], "titleId"), 0);
  EXPECT_EQ(profile->TitleID(), 0);
  // The "?" tells a missing title from an empty one: the title must be set to empty text, not
  // merely absent.
  EXPECT_EQ(profile->Title().value_or("?"), "");
}

class TitleRequestsTest : public ProgressRequestsTest {
 protected:
  // Adds the name of title 7 and the text 1098 that the popup shows when no title is worn. Each is
  // the same in all three language columns, so the test does not depend on the language in use.
  std::string ExtraRows() override {
    return "INSERT INTO AchieveInfoTable (AchieveId, TitleName_Kor, TitleName_Eng, TitleName_Jpn) VALUES"
           " (7, 'Gardener', 'Gardener', 'Gardener');"
           "INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES (1098, 'None', 'None', 'None');";
  }
};

// The worn title reaches the profile popup's context and the room character's name plate, which
// reads the profile only once it holds the new title.
TEST_F(TitleRequestsTest, AWornTitleRefillsTheProfilePopupAndRenamesTheRoomCharacter) {
  CDProfile* profile = ClientData::MyUser()->Profile.get();
  profile->SetNickName(std::string("Mira"));
  std::vector<std::string> plates;
  auto characters = InstallHooks<HookContextCharacters>(ContextCharactersSeam());
  // The hook reads the profile while it runs. If the name plate were renamed before the profile
  // was filled, the old title would be recorded here.
  characters->roomCharShowTitle = [&] { plates.push_back(profile->Title().value_or("?")); };
  CDPopupProfile* popup = CDPopupProfile::Get();
  // Title 7 comes first, so the second pass takes off a title that is really being worn.
  for (int32_t titleId : {7, 0}) {
    SCOPED_TRACE(titleId);
    const std::string title = titleId ? "Gardener" : "";
    // A value that neither pass expects, so a popup that was not refilled is noticed.
    popup->SetProfileTitle(std::string("stale"));
    Replies(R"({"replies": {"dovrel_game://v1/user/profile/set": {"data": {"profile": {"playerId": "{player}", "titleId": )" +
            std::to_string(titleId) + "}}}}}");
    ASSERT_TRUE(RunBeside(QmRequestQuest::Req_UseAchieveTitle(titleId)));
    EXPECT_EQ(profile->Title().value_or("?"), title);
    // For title 0 the two places differ on purpose: the profile holds empty text while the popup
    // holds the word "None".
    EXPECT_EQ(popup->ProfileTitle().value_or("?"), titleId ? title : "None") << "the popup's context refilled";
    // Exactly one rename for each choice. The list is emptied at the end of the pass so that the
    // next one starts from zero.
    EXPECT_EQ(plates, std::vector<std::string>(1, title));
    plates.clear();
  }
}

}  // namespace

namespace {

TEST_F(ProgressRequestsTest, AnOwnRequestSendsTheConfirmedUnitPriceAndNoCommission) {
  SetWallet(5000, 30, 10);  // the login's, which the sample answer is written against
  rt::sdk::PlayerAnalytics::Reset();
  ASSERT_TRUE(RunBeside(QmRequestBoard::_Signup_Request(1, 3, 30)));
  auto sent = Bodies("dovrel_game://v1/request/registerUserPlayerRequest");
  ASSERT_EQ(sent.size(), 1u);
  // The last argument is the price of one item and is sent as it is. It is not multiplied by the
  // count, which would give 90.
  EXPECT_EQ(Int64(sent[0], "itemPrice"), 30);
  EXPECT_EQ(Int64(sent[0], "itemCount"), 3);
  EXPECT_EQ(sent[0]->Find("fee"), nullptr);
  // Three items at 30 make 90, and taking that from 5000 on the client would give 4910. The 4900
  // can only be the reply's wallet.
  EXPECT_EQ(Gold(), 4900) << "the wallet from the reply, not the one the client held";
  // Looks for at least one currency event that names the item. Events of other kinds, or without
  // the field, are passed over.
  bool reported = false;
  for (const auto& event : Events())
    reported = reported || (event.Kind == "UseCurrency" && event.Find("where_to_slug") && *event.Find("where_to_slug") == "Wool");
  EXPECT_TRUE(reported) << "the fee reported against the wallet before it was taken";
}

}  // namespace
