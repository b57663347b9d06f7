// The guild donation panel made from its template over the loopback server: the count slider,
// the badge cap's questions, the donation sent with the chosen count, and the reply reaching
// the player's inventory, badge points and contribution with the office closed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../../../gamedata_support.h"
#include "../../../social_requests_fixture.h"
#include "../windows_stage.h"
#include "context/exchange/cd_exchange_item.h"
#include "context/inventory/cd_inventory.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_type_tables.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/guild_messages.h"
#include "network/qm_server_constants.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/windows/guild/qm_ui_window_donation_item.h"

namespace {

using namespace Quenmar::GameData;
using Panel = QmUIWindowDonationItem;

// Drives a donation panel built from its template against a small in-memory item database and a
// stocked inventory. Tests pick an item through Choose, which writes the shared CDDonationItem
// model and then refreshes the panel, and they move the slider or press the button. Results are
// read back from the labels, the shown message boxes, the request bodies recorded for this
// address, and the player's profile and inventory. The model and the user are shared singletons,
// so each test sets the badge points it depends on before it presses or replies.
constexpr const char* kDonate = "dovrel_game://v1/guild/donateItem";

class GuildDonationPanelTest : public SocialRequestsTest {
 protected:
  // The order matters: the base fixture comes first, then the tables, then the inventory, and the
  // panel last, so that it finds its data when instantiated. A failed ASSERT leaves SetUp early
  // and gtest skips the test body, so no test runs with a null panel_.
  void SetUp() override {
    SocialRequestsTest::SetUp();
    std::string script;
    // The message box and string tables are created but get no rows, which is why the tests
    // compare boxes by id and inserts and not by their wording.
    for (const auto* info : {&DBC_ItemData::TableInfo(), &DBC_ExchangeItemData::TableInfo(), &DBC_ItemType::TableInfo(),
                             &DBC_MessageBox::TableInfo(), &DBC_GameString::TableInfo()})
      script += DBC_CreateTableSql(*info);
    script +=
        "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0);"
        "INSERT INTO ItemData (ItemId, ItemType, IsUnique, MaxStack, UseSlot, IconId, SellPriceValue, Name_Kor, "
        "Name_Eng, Name_Jpn) VALUES (7, 0, 0, 99, 1, 'apple', 120, 'Apple', 'Apple', 'Apple'),"
        " (8, 0, 0, 99, 1, 'pear', 50, 'Pear', 'Pear', 'Pear');"
        "INSERT INTO ExchangeItemData (ItemId, ExchangeType, ExchangePriceType, ExchangePriceValue, RewItemId, "
        "RewItemValue) VALUES (7, 1, 0, 0, 0, 0), (8, 1, 0, 0, 0, 0);";
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
    // 25 copies are more than the donation cap of ten, so the cap bounds the slider here; the
    // single copy of item 8 lets the stock bound it instead.
    ClientData::MyUser()->Inventory->AddCDInventoryItem(7, 25, eItemState_None);
    ClientData::MyUser()->Inventory->AddCDInventoryItem(8, 1, eItemState_None);
    stage_ = std::make_unique<windows_test::WindowStage>();
    auto t = windows_test::WindowStage::Template("UI/Guild_DonationPanel");
    ASSERT_TRUE(t);
    panel_ = t->Instantiate(stage_->cameraObject)->GetComponent<Panel>();
    ASSERT_NE(panel_, nullptr);
    Frames(2);
  }
  // Undone in the reverse order of SetUp: the stage goes before the base fixture.
  void TearDown() override {
    stage_.reset();
    SocialRequestsTest::TearDown();
  }
  // The same data serves as the item given and as the source of its badge reward. Setting the
  // model does not by itself stand in for the refresh, so the panel is updated last. A new choice
  // starts at a count of one.
  void Choose(int32_t itemId) {
    QmExchangeData data;
    data.m_itemId = itemId;
    data.m_WindowType = eQmExchangeWindow::Guild_Donation_Office;
    CDDonationItem::Get()->SetDonateItem(data);
    CDDonationItem::Get()->SetBadgeReward(std::optional<QmExchangeData>(data));
    panel_->UpdateExchangeItem();
  }
  // A missing label reads as "?", so a comparison fails with a message where a null dereference
  // would end the run.
  std::string Label(const rt::Ref<rt::ui::UILabel>& l) { return l ? l->text() : std::string("?"); }
  int32_t LastBox() { return Ui().Shown().empty() ? 0 : Ui().Shown().back()->Spec().textId; }
  CDProfile& Profile() { return *ClientData::MyUser()->Profile; }

  std::unique_ptr<windows_test::WindowStage> stage_;
  Panel* panel_ = nullptr;
};

TEST_F(GuildDonationPanelTest, TheSliderCountsOneToTheCapOfTen) {
  EXPECT_TRUE(panel_->m_Btn_Slot_Empty->ActiveSelf()) << "nothing chosen at first";
  Choose(7);
  EXPECT_FALSE(panel_->m_Btn_Slot_Empty->ActiveSelf());
  EXPECT_EQ(panel_->m_CountSlider->numberOfSteps, 10);
  EXPECT_EQ(Label(panel_->m_MaxCountLabel), "10");
  EXPECT_EQ(Label(panel_->m_badgeReward), "12");
  // The slider's 0 to 1 range is spread over the steps, so with ten steps the count is 1 + value *
  // 9: 1.0 gives 10. At 12 badges a copy the reward becomes 120.
  panel_->m_CountSlider->SetValue(1.0f);
  EXPECT_EQ(CDDonationItem::Get()->SelectedItemCount(), 10);
  EXPECT_EQ(Label(panel_->m_badgeReward), "120");
  for (int i = 0; i < 5; ++i) panel_->OnSlider_Decrease();
  EXPECT_EQ(CDDonationItem::Get()->SelectedItemCount(), 5);
  EXPECT_EQ(Label(panel_->m_CurrenCountLabel), "5");
  // A single copy: one step, fixed at one.
  Choose(8);
  EXPECT_EQ(panel_->m_CountSlider->numberOfSteps, 1);
  // With one step there is nothing to spread the range over, and the lowest value must still mean
  // one copy, not zero.
  panel_->m_CountSlider->SetValue(0.0f);
  EXPECT_EQ(CDDonationItem::Get()->SelectedItemCount(), 1);
}

// The chosen count reads against its maximum ("5 / 10", not "5 10") and the reward says what it
// is ("Badges 60"), on its own line above the donate button.
TEST_F(GuildDonationPanelTest, TheCountStandsAgainstItsMaximumAndTheRewardIsCaptionedAboveTheButton) {
  Choose(7);
  for (int i = 0; i < 4; ++i) panel_->OnSlider_Increase();
  ASSERT_EQ(Label(panel_->m_CurrenCountLabel), "5");
  ASSERT_EQ(Label(panel_->m_badgeReward), "60");
  ASSERT_TRUE(panel_->m_BadgeGroup && panel_->m_BadgeGroup->ActiveInHierarchy());
  // All boxes are measured in the panel root's space, since widgets under different parents have
  // local positions that can't be compared.
  rt::Transform* root = panel_->GetTransform();
  struct Box {
    float left, right, bottom, top;
  };
  // Gives the rectangle a widget covers. Labels count by their printed text, not their widget
  // size, which may be wider than the glyphs; they are marked as changed first so the size is
  // worked out afresh. The pivot splits the size around the position: at x 100, with pivot 0.5 and
  // width 40, the box runs from 80 to 120.
  auto box = [&](rt::ui::UIWidget* w) {
    if (auto* l = dynamic_cast<rt::ui::UILabel*>(w)) l->MarkAsChanged();
    const rt::Vector3 at = root->InverseTransformPoint(w->GetTransform()->Position());
    const rt::Vector2 size = dynamic_cast<rt::ui::UILabel*>(w)
                                 ? static_cast<rt::ui::UILabel*>(w)->printedSize()
                                 : rt::Vector2(static_cast<float>(w->width()), static_cast<float>(w->height()));
    const rt::Vector2 pivot = w->pivotOffset();
    return Box{at.x - pivot.x * size.x, at.x + (1 - pivot.x) * size.x, at.y - pivot.y * size.y,
               at.y + (1 - pivot.y) * size.y};
  };
  // What the panel shows between two labels of a line: a label of the given text standing there.
  auto between = [&](rt::ui::UILabel* a, rt::ui::UILabel* b, const std::string& text) -> rt::ui::UILabel* {
    const Box ba = box(a), bb = box(b);
    for (auto* l : panel_->GetGameObject()->GetComponentsInChildren<rt::ui::UILabel>(false)) {
      if (l == a || l == b || l->text() != text) continue;
      const Box bl = box(l);
      const float mid = (bl.bottom + bl.top) / 2;
      // The label must lie wholly in the horizontal gap, while vertically only its middle has to
      // fall inside the height shared by both neighbours, so a glyph of another height still
      // counts as on the line.
      if (bl.left >= ba.right && bl.right <= bb.left && mid > std::max(ba.bottom, bb.bottom) &&
          mid < std::min(ba.top, bb.top))
        return l;
    }
    return nullptr;
  };
  EXPECT_TRUE(between(panel_->m_CurrenCountLabel.Get(), panel_->m_MaxCountLabel.Get(), "/")) << "count / maximum";
  rt::ui::UILabel* reward = panel_->m_badgeReward.Get();
  rt::ui::UILabel* caption = nullptr;
  for (auto* l : panel_->m_BadgeGroup->GetComponentsInChildren<rt::ui::UILabel>(false))
    if (l != reward && l->text() == "Badges") caption = l;
  ASSERT_TRUE(caption) << "the reward has its caption in its group";
  const Box c = box(caption), r = box(reward), count = box(panel_->m_CurrenCountLabel.Get());
  EXPECT_LE(c.right, r.left) << "caption before the number";
  // Bottom plus top is twice the middle, so half the difference is the distance between the
  // middles: sums of 60 and 62 are 1 unit apart.
  EXPECT_LT(std::abs((c.bottom + c.top) - (r.bottom + r.top)) / 2, 2.0f) << "on one line";
  auto* donate = panel_->GetGameObject()->FindChild("Btn_Donate")->GetComponent<rt::ui::UIWidget>();
  ASSERT_TRUE(donate);
  // Y grows upward, so the reward's bottom must be more than 2 units over the button's top.
  EXPECT_GT(r.bottom, box(donate).top + 2) << "above the donate button, clear of it";
  EXPECT_LT(r.top, count.bottom) << "below the count";
}

TEST_F(GuildDonationPanelTest, TheBadgeCapPicksTheQuestion) {
  const int32_t cap = QmServerConstants::Get()->GUILD_DONATE_BADGE_MAX();
  struct Case {
    int32_t points;
    Ref_MessageBox box;
  };
  // One copy is worth 12 badges. At the cap nothing can be gained; from cap - 1 the total would
  // pass it by 11; from cap - 12 it lands exactly on the cap and already gets the over question;
  // from cap - 13 it ends one short, so the plain confirmation appears.
  const Case cases[] = {{cap, Ref_MessageBox::DBatch_Max_Confirm},
                        {cap - 1, Ref_MessageBox::DBatch_Max_Over},
                        {cap - 12, Ref_MessageBox::DBatch_Max_Over},
                        {cap - 13, Ref_MessageBox::DonateItem_Confirm}};
  Choose(7);
  for (const Case& c : cases) {
    Profile().SetBadgePoint(c.points);
    panel_->OnButton_DonateItem();
    EXPECT_EQ(LastBox(), static_cast<int32_t>(c.box)) << c.points;
    Ui().Shown().back()->Close(QmMsgBoxAnswer::Cancel);
    Frames(1);
  }
  // The queue must be idle before the check, or an empty list could just mean that a request had
  // not gone out yet.
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(Bodies(kDonate).empty()) << "no answer but yes sends";
}

// The reply reaches the model with no office open: the inventory loses the copies given, the
// badge points grow (held at the cap), the contribution comes from the reply.
TEST_F(GuildDonationPanelTest, ADonationReplyIsAppliedWithTheOfficeClosed) {
  Profile().SetBadgePoint(100);
  // The reply mixes a difference with totals: dBadges is added to the points (100 + 36 = 136),
  // while the item count of 22 (25 - 3) and the contribution of 640 replace what was there.
  Replies(R"({"replies": {"dovrel_game://v1/guild/donateItem": {"data": {"dBadges": 36,
    "stackItemInfo": {"updated": {"7": {"itemId": 7, "count": 22}}},
    "userGuildMember": {"state": 2, "userContribution": 640}}}}})");
  Choose(7);
  // Two ninths is the third of ten steps: 1 + 2/9 * 9 = 3.
  panel_->m_CountSlider->SetValue(2.0f / 9.0f);
  ASSERT_EQ(CDDonationItem::Get()->SelectedItemCount(), 3);
  panel_->OnButton_DonateItem();
  Ui().Shown().back()->Close(QmMsgBoxAnswer::OkYes);
  // First wait until the request is recorded, then until the queue is idle, so that the reply has
  // been handled before the model is read.
  ASSERT_TRUE(Pump([&] { return !Bodies(kDonate).empty(); }));
  ASSERT_TRUE(QueueIdle());
  const auto body = Bodies(kDonate).back();
  EXPECT_EQ(Int64(body, "itemId"), 7);
  EXPECT_EQ(Int64(body, "count"), 3);
  EXPECT_EQ(Int64(body, "dressroomItemId"), 0);
  EXPECT_EQ(ClientData::MyUser()->Inventory->GetItemCount(7), 22);
  EXPECT_EQ(Profile().BadgePoint(), 136);
  EXPECT_EQ(Profile().UserGuildContribution(), 640);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_Exchange_Req));

  // Over the cap: held there.
  const int32_t cap = QmServerConstants::Get()->GUILD_DONATE_BADGE_MAX();
  // cap - 10 + 36 would be 26 over, so the points stop at the cap. ApplyDonation is static and
  // needs no panel.
  Profile().SetBadgePoint(cap - 10);
  DonateItemRes res;
  res.dBadges = 36;
  EXPECT_TRUE(Panel::ApplyDonation(res));
  EXPECT_EQ(Profile().BadgePoint(), cap);
}

// The office's panel reports the badges and keeps a stack item chosen while copies remain.
TEST_F(GuildDonationPanelTest, ThePanelReportsTheBadgesAndKeepsTheItem) {
  Choose(7);
  DonateItemRes res;
  res.dBadges = 24;
  // Called directly, without the server, so the inventory still holds its 25 copies and the item
  // stays chosen with a count of one.
  panel_->CheckoutDonationMsg(&res, false);
  EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::Get_Dbatch_Confirm));
  EXPECT_EQ(Ui().Shown().back()->Spec().inserts, std::vector<std::string>{"24"});
  EXPECT_TRUE(CDDonationItem::Get()->IsSelectedDonateItem());
  EXPECT_EQ(CDDonationItem::Get()->SelectedItemCount(), 1);
  // The last copy gone: back to the empty slot, and a capped reply shows no box.
  ClientData::MyUser()->Inventory->RemoveStackItemByItemID(7);
  // The box count is compared because the earlier badge box may still be the last one shown, so
  // its id would prove nothing.
  const size_t boxes = Ui().Shown().size();
  panel_->CheckoutDonationMsg(&res, true);
  EXPECT_EQ(Ui().Shown().size(), boxes);
  EXPECT_TRUE(panel_->m_Btn_Slot_Empty->ActiveSelf());
}

}  // namespace
