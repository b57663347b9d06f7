// The currency shop row's purchase over the wire: a confirmed tap sends one purchase at the price
// the request computes, a second confirmation while it is pending sends nothing more, and the
// wallet moves only with the reply.

#include <gtest/gtest.h>

#include <memory>

#include "gamedata/tables/ref_message_box.h"
#include "runtime/engine/game_object.h"
#include "src/commerce_requests_fixture.h"
#include "gamedata/tables/ref_message_box.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/economy/qm_ui_layout_shop_cash_slot.h"

namespace {

constexpr const char* kCash = "dovrel_game://v1/shop/buy/cashGoods";

class ShopCashPurchaseTest : public CommerceRequestsTest {
 protected:
  void SetUp() override {
    CommerceRequestsTest::SetUp();
    row = rt::GameObject::Create("CashRow")->AddComponent<QmUILayoutShopCashSlot>();
    // Goods 2 sells the gold sack for 5 cash; the wallet holds 5.
    record = std::make_shared<QmUILayoutShopCashSlot::ItemSlotData>(Quenmar::GameData::DBC_ShopGoods::GetData(2, false));
    item = std::make_shared<QmUILayoutItem>(nullptr, eQmLayoutAlign::Center, nullptr, record);
    row->OnSpawnedDrawItem(item.get());
  }
  void TearDown() override {
    rt::Object::DestroyImmediate(row->GetGameObject());
    CommerceRequestsTest::TearDown();
  }
  int32_t Cash() { return ClientData::MyUser()->Profile->Cash_Free(); }

  QmUILayoutShopCashSlot* row = nullptr;
  std::shared_ptr<QmUILayoutShopCashSlot::ItemSlotData> record;
  std::shared_ptr<QmUILayoutItem> item;
};

TEST_F(ShopCashPurchaseTest, AConfirmedTapSendsOnePurchaseAndARepeatWhilePendingSendsNothing) {
  Ui().QueueAnswer(QmMsgBoxAnswer::OkYes);
  Ui().QueueAnswer(QmMsgBoxAnswer::OkYes);
  row->OnDrawItemClick();
  row->OnDrawItemClick();
  EXPECT_EQ(Cash(), 5) << "the row itself pays nothing";
  ASSERT_TRUE(QueueIdle());
  auto sent = Bodies(kCash);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Int64(sent[0], "shopId"), 2);
  EXPECT_EQ(Int64(sent[0], "totalItemPrice"), 5);

  // With the cash back, a cancelled confirmation sends nothing more.
  SetWallet(1000, 10, 5);
  Ui().QueueAnswer(QmMsgBoxAnswer::Cancel);
  row->OnDrawItemClick();
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(MessageIds().back(), static_cast<int32_t>(Quenmar::GameData::Ref_MessageBox::Cash_Pay_Ask));
  EXPECT_EQ(Bodies(kCash).size(), 1u);
}

}  // namespace
