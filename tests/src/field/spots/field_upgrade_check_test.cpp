// A crafting tool's upgrade checked every frame by its spot: once its time has come the player's
// own record is finished, the crafting balloon comes back and the string tooltip closes; a
// visited home's tool is left alone; the upgrade effect shows exactly while the upgrade runs.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "workbench_fixture.h"
#include "network/qm_time_system.h"
#include "runtime/engine/update_sleep.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"

namespace field_placement_test {
namespace {

class TooltipFramework final : public QmUIDisplayNoFramework {
 public:
  bool IsShowWindow(eQmWindowType type) override { return shown && type == eQmWindowType::ToolTip_String; }
  void CloseStringTooltip() override {
    shown = false;
    ++closes;
  }
  bool shown = true;
  int closes = 0;
};

class FieldUpgradeCheckTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    FieldPlacementTest::SetUp();
    // The tool with an upgrade effect authored shown.
    SetUpWorkbench([](rt::GameObject& go, QmPlacementObject& placed, QmFieldActionCtrl&) {
      auto* effect = rt::GameObject::Create("UpgradeEffect");
      effect->GetTransform()->SetParent(go.GetTransform(), false);
      placed.UpgradeEffectObject = effect;
    });
    UpgradeFinishedBalloonSeam().Install(std::function<void(const CDFieldObject&)>(
        [this](const CDFieldObject& record) { balloons_.push_back(record.FieldObject_ClientKey); }));
    UIDisplayFrameworkSeam().Install(std::shared_ptr<IQmUIDisplayFramework>(framework_));
  }
  // A tool whose record is in `field` (the player's current field unless said otherwise).
  std::shared_ptr<CDFieldObject> Tool(int64_t key, TileCoord tile, CDField* field) {
    auto record = Record(200, key, key + 10, tile);
    if (field) field->FieldObjectDic.Set(key, record);
    records_.push_back(record);
    registry_->AddFurniture(record, false, true);
    return record;
  }
  rt::GameObject* Effect(int64_t key) const {
    return registry_->GetFurnitureByClientKey(key)->UpgradeEffectObject.Get();
  }

  std::shared_ptr<TooltipFramework> framework_ = std::make_shared<TooltipFramework>();
  std::vector<int64_t> balloons_;
};

TEST_F(FieldUpgradeCheckTest, AnUpgradeWhoseTimeHasComeIsFinishedOnceWithItsBalloonBack) {
  std::shared_ptr<CDFieldObject> tool = Tool(1, {2, 2}, field_record_.get());
  harness_.Step(1);
  ASSERT_NE(Effect(1), nullptr);
  EXPECT_FALSE(Effect(1)->ActiveSelf()) << "hidden before the first frame";

  tool->SetUpgradeEndTime(600);
  harness_.Step(1);
  EXPECT_EQ(tool->UpgradeState(), UpgradeProgress);
  EXPECT_TRUE(Effect(1)->ActiveSelf()) << "shown while the upgrade runs";
  EXPECT_TRUE(balloons_.empty());

  tool->UpgradeTime = QmTimeSystem::UtcNow().AddSeconds(-1);
  harness_.Step(1);
  EXPECT_EQ(tool->UpgradeState(), UpgradeFinish);
  EXPECT_EQ(balloons_, (std::vector<int64_t>{1}));
  EXPECT_EQ(framework_->closes, 1);
  EXPECT_FALSE(Effect(1)->ActiveSelf());
  harness_.Step(5);
  EXPECT_EQ(balloons_.size(), 1u) << "finished once";
}

TEST_F(FieldUpgradeCheckTest, AToolThatIsNotOnThePlayersOwnFieldIsLeftAsItIs) {
  // The record shown is not the player's (a visited home's copy with the same key elsewhere).
  std::shared_ptr<CDFieldObject> visited = Tool(2, {4, 4}, nullptr);
  visited->SetUpgradeEndTime(600);
  visited->UpgradeTime = QmTimeSystem::UtcNow().AddSeconds(-1);
  harness_.Step(3);
  EXPECT_EQ(visited->UpgradeState(), UpgradeProgress);
  EXPECT_TRUE(balloons_.empty());
  EXPECT_EQ(framework_->closes, 0);
  EXPECT_TRUE(Effect(2)->ActiveSelf()) << "its upgrade still runs";
}

// With no upgrade running the check sleeps through still frames; an upgrade started on its
// record however it comes (begun, loaded over the record, copied into it) and another record
// bound to its object wake it, so the effect shows in the next frame.
TEST_F(FieldUpgradeCheckTest, AnIdleCheckSleepsUntilAnUpgradeStartsOrItsObjectTakesAnotherRecord) {
  std::shared_ptr<CDFieldObject> tool = Tool(3, {2, 2}, field_record_.get());
  QmPlacementObject* placed = registry_->GetFurnitureByClientKey(3);
  ASSERT_NE(placed, nullptr);
  auto* spot = placed->GetComponentInChildren<QmFieldActionCtrl>(true);
  ASSERT_NE(spot, nullptr);
  auto upgrading = [&] {
    std::shared_ptr<CDFieldObject> other = tool->Clone();
    other->SetUpgradeEndTime(600);
    return other;
  };
  struct Case {
    const char* what;
    std::function<void()> start;
  };
  const std::vector<Case> cases = {
      {"begun", [&] { tool->SetUpgradeEndTime(600); }},
      {"set as a whole state", [&] { tool->SetFieldObjectState(UpgradeProgress); }},
      {"copied in from another record", [&] { upgrading()->CopyTo(*tool); }},
      {"another record bound", [&] { placed->SetContextData(upgrading()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    placed->SetContextData(tool);
    tool->SetUpgradeState(FieldObjectState_None);
    harness_.Step(2);
    EXPECT_TRUE(rt::UpdateAsleep(*spot)) << "asleep with no upgrade running";
    EXPECT_FALSE(Effect(3)->ActiveSelf());
    c.start();
    harness_.Step(1);
    EXPECT_TRUE(Effect(3)->ActiveSelf()) << "shown in the next frame";
    EXPECT_FALSE(rt::UpdateAsleep(*spot)) << "awake while it runs";
  }
  placed->SetContextData(tool);
  harness_.Step(1);
  EXPECT_FALSE(Effect(3)->ActiveSelf()) << "its own record, no upgrade: hidden again";
  EXPECT_TRUE(rt::UpdateAsleep(*spot));
}

}  // namespace
}  // namespace field_placement_test
