// The purchase pattern of list rows: the wallet is asked and not charged, the not-enough box of
// the price kind or box 7010 with the total and the kind's name, and a confirmation that acts
// once and only while its row still shows the record the tap read.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/progress/cd_progress.h"
#include "context/user/cd_user.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/shared_records.h"
#include "runtime/engine/game_object.h"
#include "src/util_support.h"
#include "src/displays_fixture.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/common/qm_slot_purchase.h"

namespace util_test {
namespace {

// Drives QmSlotAskPurchase for one list row and checks which box opens, what it says and whether
// the purchase callback runs. SetUp fills a small price table and wallet, and a recording
// presenter keeps the boxes. Ask takes a guard from the row's current record, then the test closes
// the box by hand and reads queued, the count of callbacks that ran. Between asking and answering,
// a test may rebind, clear or destroy the row. The last test checks the discount arithmetic alone.
class PurchaseRecord : public QmUILayoutItem::DrawData {};

class SlotPurchaseTest : public kit_test::DisplayTest {
 public:
  void SetUp() override {
    // Only kinds 0 and 1 get a row, which leaves HEART as a kind without one.
    OpenFixture("INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn) VALUES (0, 'Gold', 'Gold', 'Gold'),"
                " (1, 'Gems', 'Gems', 'Gems');");
    // The balances differ so that reading the wrong one shows: a price of 5 cash must fail against
    // 4, though 30 gold would cover it.
    UserMoney money;
    money.gold = 30;
    money.cashFree = 4;
    ClientData::MyUser()->Profile->SetByDB(&money);
    UiPresenterSeam().Install(screen);
    rowObject = rt::GameObject::Create("Row");
    row = rowObject->AddComponent<QmUILayoutDrawItem>();
    Bind(record);
  }
  void TearDown() override {
    // A test may have destroyed the row already, so the handle is checked first.
    if (rowObject) rt::Object::DestroyImmediate(rowObject.Get());
  }
  // The row receives a raw pointer, so the item member has to keep the layout item alive while the
  // row shows it. Each call makes a new item, even for the same record.
  void Bind(const std::shared_ptr<QmUILayoutItem::DrawData>& data) {
    item = std::make_shared<QmUILayoutItem>(nullptr, eQmLayoutAlign::Center, nullptr, data);
    row->OnSpawnedDrawItem(item.get());
  }
  eQmSlotPurchaseAsk Ask(Ref_PriceType kind, int64_t total) {
    // The guard is made at the moment of the ask, so it stands for the record the row shows then,
    // not the one shown when the box is answered.
    return QmSlotAskPurchase({kind, total, QmSlotRecordGuard(row), [this] { ++queued; }});
  }
  int64_t Gold() const { return ClientData::MyUser()->Profile->Gold(); }

  std::shared_ptr<RecordingPresenter> screen = std::make_shared<RecordingPresenter>();
  rt::Ref<rt::GameObject> rowObject;
  QmUILayoutDrawItem* row = nullptr;
  std::shared_ptr<PurchaseRecord> record = std::make_shared<PurchaseRecord>();
  std::shared_ptr<QmUILayoutItem> item;
  int queued = 0;
};

TEST_F(SlotPurchaseTest, TheWalletIsAskedNotChargedAndDecidesBetweenTheTwoBoxes) {
  struct Case {
    const char* name;
    Ref_PriceType kind;
    int64_t total;
    eQmSlotPurchaseAsk result;
    Ref_MessageBox box;
    std::vector<std::string> inserts;
  };
  // The limit is inclusive: 30 against 30 gold confirms, 31 does not.
  const Case cases[] = {
      {"exactly the wallet", Ref_PriceType::GOLD, 30, eQmSlotPurchaseAsk::Confirming, Ref_MessageBox::Cash_Pay_Ask,
       {"30", "Gold"}},
      {"one above the wallet", Ref_PriceType::GOLD, 31, eQmSlotPurchaseAsk::NotEnough, Ref_MessageBox::NotEnough_Gold,
       {}},
      {"another kind's balance", Ref_PriceType::CASH, 5, eQmSlotPurchaseAsk::NotEnough, Ref_MessageBox::NotEnough_Cash,
       {}},
      {"the cash balance", Ref_PriceType::CASH, 4, eQmSlotPurchaseAsk::Confirming, Ref_MessageBox::Cash_Pay_Ask,
       {"4", "Gems"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so the count of one and index 0 belong to this ask.
    screen->boxes.clear();
    EXPECT_EQ(Ask(c.kind, c.total), c.result);
    ASSERT_EQ(screen->boxes.size(), 1u);
    EXPECT_EQ(screen->boxes[0]->Spec().textId, static_cast<int32_t>(c.box));
    if (c.result == eQmSlotPurchaseAsk::Confirming) {
      EXPECT_EQ(screen->boxes[0]->Spec().inserts, c.inserts);
    }
  }
  EXPECT_EQ(Gold(), 30) << "only the reply changes the wallet";
  EXPECT_EQ(queued, 0) << "nothing is queued before a confirmation";
}

TEST_F(SlotPurchaseTest, APriceKindWithoutARowOrAMissingPlayerShowsNothing) {
  EXPECT_EQ(Ask(Ref_PriceType::HEART, 1), eQmSlotPurchaseAsk::NoPriceRow);
  // Dropped only after the first ask, so NoPriceRow is answered with a player present. Gold has
  // its row, which leaves the missing wallet as the reason for the second refusal.
  ClientData::SetCurrent(nullptr);
  EXPECT_EQ(Ask(Ref_PriceType::GOLD, 1), eQmSlotPurchaseAsk::NoWallet);
  EXPECT_TRUE(screen->boxes.empty());
}

TEST_F(SlotPurchaseTest, OnlyTheConfirmButtonQueuesAndOnlyOnce) {
  for (QmMsgBoxAnswer answer : {QmMsgBoxAnswer::Cancel, QmMsgBoxAnswer::No}) {
    ASSERT_EQ(Ask(Ref_PriceType::GOLD, 10), eQmSlotPurchaseAsk::Confirming);
    screen->boxes.back()->Close(answer);
  }
  EXPECT_EQ(queued, 0);
  ASSERT_EQ(Ask(Ref_PriceType::GOLD, 10), eQmSlotPurchaseAsk::Confirming);
  screen->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
  // The same box is answered twice, as a double tap would, and the callback must still run once.
  screen->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(queued, 1);
}

TEST_F(SlotPurchaseTest, AnAnswerAfterTheRowMovedOnBuysNothing) {
  struct Case {
    const char* name;
    std::function<void(SlotPurchaseTest&)> between;
    int queued;
  };
  const Case cases[] = {
      {"the row still shows the record", [](SlotPurchaseTest&) {}, 1},
      {"the row was cleared", [](SlotPurchaseTest& t) { t.row->OnDespawnedDrawItem(); }, 0},
      {"the row shows another record",
       [](SlotPurchaseTest& t) { t.Bind(std::make_shared<PurchaseRecord>()); }, 0},
      {"the row came back to the same record", [](SlotPurchaseTest& t) {
         // Bind wraps the old record in a new item, so this case passes only if the guard compares
         // records and not layout items.
         t.row->OnDespawnedDrawItem();
         t.Bind(t.record);
       }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before may have left the row cleared or on another record.
    Bind(record);
    queued = 0;
    ASSERT_EQ(Ask(Ref_PriceType::GOLD, 10), eQmSlotPurchaseAsk::Confirming);
    c.between(*this);
    screen->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
    EXPECT_EQ(queued, c.queued);
  }
  // A destroyed row lets go too.
  Bind(record);
  queued = 0;
  ASSERT_EQ(Ask(Ref_PriceType::GOLD, 10), eQmSlotPurchaseAsk::Confirming);
  // The box outlives its row here, so the answer reaches a guard whose row is gone.
  rt::Object::DestroyImmediate(rowObject.Get());
  screen->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(queued, 0);
}

TEST_F(SlotPurchaseTest, DiscountsRoundUpAndZeroLeavesThePrice) {
  struct Case {
    int64_t price;
    int32_t rate;
    int64_t want;
  };
  // 101 at 15 percent is 85.85 and gives 86; 99 at 33 is 66.33 and gives 67. The last price does
  // not fit in 32 bits, so the arithmetic must be 64-bit throughout.
  for (const Case& c : {Case{1000, 0, 1000}, Case{1000, 25, 750}, Case{101, 15, 86}, Case{99, 33, 67},
                        Case{10, 100, 0}, Case{3000000000LL, 10, 2700000000LL}}) {
    SCOPED_TRACE(std::to_string(c.price) + " at " + std::to_string(c.rate));
    EXPECT_EQ(QmSlotDiscountedPrice(c.price, c.rate), c.want);
  }
}

}  // namespace
}  // namespace util_test
