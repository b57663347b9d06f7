// The promotion and welcome-event rows: purchases left and the sold-out answer, an expiry that
// passes while the offer is shown, links through the link gates, and a welcome day whose reward
// lists differ in length.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/loginbonus/cd_login_bonus.h"
#include "economy_rows_fixture.h"
#include "foundation/util/qm_open_url_gate.h"
#include "requests/qm_cash_promotion_mgr.h"
#include "runtime/base/clock.h"
#include "runtime/engine/application.h"
#include "runtime/ui/widgets/ui_label.h"
#include "src/util_support.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui/slots/economy/qm_ui_layout_cash_promotion.h"
#include "ui/slots/economy/qm_ui_layout_welcome_event_promotion_slot.h"

namespace slots_test {
namespace {

// String 1068 supplies the "Ended" that the expiry label is compared with. Items 101 to 103 give
// the welcome rewards something to draw.
const char* kPromotionRows = R"(
INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES (1068, 'Ended', 'Ended', 'Ended');
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (101, 0, 'gem', 1, 'Gem', 'Gem', 'Gem'), (102, 0, 'apple', 1, 'Apple', 'Apple', 'Apple'),
  (103, 0, 'coin', 1, 'Coin', 'Coin', 'Coin');
)";

class PromotionRowsTest : public EconomyRowsTest {
 protected:
  // The opened links are kept statically, so they are cleared on both sides of a test: here
  // against what ran earlier, in the destructor for what runs next.
  PromotionRowsTest() {
    OpenFixture(kPromotionRows);
    UiPresenterSeam().Install(screen);
    rt::Application::ClearOpenedURLs();
  }
  // The allowed hosts are static too. Without the reset, the list set by the link test would still
  // apply in later tests.
  ~PromotionRowsTest() override {
    QmOpenUrlGate::Reset();
    rt::Application::ClearOpenedURLs();
  }
  // Sets the type and leaves the other fields at their defaults, so each test fills in just the
  // count, expiry or link it is about.
  std::shared_ptr<QmCashPromotionData> Offer(eCashPromotionPurchaseType type) {
    auto offer = std::make_shared<QmCashPromotionData>();
    offer->m_PurchaseType = type;
    return offer;
  }
  // MakeList has to run first. The layout is emptied before each offer, so the list holds one
  // record at a time; a row pointer from an earlier call should not be used after the next one.
  QmUILayoutCashPromotion* ShowOffer(const std::shared_ptr<QmCashPromotionData>& offer) {
    sv->ClearLayout(false);
    auto record = std::make_shared<QmUILayoutCashPromotion::ItemSlotData>(offer);
    Show({record});
    return RowOf<QmUILayoutCashPromotion>(record);
  }

  std::shared_ptr<util_test::RecordingPresenter> screen = std::make_shared<util_test::RecordingPresenter>();
  // Time stands still at this moment until a test advances it, so expiries set relative to it do
  // not depend on how fast the test runs.
  std::shared_ptr<rt::ManualClock> clock =
      std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  // Must stay below the clock, since members are initialised in declaration order and this one
  // takes the finished clock.
  rt::ScopedClock scopedClock{clock};
};

TEST_F(PromotionRowsTest, ASoldOutOfferAnswersWithItsBoxAndAnExpiryPassesWhileShown) {
  MakeList<QmUILayoutCashPromotion>("CashPromotion", 1);
  auto soldOut = Offer(eCashPromotionPurchaseType::Sale);
  soldOut->m_UseBuyCount = true;
  // Three bought of a maximum of three is sold out. The expiry lies a full hour ahead, so the box
  // that the tap brings can only be due to the count.
  soldOut->m_BuyCount = 3;
  soldOut->m_BuyMaxCount = 3;
  soldOut->m_UseExpireDate = true;
  soldOut->m_ExpireDate = clock->UtcNow().AddSeconds(3600);
  QmUILayoutCashPromotion* row = ShowOffer(soldOut);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(Shown(row->m_BuyCountRoot.Get()));
  EXPECT_FALSE(Shown(row->m_DecoRoot.Get()));
  EXPECT_EQ(row->m_BuyCountLabel->text(), "3/3");
  TapRow(row);
  ASSERT_EQ(screen->boxes.size(), 1u);
  EXPECT_EQ(screen->boxes[0]->Spec().textId, 7236) << "sold out even before its expiry";

  auto ending = Offer(eCashPromotionPurchaseType::Period);
  ending->m_UseExpireDate = true;
  // The offer ends in 30 seconds and the clock then moves 31, one second past it. The row is not
  // shown again in between; the single step is what lets it notice.
  ending->m_ExpireDate = clock->UtcNow().AddSeconds(30);
  row = ShowOffer(ending);
  EXPECT_NE(row->m_ExpireDateLabel->text(), "Ended");
  clock->Advance(rt::TimeSpan::FromSeconds(31));
  h.Step();
  EXPECT_EQ(row->m_ExpireDateLabel->text(), "Ended");
  TapRow(row);
  // The sold-out box from the first offer is still in the list, so the newest one is read.
  EXPECT_EQ(screen->boxes.back()->Spec().textId, 7221);

  // Neither count nor expiry: the decoration instead.
  row = ShowOffer(Offer(eCashPromotionPurchaseType::FirstBuy));
  EXPECT_TRUE(Shown(row->m_DecoRoot.Get()));
  EXPECT_FALSE(Shown(row->m_BuyCountRoot.Get()));
}

TEST_F(PromotionRowsTest, LinksLeaveOnlyThroughTheGates) {
  MakeList<QmUILayoutCashPromotion>("CashPromotion", 1);
  QmOpenUrlGate::SetAllowedHosts({"news.example.org"});
  struct Case {
    const char* link;
    std::vector<std::string> opened;
  };
  // One link passes, and the others each differ from it in a telling way: the listed host over
  // http, a scheme that merely begins with "http", an https link to an unlisted host, and a script
  // link with no host.
  for (const Case& c : {Case{"https://news.example.org/sale", {"https://news.example.org/sale"}},
                        Case{"http://news.example.org/sale", {}}, Case{"httpx://news.example.org", {}},
                        Case{"https://elsewhere.example.com/", {}}, Case{"javascript:alert(1)", {}}}) {
    SCOPED_TRACE(c.link);
    // Cleared in each round so that the comparison below sees this link alone; a refused link must
    // leave the list empty, and the accepted one must appear once and unchanged.
    rt::Application::ClearOpenedURLs();
    auto offer = Offer(eCashPromotionPurchaseType::LinkUrl);
    offer->m_LinkUrl = c.link;
    TapRow(ShowOffer(offer));
    EXPECT_EQ(rt::Application::OpenedURLs(), c.opened);
  }
  EXPECT_TRUE(screen->boxes.empty()) << "a link offer is never handed to the purchase checks";
}

TEST_F(PromotionRowsTest, AWelcomeDayReadsOnlyTheRewardsItsListsHold) {
  MakeList<QmUILayoutWelcomeEventPromotionSlot>("WelcomeEventPromotionSlot", 1);
  using Record = QmUILayoutWelcomeEventPromotionSlot::ItemSlotData;
  struct Case {
    const char* name;
    const char* ids;
    const char* amounts;
    std::vector<bool> icons;  // a reward picture shows
    std::vector<std::string> labels;  // "" = hidden
  };
  // Ids decide the pictures and amounts the labels, matched by position. An amount of 1 shows no
  // label, as with "1|5". Amounts beyond the last id are dropped: "103" with "2|9|9" shows just
  // the 2. An unreadable entry keeps its place, so "x|102" with "3|y" gives a label without a
  // picture, then a picture without a label.
  const Case cases[] = {
      {"two rewards", "101|102", "1|5", {true, true, false}, {"", "5", ""}},
      {"fewer amounts than ids", "101|102|103", "4", {true, true, true}, {"4", "", ""}},
      {"more amounts than ids", "103", "2|9|9", {true, false, false}, {"2", "", ""}},
      {"unreadable entries", "x|102", "3|y", {false, true, false}, {"3", "", ""}},
      {"nothing", "", "", {false, false, false}, {"", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sv->ClearLayout(false);
    auto info = std::make_shared<CDWelcomeEventPromotionRewardInfo>(2, 0, c.ids, c.amounts, false, true);
    auto record = std::make_shared<Record>(info, nullptr);
    Show({record});
    auto* row = RowOf<QmUILayoutWelcomeEventPromotionSlot>(record);
    ASSERT_NE(row, nullptr);
    // The 2 passed above is read as a day counted from zero, hence DAY3.
    EXPECT_EQ(row->Label_Day_Title->text(), "DAY3");
    // The button shows in all the cases, even the one with no rewards.
    EXPECT_TRUE(Shown(row->Btn_Reward.Get()));
    EXPECT_FALSE(Shown(row->Reward_Clear.Get()));
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Shown(row->ItemSlot[i].Get()), c.icons[i]);
      // The text is compared just for a visible label, since a hidden one has no expected text; an
      // empty string in the case stands for hidden.
      const bool labelShown = Shown(row->Reward_Amount[i].Get());
      EXPECT_EQ(labelShown, !c.labels[i].empty());
      if (labelShown) {
        EXPECT_EQ(row->Reward_Amount[i]->text(), c.labels[i]);
      }
    }
  }
}

}  // namespace
}  // namespace slots_test
