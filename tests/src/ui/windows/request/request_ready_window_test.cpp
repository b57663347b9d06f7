// The request registration window: the count and price sliders with their bounds, the plus and
// minus buttons and price steps, the totals, the price kept over a count change, a player who
// cannot pay more than the lowest price (slider and price agree there), the held count, and the
// sign-up behind the gold check and its confirmation.

#include <limits>
#include <string>
#include <vector>

#include "context/level/cd_level_info.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui/windows/request/qm_ui_window_request_ready.h"
#include "request_windows_fixture.h"

namespace framework_test {
namespace {

class RequestReadyTest : public RequestWindowsTest {
 protected:
  RequestReadyTest() {
    QmServerConstants::Get()->SetREQUEST_MY_LIMIT_COUNT(1);
    Gold(100000);
  }
  QmUIWindowRequestReady* Open(int32_t itemId) {
    QmUIWindowRequestReady* w = QmUIMode::WindowRequestReady();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    w->ShowRequestReadyWindow(DBC_ItemData::GetData(itemId, false));
    h.Step(5);
    return w;
  }
  CDRequestReady& Ready() { return *CDRequestReady::Get(); }
};

TEST_F(RequestReadyTest, ThePriceRunsBetweenTheRatesOfTheSellPriceInItsSteps) {
  QmUIWindowRequestReady* w = Open(3);  // sell price 35
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Ready().PriceMinValue, 70);
  EXPECT_EQ(Ready().PriceMaxValue, 140);
  EXPECT_EQ(w->m_PriceSlider->numberOfSteps, 71);
  EXPECT_EQ(Ready().PriceValue(), 70);
  EXPECT_TRUE(Queued("QmRequest._Get_RecentRequestSaleSummary"));

  w->OnButton_PriceChangeUnit_Hundred();
  w->OnButton_AddPriceValue();
  EXPECT_EQ(Ready().PriceValue(), 140) << "capped at the maximum";
  EXPECT_FALSE(Ready().IsEnableAddPriceButton());
  w->OnButton_MinusPriceValue();
  EXPECT_EQ(Ready().PriceValue(), 70);
  EXPECT_FALSE(Ready().IsEnableMinusPriceButton());
}

// The server's rates at their extremes: the bounds stay whole numbers of at least 1 with the
// minimum below the maximum, the slider gets their step count, and a sign-up never asks for
// a price out of them (a rate of 1e30 once made -2147483648, which the bound check let out).
TEST_F(RequestReadyTest, ServerRatesAtTheirExtremesKeepThePriceWholeAndPositive) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    float minRate, maxRate;
    int32_t min, max;
  };
  const Case cases[] = {
      {"rates of 1e30", 1e30f, 1e30f, 1, 1},     {"a maximum of 1e30", 2.0f, 1e30f, 70, 70},
      {"NaN", kNaN, kNaN, 1, 1},                 {"infinities", kInf, -kInf, 1, 1},
      {"negative rates", -2.0f, -4.0f, 1, 1},    {"zero rates", 0.0f, 0.0f, 1, 1},
      {"a maximum below the minimum", 4.0f, 2.0f, 140, 140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmServerConstants::Get()->SetREQUEST_MIN_PRICE_RATE(c.minRate);
    QmServerConstants::Get()->SetREQUEST_MAX_PRICE_RATE(c.maxRate);
    QmUIWindowRequestReady* w = Open(3);  // sell price 35
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Ready().PriceMinValue, c.min);
    EXPECT_EQ(Ready().PriceMaxValue, c.max);
    EXPECT_EQ(w->m_PriceSlider->numberOfSteps, c.max - c.min + 1);
    EXPECT_EQ(Ready().PriceValue(), c.min);
    for (float value : {0.0f, 0.5f, 0.99999994f, 1.0f}) {
      w->m_PriceSlider->SetValue(value);
      EXPECT_GE(Ready().PriceValue(), c.min) << value;
      EXPECT_LE(Ready().PriceValue(), c.max) << value;
    }
    EXPECT_GE(Ready().AllPriceValue(), 1);
  }
}

TEST_F(RequestReadyTest, TheTotalsFollowCountAndPrice) {
  QmUIWindowRequestReady* w = Open(3);
  ASSERT_NE(w, nullptr);
  w->OnButton_PriceChangeUnit_Ten();
  w->OnButton_AddPriceValue();
  w->OnButton_AddPriceValue();
  w->OnButton_AddCountValue();
  w->OnButton_AddCountValue();
  EXPECT_EQ(Ready().CountValue(), 3);
  EXPECT_EQ(Ready().PriceValue(), 90) << "the count change kept the price";
  EXPECT_EQ(Ready().RewardValue(), 270);
  EXPECT_EQ(Ready().CommissionValue(), 83);  // ceil(3 x 55 / 2)
  EXPECT_EQ(Ready().AllPriceValue(), 353);
}

TEST_F(RequestReadyTest, TheCountSliderMapsItsValuesAndKeepsThePricesPosition) {
  QmUIWindowRequestReady* w = Open(3);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Ready().CountMaxValue(), 10);
  struct Case {
    float value;
    int32_t count;
  };
  w->m_PriceSlider->SetValue(20.0f / 70.0f);  // 90
  ASSERT_EQ(Ready().PriceValue(), 90);
  for (const Case& c : {Case{0, 1}, Case{1.0f / 9.0f, 2}, Case{1, 10}}) {
    w->m_CountSlider->SetValue(c.value);
    EXPECT_EQ(Ready().CountValue(), c.count) << c.value;
    EXPECT_EQ(Ready().PriceValue(), 90) << c.value;
    EXPECT_NEAR(w->m_PriceSlider->value(), 20.0f / 70.0f, 1e-4) << c.value;
  }
}

TEST_F(RequestReadyTest, ALimitedItemNearItsLimitAllowsOneAndHoldsTheSlider) {
  Hold(4, 4);
  QmUIWindowRequestReady* w = Open(4);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Ready().CountMaxValue(), 1);
  EXPECT_EQ(w->m_CountSlider->value(), 1);
  EXPECT_FALSE(Ready().IsEnableAddCountButton());
  EXPECT_FALSE(Ready().IsEnableMinusCountButton());
  w->m_CountSlider->SetValue(0);
  EXPECT_EQ(w->m_CountSlider->value(), 1) << "put back";
  EXPECT_EQ(Ready().CountValue(), 1);
}

TEST_F(RequestReadyTest, APlayerWhoCannotPayMoreThanTheLowestPriceSeesSliderAndPriceAgree) {
  Gold(70);
  QmUIWindowRequestReady* w = Open(3);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->IsPriceLocked());
  EXPECT_EQ(Ready().PriceValue(), 70);
  EXPECT_EQ(w->m_PriceSlider->value(), 0) << "the slider shows the minimum it holds";
  w->m_PriceSlider->SetValue(1);
  EXPECT_EQ(w->m_PriceSlider->value(), 0);
  EXPECT_EQ(Ready().PriceValue(), 70);
  w->OnButton_AddPriceValue();
  EXPECT_EQ(Ready().PriceValue(), 70);
  EXPECT_FALSE(Ready().IsEnableAddPriceButton());
}

TEST_F(RequestReadyTest, TheHeldCountTopsOutAt999) {
  Hold(3, 1234);
  ASSERT_NE(Open(3), nullptr);
  EXPECT_EQ(Ready().HaveItemCount().value_or(""), "999+");
}

// A furniture item shows its icon (the window has no model view); the total of a large request
// ends inside the frame; the held count and the count in the bag each sit beside a caption.
TEST_F(RequestReadyTest, AFurnitureShowsItsPictureTheTotalStaysInTheFrameAndEachCountHasACaption) {
  Gold(100'000'000);
  QmUIWindowRequestReady* w = Open(5);  // sell price 400: at least 800 a piece
  ASSERT_NE(w, nullptr);
  QmUIBaseItemSlotInfo* slot = w->m_BaseItemInfo.Get();
  ASSERT_TRUE(slot && slot->m_ItemIconSprite);
  EXPECT_TRUE(slot->m_ItemIconSprite->GetGameObject()->ActiveInHierarchy()) << "the furniture shows a picture";

  for (int i = 0; i < 9; ++i) w->OnButton_AddCountValue();
  w->OnButton_PriceChangeUnit_Hundred();
  for (int i = 0; i < 8; ++i) w->OnButton_AddPriceValue();
  h.Step(2);
  ASSERT_EQ(Ready().AllPriceValue(), 22000);  // 10 x 1600 + ceil(10 x 1200 / 2)
  rt::GameObject* root = w->GetGameObject();
  auto* frame = root->FindChild("Frame")->GetComponent<rt::ui::UIWidget>();
  auto* total = root->FindChild("Total/Value")->GetComponent<rt::ui::UILabel>();
  ASSERT_TRUE(frame && total);
  EXPECT_EQ(total->text(), "22000");
  const auto f = frame->worldCorners();
  const auto t = total->worldCorners();
  EXPECT_GE(t[0].x, f[0].x);
  EXPECT_LE(t[2].x, f[2].x) << "the total's box ends inside the frame";
  EXPECT_LE(total->printedSize().x, static_cast<float>(total->width()) + 0.5f) << "the text fits its box";

  // Each count's nearest label on its left is a fixed caption, not the other count.
  rt::GameObject* owned = root->FindChild("Owned");
  ASSERT_NE(owned, nullptr);
  std::vector<rt::ui::UILabel*> labels = owned->GetComponentsInChildren<rt::ui::UILabel>(true);
  for (const char* name : {"Value", "Have"}) {
    SCOPED_TRACE(name);
    rt::GameObject* value = owned->FindChild(name);
    ASSERT_NE(value, nullptr);
    const float x = value->GetTransform()->LocalPosition().x;
    rt::ui::UILabel* left = nullptr;
    for (rt::ui::UILabel* l : labels) {
      const float lx = l->GetGameObject()->GetTransform()->LocalPosition().x;
      if (lx < x && (!left || lx > left->GetGameObject()->GetTransform()->LocalPosition().x)) left = l;
    }
    ASSERT_NE(left, nullptr) << "a caption on the left";
    EXPECT_NE(left->GetGameObject()->Name(), "Value");
    EXPECT_NE(left->GetGameObject()->Name(), "Have");
    EXPECT_FALSE(left->text().empty());
  }
}

TEST_F(RequestReadyTest, SignUpChecksGoldThenAsksBeforeSending) {
  Gold(100);
  QmUIWindowRequestReady* w = Open(3);
  ASSERT_NE(w, nullptr);
  ClearQueue();
  w->OnButton_PriceChangeUnit_Ten();
  w->OnButton_AddPriceValue();  // 80 x 1 + commission 23 = 103 > 100
  w->OnButton_Request_Signup();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Not enough gold."});
  EXPECT_FALSE(Queued("QmRequest._Signup_Request"));
  Common()->GetMsgBox()[0]->OnButtonCancel();
  h.Step(5);

  Gold(1000);
  w->OnButton_Request_Signup();
  auto boxes = Common()->GetMsgBox();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back()->MessageText(), "Post for 103 Gold?");
  boxes.back()->OnButtonOk();
  h.Step(5);
  EXPECT_TRUE(Queued("QmRequest._Signup_Request"));
}

}  // namespace
}  // namespace framework_test
