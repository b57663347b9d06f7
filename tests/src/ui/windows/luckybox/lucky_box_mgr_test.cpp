// The lucky-box manager against the loopback server's commerce replies: the list as the server
// sends it (order, groups, sale periods, discounts, free draws), the buy decision and its
// confirmations down to the request sent, the drawn results, the daily limits and the new tags
// kept in the server's extra data.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../../commerce_requests_fixture.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "network/qm_net_random.h"
#include "network/qm_network_etc_data.h"
#include "foundation/neighbour_services.h"
#include "foundation/util/qm_util_time.h"
#include "network/qm_network.h"
#include "network/qm_time_system.h"
#include "requests/qm_request_lucky_box.h"
#include "ui/windows/luckybox/qm_lucky_box_answers.h"
#include "ui/windows/luckybox/qm_lucky_box_mgr.h"

namespace lucky_box_mgr_test {
namespace {

using Quenmar::GameData::Ref_LBCapsuleType;

// Stands in for the real windows and writes down what the manager asks of them, in order. The
// tests compare whole lists, so an extra call or a wrong order fails as much as a missing one.
struct RecordingLuckyBoxWindows : IQmLuckyBoxWindows {
  std::vector<std::string> calls;
  // Set by a test to pretend that the ticket window is open; closing it through the manager clears
  // the flag again.
  bool ticketShown = false;
  void ShowLuckyBoxInfo(const std::shared_ptr<QmLuckyBoxData>& data) override {
    // A call without data is recorded as "Info:-1" and not dereferenced.
    calls.push_back("Info:" + std::to_string(data ? data->LBId : -1));
  }
  void CloseLuckyBoxInfo() override { calls.push_back("CloseInfo"); }
  // A question only, so it leaves no entry; otherwise each purchase would add noise to the lists
  // the tests compare.
  bool IsShownTicketWindow() override { return ticketShown; }
  void CloseTicketWindow() override {
    ticketShown = false;
    calls.push_back("CloseTicket");
  }
  void ShowOpening() override { calls.push_back("Opening"); }
  void ShowResult() override { calls.push_back("Result"); }
  void RefreshListWindow() override { calls.push_back("RefreshList"); }
};

// Request bodies are looked up and counted by these texts, so they must match the addresses the
// requests are sent to.
constexpr const char* kMoney = "dovrel_game://v1/luckyBox/buyWithMoney";
constexpr const char* kTicket = "dovrel_game://v1/luckyBox/buyWithTicket";
constexpr const char* kFree = "dovrel_game://v1/luckyBox/buyFree";
constexpr const char* kList = "dovrel_game://v1/luckyBox/get/luckybox";
constexpr const char* kSetTag = "dovrel_game://v1/user/setEtcDatum";

// Boxes: 31 gold (300 / 900, one ticket of item 1 a draw), 32 free (3 a day), 33 cash in
// group 2 only, 34 hearts. Goods 102 of box 31 is super rare and limited to 2 a day.
class LuckyBoxMgrTest : public CommerceRequestsTest {
 protected:
  // The added rows come last, so a test can fill moreRows_ and open the tables again to get the
  // same data with more in it. The draw rates of box 31 add up to 10 + 30 = 40.
  std::string ExtraRows() override {
    return R"(
INSERT INTO LuckyBoxInfo (LBId, LBName_Kor, LBName_Eng, LBName_Jpn, LBBuyPriceType, LBBuyPriceValue_1,
  LBBuyPriceValue_10, LBTicketItemId, LBTicketItemCnt, LBFreeCnt, IsShow) VALUES
  (31, 'Gold box', 'Gold box', 'Gold box', 0, 300, 900, 1, 1, 0, 1),
  (32, 'Free box', 'Free box', 'Free box', 3, 0, 0, 0, 0, 3, 1),
  (33, 'Cash box', 'Cash box', 'Cash box', 1, 50, 450, 0, 0, 0, 1),
  (34, 'Heart box', 'Heart box', 'Heart box', 2, 5, 45, 0, 0, 0, 1);
INSERT INTO LBGoods (LBRewardId, LBId, ItemId, ItemValue, LBItemGrade, LBItemRate, LBItemLimit) VALUES
  (101, 31, 21, 1, 0, 10, 0), (102, 31, 22, 1, 2, 30, 2), (103, 33, 22, 1, 1, 5, 0), (104, 33, 1, 1, 0, 5, 0),
  (105, 32, 21, 1, 1, 1, 0);
INSERT INTO LuckyBoxGroup (LBGroupIndex, LBGroupId, LBId) VALUES (1, 1, 31), (2, 1, 32), (3, 2, 33), (4, 1, 34);
)" + moreRows_;
  }
  // The base comes first because it prepares the tables and the user. The recording windows are
  // installed before any test uses the manager, so no call can reach other windows.
  void SetUp() override {
    CommerceRequestsTest::SetUp();
    QmInstallLuckyBoxAnswers();
    LuckyBoxWindowsSeam().Install(windows_);
    mgr_ = QmLuckyBoxMgr::Get();
    ASSERT_NE(mgr_, nullptr);
  }
  // Whole seconds since the Unix epoch, the unit of the server's time fields. A tick is 100 ns, so
  // ten million make a second; the fraction is dropped.
  static int64_t Now() { return (QmTimeSystem::UtcNow() - rt::DateTime::UnixEpoch).Ticks() / 10'000'000; }
  // `from` and `to` are offsets in seconds from now. By default the sale began an hour ago and
  // ends in an hour; a negative `to` gives a sale that is already over.
  static std::shared_ptr<LuckyBox> Sale(int32_t id, int32_t sort, int32_t saleRate = 0, int64_t from = -3600,
                                        int64_t to = 3600) {
    auto box = std::make_shared<LuckyBox>();
    box->id = id;
    box->sortIndex = sort;
    box->saleRate = saleRate;
    box->show = true;
    box->startTime = Now() + from;
    box->endTime = Now() + to;
    return box;
  }
  // The cool-down is given in seconds from now: 600 means it is still running, and a negative
  // value means it has ended.
  static std::shared_ptr<UserLuckyBoxInfo> Free(int32_t used, int64_t coolFromNow) {
    auto info = std::make_shared<UserLuckyBoxInfo>();
    info->freeBuyCountOnToday = used;
    info->releaseCoolTime = Now() + coolFromNow;
    return info;
  }
  // The usual sale: 34 first but already over, then 32 (one free draw used, cool-time running), 33, 31.
  void ServeUsual(std::shared_ptr<UserLuckyBoxInfo> free = Free(1, 600)) {
    // The boxes are handed over in another order than their sort index asks for, so a list that
    // reads 34, 32, 33, 31 proves that the manager sorted it. Box 34 ended ten seconds ago.
    std::vector<std::shared_ptr<LuckyBox>> list = {Sale(31, 3), Sale(32, 1), Sale(33, 2), Sale(34, 0, 0, -7200, -10)};
    mgr_->SetByOrvik(&list, {{32, std::move(free)}});
  }
  // Looks the box up in the current list at each call, which matters after a list has been served
  // again. A box that is not listed gives null.
  QmLuckyBoxMgr::BoxPtr Box(int32_t id) {
    for (const auto& box : mgr_->LuckyBoxList())
      if (box->LBId == id) return box;
    return nullptr;
  }
  static std::vector<int32_t> Ids(const std::vector<QmLuckyBoxMgr::BoxPtr>& boxes) {
    std::vector<int32_t> ids;
    for (const auto& box : boxes) ids.push_back(box ? box->LBId : -1);
    return ids;
  }
  // Adds a stack and does not replace one, so a test that needs an exact count has to clear the
  // list first.
  static void Own(int32_t itemId, int32_t count) {
    ClientData::MyUser()->Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(itemId, count));
  }

  std::shared_ptr<RecordingLuckyBoxWindows> windows_ = std::make_shared<RecordingLuckyBoxWindows>();
  QmLuckyBoxMgr* mgr_ = nullptr;
  // Read only when the tables are opened; a change has no effect until the next OpenTables.
  std::string moreRows_;
};

TEST_F(LuckyBoxMgrTest, TheServersListIsSortedGroupedAndShownByItsSalePeriod) {
  ServeUsual();
  EXPECT_EQ(Ids(mgr_->LuckyBoxList()), (std::vector<int32_t>{34, 32, 33, 31}));
  EXPECT_EQ(Ids(mgr_->FreeLuckyBoxList()), (std::vector<int32_t>{32}));
  // The refresh time must be set here, or the comparison at the end, where it is to stay the same,
  // would prove nothing.
  ASSERT_TRUE(mgr_->LastRefreshTime());

  // The selected group is shared state outside the manager, and the list for the scroll view is
  // worked out from it on each call.
  CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup = 1;
  std::vector<int32_t> rows;
  for (const auto& row : mgr_->GetLayoutScrollList()) rows.push_back(row->m_LBData->LBId);
  EXPECT_EQ(rows, (std::vector<int32_t>{32, 31})) << "34 is over, 33 is of group 2";
  CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup = 2;
  EXPECT_EQ(mgr_->GetLayoutScrollList().size(), 1u);
  CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup = 9;
  EXPECT_TRUE(mgr_->GetLayoutScrollList().empty()) << "a group the table lacks";

  EXPECT_EQ(mgr_->GetLuckyBoxId(22), 31) << "33 sells it too, but outside the home group";
  EXPECT_EQ(mgr_->GetLuckyBoxId(1), 0) << "sold only in group 2";
  EXPECT_EQ(mgr_->GetLuckyBoxTotalRate(31), 40);

  const auto free = Box(32);
  ASSERT_TRUE(free);
  // Three free draws a day less the one used leaves two.
  EXPECT_EQ(free->freeCount, 2);
  // A draw is left, but the cool-down has 600 seconds to run, so the box shows the countdown and
  // is not free yet. With the cool-down ended five seconds ago, further down, the same box is.
  EXPECT_TRUE(free->IsShowRemainTime());
  EXPECT_FALSE(free->IsAvailableFree());
  EXPECT_FALSE(mgr_->IsAvailableFreeLuckyBox());
  ServeUsual(Free(1, -5));
  EXPECT_TRUE(mgr_->IsAvailableFreeLuckyBox());
  EXPECT_TRUE(QmLuckyBoxMgr::IsExpired(*Box(34)));
  EXPECT_FALSE(QmLuckyBoxMgr::IsShow(*Box(34)));

  // No list: the lists empty, the refresh time kept.
  const std::optional<float> refreshed = mgr_->LastRefreshTime();
  // A null pointer stands for "no list", which clears the boxes but does not count as a refresh.
  mgr_->SetByOrvik(nullptr, {});
  EXPECT_TRUE(mgr_->LuckyBoxList().empty());
  EXPECT_EQ(mgr_->LastRefreshTime(), refreshed);
}

TEST_F(LuckyBoxMgrTest, AListAfterTheGameDataReloadedReadsTheGoodsAgain) {
  // Makes the manager read goods 101 and 102 first, so there is old data that could wrongly be
  // kept.
  ServeUsual();
  ASSERT_EQ(mgr_->GetLBGoodsList(31).size(), 2u);
  // A new login reloads the tables under the same manager: no goods row of the old data is kept.
  moreRows_ = "INSERT INTO LBGoods (LBRewardId, LBId, ItemId, ItemValue) VALUES (106, 31, 1, 4);";
  // The manager itself lives on; only the tables under it change. Serving the list afterwards is
  // what has to make it read the goods anew.
  OpenTables();
  ServeUsual();
  const auto goods = mgr_->GetLBGoodsList(31);
  ASSERT_EQ(goods.size(), 3u);
  EXPECT_EQ(goods.back()->LBRewardId(), 106);
  // Before the reload item 1 was sold only by box 33 of group 2 and gave 0. The new row puts it in
  // box 31 of the home group.
  EXPECT_EQ(mgr_->GetLuckyBoxId(1), 31) << "the item index follows the new goods";
}

// The free draw, its countdown and the sale period follow the server's clock, not the device's:
// with the two an hour apart, a cool-down or a sale the device still sees running may be over.
TEST_F(LuckyBoxMgrTest, FreeDrawsAndSalePeriodsReadTheServersClock) {
  struct Case {
    const char* name;
    int64_t serverAhead;  // seconds the server's clock is ahead of the device's
    int64_t coolEnds;     // seconds from the device's now
    int64_t saleEnds;
    bool free, counting, shown;
  };
  // In the second case the device sees 600 s of cool-down and 1800 s of sale left, but the
  // server's clock is 3600 s further on: the cool-down ended 3000 s ago and the sale 1800 s ago.
  // In the third the cool-down ended 600 s ago for the device, while the server still counts 3000
  // s.
  const Case cases[] = {
      {"same clocks", 0, 600, 1800, false, true, true},
      {"server an hour ahead", 3600, 600, 1800, true, false, false},
      {"server an hour behind", -3600, -600, 1800, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const rt::TimeSpan ahead = rt::TimeSpan::FromSeconds(static_cast<double>(c.serverAhead));
    // The offset is held in two places, the network and the neighbour services, and both must be
    // given the same value before the list is served.
    QmNetwork::PacketRecvTimeGap = ahead;
    QmNeighbourServices::SetServerTimeOffset(ahead);
    std::vector<std::shared_ptr<LuckyBox>> list = {Sale(31, 1, 0, -3600, c.saleEnds), Sale(32, 0, 0, -3600, c.saleEnds)};
    mgr_->SetByOrvik(&list, {{32, Free(1, c.coolEnds)}});
    const auto free = Box(32);
    ASSERT_TRUE(free);
    EXPECT_EQ(free->IsAvailableFree(), c.free);
    EXPECT_EQ(free->IsShowRemainTime(), c.counting);
    // The text for a moment long past stands for "nothing left", so any other text means the
    // countdown is running.
    EXPECT_EQ(free->freeRemainDateString() != QmUtil::GetRemainTime(rt::DateTime::UnixEpoch), c.counting)
        << "the countdown agrees: " << free->freeRemainDateString();
    // A free draw counts for the badge only while its box is on sale. With the server an hour
    // ahead the draw is free but the sale is over, so the answer is no.
    EXPECT_EQ(mgr_->IsAvailableFreeLuckyBox(), c.free && c.shown);
    EXPECT_EQ(QmLuckyBoxMgr::IsShow(*Box(31)), c.shown);
    EXPECT_EQ(QmLuckyBoxMgr::IsExpired(*Box(31)), !c.shown);
  }
}

// At a rate of 15 the price of 300 becomes 300 * 85 / 100 = 255 and 900 becomes 765. At 100 both
// prices are 0, yet the box must still count as discounted, so a price of 0 cannot be read as no
// discount.
TEST_F(LuckyBoxMgrTest, TheServersRateDiscountsBothTablePrices) {
  struct Case {
    int32_t rate;
    int64_t one, ten;
  };
  for (const Case& c : {Case{0, 300, 900}, Case{15, 255, 765}, Case{100, 0, 0}}) {
    SCOPED_TRACE(c.rate);
    std::vector<std::shared_ptr<LuckyBox>> list = {Sale(31, 0, c.rate)};
    mgr_->SetByOrvik(&list, {});
    const auto box = Box(31);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->discountValue_1, c.one);
    EXPECT_EQ(box->discountValue_10, c.ten);
    EXPECT_EQ(box->hasDiscount, c.rate > 0);
  }
}

TEST_F(LuckyBoxMgrTest, TheBuyDecisionPicksPaymentAndConfirmationAndSendsOnlyOnYes) {
  struct Case {
    const char* name;
    int32_t box;
    bool ten, ticket;
    int32_t tickets;
    std::shared_ptr<UserLuckyBoxInfo> free;
    int32_t message;
    const char* uri;  // none: nothing is sent
    int64_t count;
  };
  // One ticket pays for one draw, so it serves the single draw but not the ten. For the box with
  // three draws used and a running cool-down two refusals would fit, and the used-up message has
  // to win. The box past its end must stay last, because the checks after the loop read what its
  // case left behind.
  const std::vector<Case> cases = {
      {"a single draw with a ticket at hand uses it", 31, false, false, 1, Free(0, 0), QmLuckyBoxMgr::kLuckyBox_UseTicket,
       kTicket, 1},
      {"the ten-draw button of the same box asks for gold", 31, true, false, 1, Free(0, 0),
       QmLuckyBoxMgr::kLuckyBox_Confirm, kMoney, 10},
      {"gold without tickets", 31, false, false, 0, Free(0, 0), QmLuckyBoxMgr::kLuckyBox_Confirm, kMoney, 1},
      {"too little cash", 33, false, false, 0, Free(0, 0), 7007, nullptr, 0},
      {"free draws used up, even while the cool-time runs", 32, false, false, 0, Free(3, 600),
       QmLuckyBoxMgr::kLuckyBox_EndFreeType, nullptr, 0},
      {"a free draw left but the cool-time runs", 32, false, false, 0, Free(1, 600),
       QmLuckyBoxMgr::kLuckyBox_WaitCoolTime, nullptr, 0},
      {"a free draw ready", 32, false, false, 0, Free(1, -1), QmLuckyBoxMgr::kLuckyBox_UseFreeType, kFree, -1},
      {"a box past its end", 34, false, false, 0, Free(0, 0), QmLuckyBoxMgr::kShop_Set_Timeover, nullptr, 0},
  };
  // The confirmations are answered with yes on their own, so each purchase runs through to its
  // request.
  Ui().SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A ticket left over from the case before would turn a gold purchase into a ticket one.
    ClientData::MyUser()->Inventory->StackItemList.clear();
    if (c.tickets > 0) Own(1, c.tickets);
    ServeUsual(c.free);
    windows_->calls.clear();
    // The recorded bodies pile up over all cases, so the counts from before the purchase are kept
    // and only the difference is judged.
    const size_t money = Bodies(kMoney).size(), ticket = Bodies(kTicket).size(), free = Bodies(kFree).size();
    mgr_->BuyLuckyBox(Box(c.box), c.ten, c.ticket);
    // The purchase goes through the request queue; nothing about it can be checked until the queue
    // has run empty.
    ASSERT_TRUE(QueueIdle());
    ASSERT_FALSE(MessageIds().empty());
    EXPECT_EQ(MessageIds().back(), c.message);
    // All three addresses are added up, so a request sent to the wrong one, or a second request,
    // is noticed too.
    const size_t sent = Bodies(kMoney).size() - money + Bodies(kTicket).size() - ticket + Bodies(kFree).size() - free;
    EXPECT_EQ(sent, c.uri ? 1u : 0u);
    if (c.uri) {
      const auto bodies = Bodies(c.uri);
      ASSERT_FALSE(bodies.empty());
      EXPECT_EQ(Int64(bodies.back(), "luckyBoxId"), c.box);
      EXPECT_EQ(Int64(bodies.back(), "count"), c.count);
      EXPECT_EQ(windows_->calls, std::vector<std::string>{"Opening"}) << "the reply's result is shown";
      EXPECT_TRUE(QmLuckyBoxMgr::IsShowLBResult);
    }
    // The flag is static and a successful purchase leaves it set, so it is put back before the
    // next case.
    QmLuckyBoxMgr::IsShowLBResult = false;
  }
  // The expired box's message closes the detail window and fetches the list again.
  EXPECT_EQ(windows_->calls.front(), "CloseInfo");
  EXPECT_FALSE(Bodies(kList).empty());

  // A "no" sends nothing; a "yes" closes the ticket window first.
  ServeUsual();
  Ui().SetStandingAnswer(QmMsgBoxAnswer::Cancel);
  const size_t before = Bodies(kMoney).size();
  mgr_->BuyLuckyBox(Box(31), false, false);
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Bodies(kMoney).size(), before);
  Ui().SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  windows_->ticketShown = true;
  windows_->calls.clear();
  mgr_->BuyLuckyBox(Box(31), false, false);
  ASSERT_TRUE(QueueIdle());
  // The order matters: the ticket window has to be closed before the opening is shown.
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"CloseTicket", "Opening"}));
  // Takes the standing answer away again, so that it answers no later question.
  Ui().SetStandingAnswer(std::nullopt);
}

TEST_F(LuckyBoxMgrTest, ResultsAreShuffledGradedAndShownByTheirKind) {
  ServeUsual();
  // Listed in ascending order, because the shuffled results are sorted before they are compared
  // with it.
  const std::vector<int32_t> drawn = {101, 102, 105};
  bool reordered = false;
  // A fair shuffle of three goods leaves them in place about one time in six, so a single run
  // could not tell a shuffle from none. Eight fixed seeds are tried and one changed order is
  // enough, which keeps the test repeatable.
  for (int32_t seed = 1; seed <= 8; ++seed) {
    Quenmar::Network::QmNetRandom::Seed(seed);
    mgr_->SetBuyResult(drawn, false);
    std::vector<int32_t> got;
    for (const auto* row : mgr_->GetResultList()) got.push_back(row ? row->LBRewardId() : -1);
    std::vector<int32_t> sorted = got;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, drawn) << "the same goods, in some order";
    reordered |= got != drawn;
    // The three goods have grades 0, 2 and 1, and the highest one decides the capsule wherever the
    // shuffle has put it.
    EXPECT_EQ(mgr_->HighestCapsuleResult(), Ref_LBCapsuleType::SuperRareCapsule);
    EXPECT_TRUE(mgr_->HasSuperRareResult());
  }
  EXPECT_TRUE(reordered);
  windows_->calls.clear();
  // The second argument marks an exchange, which goes to the result without the opening. The id
  // without a row must not upset the grading, so goods 105 with grade 1 decides.
  mgr_->SetBuyResult({105, 999}, true);
  ASSERT_EQ(mgr_->LBGoodsResultCount(), 2);
  EXPECT_EQ(std::count(mgr_->GetResultList().begin(), mgr_->GetResultList().end(), nullptr), 1)
      << "an id without a row stays as an empty entry";
  EXPECT_EQ(mgr_->HighestCapsuleResult(), Ref_LBCapsuleType::RareCapsule);
  EXPECT_FALSE(mgr_->HasSuperRareResult());
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"Result"}) << "an exchange shows the result at once";
  // The form for a single id replaces the earlier results and goes through the opening like a
  // purchase.
  mgr_->SetBuyResult(101);
  ASSERT_EQ(mgr_->LBGoodsResultCount(), 1);
  EXPECT_EQ(mgr_->GetResultList()[0]->LBRewardId(), 101);
  EXPECT_EQ(windows_->calls.back(), "Opening");
}

TEST_F(LuckyBoxMgrTest, DailyLimitsMarkGoodsSoldOut) {
  auto count = [](int32_t id, int32_t n) {
    auto entry = std::make_shared<GmDailyLuckyBoxRewardCount>();
    entry->id = id;
    entry->count = n;
    return entry;
  };
  // The goods are found by the id inside the entry and not by the map's key. Goods 102 has reached
  // its limit of 2, while 101 was drawn nine times but has the limit 0, which means none.
  mgr_->SetLuckyBoxDailyReward({{1, count(102, 2)}, {2, count(101, 9)}});
  EXPECT_TRUE(mgr_->IsSlodOut(102));
  EXPECT_FALSE(mgr_->IsSlodOut(101)) << "no limit";
  EXPECT_FALSE(mgr_->IsSlodOut(999)) << "no row";
  // The new counts replace the old ones. Were they added up, 102 would stand at 3 and still be
  // sold out.
  mgr_->SetLuckyBoxDailyReward({{1, count(102, 1)}});
  EXPECT_FALSE(mgr_->IsSlodOut(102));
}

TEST_F(LuckyBoxMgrTest, NewTagsComeFromTheExtraDataAndSeeingABoxStoresIt) {
  ServeUsual();
  // The four entries cover a box already seen, one no longer listed, a value that is neither true
  // nor false, and a key that is not a number. Only the second leads to a removal.
  Replies(R"({"replies": {"dovrel_game://v1/user/getEtcData": {"data": {"userEtcData": [
    {"key1": "LuckyBoxTagInfo", "key2": "31", "val": "False"},
    {"key1": "LuckyBoxTagInfo", "key2": "99", "val": "False"},
    {"key1": "LuckyBoxTagInfo", "key2": "32", "val": "maybe"},
    {"key1": "LuckyBoxTagInfo", "key2": "x", "val": "False"}]}},
    "dovrel_game://v1/user/removeEtcData": {"data": {}}}})");
  // Goes through the seam, as other parts of the client reach the manager, and runs the request to
  // its end before anything is checked.
  ASSERT_TRUE(RunBeside(LuckyBoxManagerSeam().Get()._Request_EtcData()));
  EXPECT_FALSE(mgr_->HasNewLuckyBox(31)) << "seen";
  EXPECT_TRUE(mgr_->HasNewLuckyBox(32)) << "a value that does not read counts as new";
  EXPECT_TRUE(mgr_->HasNewLuckyBox(33));
  EXPECT_FALSE(mgr_->HasNewLuckyBox(34)) << "off sale: no badge";
  // Box 31 was seen, 33 is new but outside the home group, and 34 is off sale, which leaves only
  // 32.
  EXPECT_EQ(mgr_->NewTagCount(), 1) << "32 only: 33 is not of the home group";
  const auto removed = Bodies("dovrel_game://v1/user/removeEtcData");
  ASSERT_EQ(removed.size(), 1u) << "the tag of a box no longer listed";
  EXPECT_EQ(Text(removed[0], "key2"), "99");

  // Seeing a box of group 2 stores its tag but leaves the count.
  const size_t stored = Bodies(kSetTag).size();
  // The tag is stored by a queued request, so the queue has to run empty before the sent body can
  // be read.
  mgr_->ShowLuckyBoxInfo(Box(33));
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(mgr_->NewTagCount(), 1);
  EXPECT_FALSE(mgr_->HasNewLuckyBox(33));
  auto sent = Bodies(kSetTag);
  ASSERT_EQ(sent.size(), stored + 1);
  EXPECT_EQ(Text(sent.back(), "key2"), "33");
  EXPECT_EQ(Text(sent.back(), "val"), "False");
  EXPECT_EQ(windows_->calls.back(), "Info:33");
  mgr_->ShowLuckyBoxInfo(Box(32));
  ASSERT_TRUE(QueueIdle());
  // Box 32 is of the home group, so seeing it brings the count from 1 to 0.
  EXPECT_EQ(mgr_->NewTagCount(), 0);
  // A box already seen opens without storing again.
  mgr_->ShowLuckyBoxInfo(Box(31));
  ASSERT_TRUE(QueueIdle());
  // Two tags were stored since the start, for 33 and 32; opening 31 added none.
  EXPECT_EQ(Bodies(kSetTag).size(), stored + 2);
  EXPECT_EQ(windows_->calls.back(), "Info:31");
  // Opening a box takes this lock for a while. It must be free again even when nothing had to be
  // stored.
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_Show_LuckyBoxInfo));
}

}  // namespace
}  // namespace lucky_box_mgr_test
