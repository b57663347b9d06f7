// The exchange machine over the wire: what the request carries (the count held to what the
// player still owns), the wait key held only while the request is out, the reply kept with its
// rare results first and applied to the player at once, what the rewards added to the wallet
// kept in the exchange context, which tells its listeners, and a refused exchange leaving the choice and no lock.

#include "../commerce_requests_fixture.h"
#include "context/exchange/cd_exchange_item.h"
#include "context/inventory/cd_inventory.h"
#include "requests/qm_request_exchange.h"

namespace {

constexpr const char* kExchange = "dovrel_game://v1/item/exchange";

// What the exchange context told its listeners, with the gain it kept each time.
struct RecordingExchangeWindows {
  std::vector<UserMoney> started;
  rt::ScopedConnection heard = CDExchangeItem::Get()->OnReplyTaken().Connect(
      [this] { started.push_back(CDExchangeItem::Get()->GainedMoney()); });
};

class ExchangeRequestsTest : public CommerceRequestsTest {
 protected:
  void SetUp() override {
    CommerceRequestsTest::SetUp();
    windows_ = std::make_shared<RecordingExchangeWindows>();
  }
  // Item 41 goes into the machine at 100 gold a unit for two of item 3; item 4 is its rare reward.
  std::string ExtraRows() override {
    return R"(
INSERT INTO ItemData (ItemId, Name_Kor, Name_Eng, Name_Jpn, ItemType, SortIndex) VALUES
  (41, 'Shell', 'Shell', 'Shell', 0, 5), (3, 'Pearl', 'Pearl', 'Pearl', 0, 2), (4, 'Star', 'Star', 'Star', 0, 9);
INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0);
INSERT INTO ExchangeItemData (ItemId, ExchangeType, ExchangePriceType, ExchangePriceValue, RewItemId, RewItemValue,
  RareItemId, RareItemValue, RareItemUIShow, IsTestData, IsShow) VALUES (41, 0, 0, 100, '3', '2', '4', '1', '1', 0, 1);
)";
  }
  QmExchangeData Shell() {
    QmExchangeData data;
    data.m_itemId = 41;
    data.m_count = 5;
    return data;
  }
  bool Send(const QmExchangeData& data, int32_t count) {
    return QmRequest::Request(QmRequestExchange::kRoutineName, QmRequestExchange::_ExchangeItem(data, count));
  }
  CDInventory& Bag() { return *ClientData::MyUser()->Inventory; }
  std::shared_ptr<RecordingExchangeWindows> windows_;
};

TEST_F(ExchangeRequestsTest, TheRequestCarriesTheChoiceAndTheReplyReachesThePlayerAndTheWindow) {
  Bag().AddStackItem(41, 5);
  CDExchangeItem* exchange = CDExchangeItem::Get();
  exchange->SetItem(Shell());
  exchange->SetItemCount(2);
  ASSERT_TRUE(Send(Shell(), 2));
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::_Exchange_Req)) << "held while the request is out";
  ASSERT_TRUE(QueueIdle());
  Frames(30);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_Exchange_Req));
  const auto bodies = Bodies(kExchange);
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(Int64(bodies[0], "itemId"), 41);
  EXPECT_EQ(Int64(bodies[0], "dressroomItemId"), 0);
  EXPECT_EQ(Int64(bodies[0], "count"), 2);

  // The reply: four pearls and a rare star for 200 gold, the wallet at 800 gold afterwards.
  ASSERT_NE(exchange->m_result, nullptr);
  EXPECT_FALSE(exchange->IsFinishResultDisplay) << "shown by the result window later";
  ASSERT_EQ(exchange->m_ResultList.size(), 2u);
  EXPECT_EQ(exchange->m_ResultList[0].m_itemId, 4) << "rare results first";
  EXPECT_TRUE(exchange->m_ResultList[0].m_isRare);
  EXPECT_EQ(exchange->m_ResultList[1].m_itemId, 3);
  EXPECT_EQ(exchange->m_ResultList[1].m_count, 4);
  EXPECT_TRUE(exchange->m_hasRareResult);
  EXPECT_EQ(Gold(), 800) << "the wallet takes the reply on arrival";
  EXPECT_EQ(Bag().GetItemCount(3), 4);
  EXPECT_EQ(Bag().GetItemCount(41), 3);
  ASSERT_EQ(windows_->started.size(), 1u);
  // 1 000 before, 800 after, 200 paid: the rewards themselves added no gold.
  EXPECT_EQ(windows_->started[0].gold, 0);
  EXPECT_EQ(windows_->started[0].cashFree, 0);
}

TEST_F(ExchangeRequestsTest, CountsAreHeldToWhatIsOwnedAndNothingGoesWithoutIt) {
  struct Case {
    int32_t held;
    int32_t asked;
    int64_t sent;  // -1: nothing goes out
  };
  const Case cases[] = {{25, 40, CDExchangeBase::EXCHANGE_MAX_COUNT}, {3, 7, 3}, {5, 0, -1}, {0, 1, -1}};
  size_t expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("held " + std::to_string(c.held) + ", asked " + std::to_string(c.asked));
    Bag().RemoveStackItem(41, Bag().GetItemCount(41));
    if (c.held > 0) Bag().AddStackItem(41, c.held);
    Send(Shell(), c.asked);
    ASSERT_TRUE(QueueIdle());
    Frames(10);
    const auto bodies = Bodies(kExchange);
    if (c.sent < 0) {
      EXPECT_EQ(bodies.size(), expected);
      continue;
    }
    ASSERT_EQ(bodies.size(), ++expected);
    EXPECT_EQ(Int64(bodies.back(), "count"), c.sent);
  }
  // A dress-room piece goes one at a time, and only while it is still owned.
  QmExchangeData piece;
  piece.m_itemId = 41;
  piece.m_UniqueKey = 777;
  Send(piece, 4);
  ASSERT_TRUE(QueueIdle());
  Frames(10);
  EXPECT_EQ(Bodies(kExchange).size(), expected) << "a piece the bag does not hold is not offered";
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_Exchange_Req));
}

TEST_F(ExchangeRequestsTest, ARefusedExchangeKeepsTheChoiceAndLeavesNoLock) {
  Replies(std::string(R"({"replies": {")") + kExchange + R"(": {"result": 600003}}})");
  Bag().AddStackItem(41, 5);
  CDExchangeItem* exchange = CDExchangeItem::Get();
  exchange->SetItem(Shell());
  ASSERT_TRUE(Send(Shell(), 1));
  ASSERT_TRUE(QueueIdle());
  Frames(30);
  EXPECT_EQ(Bodies(kExchange).size(), 1u);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_Exchange_Req));
  EXPECT_EQ(exchange->m_result, nullptr);
  EXPECT_TRUE(exchange->IsSelectedItem()) << "the choice stays";
  EXPECT_TRUE(windows_->started.empty());
  EXPECT_EQ(Gold(), 1000);
  EXPECT_EQ(Bag().GetItemCount(41), 5);
}

}  // namespace
