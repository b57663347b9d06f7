// The seed explainers: the drag guide's slide from the row to the middle on scaled time and its
// restart, the farm info tooltip from a farm or a pet food, and the open condition of a locked
// seed at the tapped place, all showing the shared farm context.

#include "farming_windows_fixture.h"
#include "context/home/cd_farm_data.h"
#include "runtime/engine/time.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_window_ports.h"
#include "ui/slots/activity/qm_farming_row_tips.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_guides.h"

namespace farming_windows_test {
namespace {

class FarmingGuidesTest : public FarmingWindowsTest {
 protected:
  ~FarmingGuidesTest() override { rt::Time::SetTimeScale(1); }
  static const DBC_FarmData* Farm(int32_t id) { return DBC_FarmData::GetData(id, false); }
  static float X(QmUIWindow* w) { return w->GetTransform()->Position().x; }
  static bool FarmingInfoShown() {
    QmUIWindowFarmingInfo* w = QmUIMode::WindowFarmingInfo();
    return w && w->IsShowWindow();
  }
};

TEST_F(FarmingGuidesTest, TheGuideSlidesToTheEndInItsDurationAndClosesAndANewGuideRestarts) {
  QmUIWindowFarmingDragGuide* guide = QmUIMode::WindowFarmingDragGuide();
  ASSERT_NE(guide, nullptr);
  guide->DraggingMethod = rt::ui::UITweener::Method::Linear;
  const float depth = guide->GetTransform()->Position().z;
  QmFarmingRowTipsOfWindows()->showFarmingDragGuide(Farm(1), {-1, -0.5f, 9}, {0, 0, 9});
  EXPECT_EQ(CDFarmData::Get()->FarmName(), std::optional<std::string>("wheat"));
  EXPECT_FLOAT_EQ(X(guide), -1);
  EXPECT_FLOAT_EQ(guide->GetTransform()->Position().z, depth) << "the guide keeps its depth";
  h.Step(30, 1.0 / 60);  // half way
  ASSERT_TRUE(guide->IsShowWindow());
  EXPECT_NEAR(X(guide), -0.5f, 0.05f);
  // A second guide starts over from its own row.
  QmFarmingRowTipsOfWindows()->showFarmingDragGuide(Farm(2), {1, -0.5f, 0}, {0, 0, 0});
  EXPECT_EQ(guide->ElapsedSeconds, 0);
  EXPECT_FLOAT_EQ(X(guide), 1);
  EXPECT_EQ(CDFarmData::Get()->FarmName(), std::optional<std::string>("corn"));
  // A paused game freezes it.
  rt::Time::SetTimeScale(0);
  h.Step(30, 1.0 / 60);
  EXPECT_FLOAT_EQ(X(guide), 1);
  rt::Time::SetTimeScale(1);
  h.Step(61, 1.0 / 60);
  EXPECT_NEAR(X(guide), 0, 1e-4f);
  h.Step(30);
  EXPECT_FALSE(guide->IsShowWindow()) << "closed at the end of its slide";
  // Without a row nothing starts.
  guide->ShowFarmingDragGuide(nullptr, {}, {});
  guide->ShowItemDragGuide(nullptr, {}, {});
  h.Step(5);
  EXPECT_FALSE(guide->IsShowWindow());
}

TEST_F(FarmingGuidesTest, TheInfoTooltipShowsAFarmOrAPetFoodAndAFoodWithoutItsRowShowsNothing) {
  QmUIWindowFarmingInfo* info = QmUIMode::WindowFarmingInfo();
  ASSERT_NE(info, nullptr);
  const QmFarmingRowTips& windows = *QmFarmingRowTipsOfWindows();
  EXPECT_FALSE(FarmingInfoShown());
  rt::GameObject* row = rt::GameObject::Create("row");
  windows.showFarmingInfo(Farm(2), row->GetTransform(), QmSlotTooltipOption::TouchHider | QmSlotTooltipOption::Pivot);
  h.Step(30);
  ASSERT_TRUE(info->IsShowWindow());
  EXPECT_TRUE(FarmingInfoShown());
  EXPECT_EQ(info->GetContext().get(), CDFarmData::Get()) << "bound to the farm context";
  EXPECT_EQ(CDFarmData::Get()->FarmName(), std::optional<std::string>("corn"));
  EXPECT_TRUE(info->IsTouchHider()) << "from a click: closed by the next touch";
  EXPECT_FALSE(info->IsFollow());
  // From a drag it follows the dragged row.
  windows.showFarmingInfo(Farm(2), row->GetTransform(), QmSlotTooltipOption::Follow | QmSlotTooltipOption::Pivot);
  EXPECT_EQ(info->TargetTrans.Get(), row->GetTransform());
  windows.closeFarmingInfo();
  h.Step(30);
  EXPECT_FALSE(FarmingInfoShown());

  // Item 50 is a pet food of food row 3; item 51 names a food row that does not exist.
  windows.showPetFoodInfo(DBC_ItemData::GetData(51, false), row->GetTransform(), 0);
  h.Step(30);
  EXPECT_FALSE(info->IsShowWindow());
  windows.showPetFoodInfo(DBC_ItemData::GetData(50, false), row->GetTransform(), 0);
  h.Step(30);
  ASSERT_TRUE(info->IsShowWindow());
  EXPECT_EQ(CDFarmData::Get()->FarmName(), std::optional<std::string>("kibble"));
  EXPECT_EQ(CDFarmData::Get()->UserExp(), 12) << "the food's pet experience";
}

// The shipped tooltip tells the experience a seed's harvest gives (a pet food's: what the pet
// gains), beside its growth time, and the growth buff's share only when there is one.
class FarmingInfoTemplateTest : public FarmingWindowsTest {
 protected:
  FarmingInfoTemplateTest() : FarmingWindowsTest(true, "UPDATE FarmData SET UserExp = 30 WHERE FarmId = 2;") {}
};

TEST_F(FarmingInfoTemplateTest, TheTooltipShowsTheHarvestsExperience) {
  QmUIWindowFarmingInfo* info = QmUIMode::WindowFarmingInfo();
  ASSERT_NE(info, nullptr);
  const QmFarmingRowTips& windows = *QmFarmingRowTipsOfWindows();
  rt::GameObject* row = rt::GameObject::Create("row");
  const auto expText = [&]() -> std::string {
    rt::GameObject* exp = info->GetGameObject()->FindChild("Exp");
    auto* label = exp && exp->ActiveInHierarchy() ? exp->GetComponent<rt::ui::UILabel>() : nullptr;
    return label ? label->text() : std::string("(no experience shown)");
  };
  windows.showFarmingInfo(DBC_FarmData::GetData(2, false), row->GetTransform(),
                          QmSlotTooltipOption::TouchHider | QmSlotTooltipOption::Pivot);
  h.Step(30);
  ASSERT_TRUE(info->IsShowWindow());
  EXPECT_EQ(expText(), "30") << "the corn's harvest";
  rt::GameObject* buff = info->GetGameObject()->FindChild("Exp/Buff");
  ASSERT_NE(buff, nullptr);
  EXPECT_FALSE(buff->ActiveSelf()) << "no experience buff";
  windows.closeFarmingInfo();
  h.Step(30);
  windows.showPetFoodInfo(DBC_ItemData::GetData(50, false), row->GetTransform(), 0);
  h.Step(30);
  ASSERT_TRUE(info->IsShowWindow());
  EXPECT_EQ(expText(), "12") << "the kibble's pet experience";
}

TEST_F(FarmingGuidesTest, TheOpenConditionOpensAtThePlaceWithTheFarmsData) {
  QmUIWindowFarmingOpenCondition* w = QmUIMode::WindowFarmingOpenCondition();
  ASSERT_NE(w, nullptr);
  const float depth = w->GetTransform()->Position().z;
  QmFarmingRowTipsOfWindows()->showOpenCondition(Farm(1), {0.3f, -0.2f, 5});
  h.Step(30);
  ASSERT_TRUE(w->IsShowWindow());
  EXPECT_FLOAT_EQ(X(w), 0.3f);
  EXPECT_FLOAT_EQ(w->GetTransform()->Position().z, depth);
  EXPECT_EQ(w->GetContext().get(), CDFarmData::Get());
  EXPECT_EQ(CDFarmData::Get()->FarmName(), std::optional<std::string>("wheat"));
}

}  // namespace
}  // namespace farming_windows_test
