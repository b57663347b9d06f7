// The crafting action of a tool's spot: the make window's tool is cleared first, a ready tool
// becomes the make window's tool and opens the list on its own item, a finished upgrade shows
// its result, one still upgrading opens nothing; a shared spot opens the list on its object's
// item with the spot's scene object. The result function runs once with the tool's record.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/crafting/cd_crafting_window_asks.h"
#include "gamedata/items/ref_item_kinds.h"
#include "workbench_fixture.h"

namespace field_placement_test {
namespace {

using Quenmar::GameData::Ref_CraftType;

class FieldCraftingSpotTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    FieldPlacementTest::SetUp();
    SetUpWorkbench([](rt::GameObject&, QmPlacementObject&, QmFieldActionCtrl& spot) { spot.animStateName = "craft01"; });
    CDCraftingWindowAsks& asks = CDCraftingWindowAsks::Get();
    auto key = [](const std::shared_ptr<CDFieldObject>& o) { return o ? std::to_string(o->FieldObject_ClientKey) : "-"; };
    asked_.push_back(asks.SetCraftingTool.OnAsked().Connect(
        [this, key](const std::shared_ptr<CDFieldObject>& tool) { asks_.push_back("crafting tool " + key(tool)); }));
    asked_.push_back(asks.SetReformTool.OnAsked().Connect(
        [this, key](const std::shared_ptr<CDFieldObject>& tool) { asks_.push_back("reform tool " + key(tool)); }));
    asked_.push_back(asks.OpenAtSpot.OnAsked().Connect(
        [this, key](int32_t type, int32_t item, const std::shared_ptr<CDFieldObject>& record, rt::GameObject* shared) {
          asks_.push_back("list " + std::to_string(type) + " " + std::to_string(item) + " " + key(record) +
                          (shared == nullptr ? "" : shared == sharedObject_ ? " shared" : " another"));
        }));
    asked_.push_back(asks.ShowUpgradeResult.OnAsked().Connect(
        [this, key](const std::shared_ptr<CDFieldObject>& tool, int32_t type) {
          asks_.push_back("upgrade result " + key(tool) + " " + std::to_string(type));
        }));
  }
  // The spot of a workbench placed with that key, of the crafting kind.
  QmFieldActionCtrl* Spot(Ref_CraftType type, int64_t key = 1) {
    record_ = Record(200, key, key + 10, {static_cast<int32_t>(2 * key), 2});
    field_record_->FieldObjectDic.Set(key, record_);
    registry_->AddFurniture(record_, false, true);
    auto* spot = registry_->GetFurnitureByClientKey(key)->GetComponentInChildren<QmFieldActionCtrl>(true);
    spot->CraftingType = static_cast<int32_t>(type);
    return spot;
  }
  // Runs the spot's action without a character; the result function's records are kept.
  void Act(QmFieldActionCtrl& spot) {
    spot.DoActionStart(nullptr, {}, false, [this](std::shared_ptr<CDFieldObject> r) { results_.push_back(r); });
    spot.DoAction(nullptr);
  }

  std::shared_ptr<CDFieldObject> record_;
  rt::GameObject* sharedObject_ = nullptr;
  std::vector<std::string> asks_;
  std::vector<std::shared_ptr<CDFieldObject>> results_;
  std::vector<rt::ScopedConnection> asked_;
};

TEST_F(FieldCraftingSpotTest, AToolsSpotAsksTheCraftingWindowsByItsUpgradeState) {
  struct Case {
    const char* name;
    Ref_CraftType type;
    int32_t upgrade;
    std::vector<std::string> asks;
  };
  const Case cases[] = {
      {"a ready tool", Ref_CraftType::WOODENCRAFTING, 0, {"crafting tool -", "crafting tool 1", "list 1 200 1"}},
      {"a ready reform tool", Ref_CraftType::REFORM, 0, {"reform tool -", "reform tool 2", "list 11 200 2"}},
      {"a finished upgrade", Ref_CraftType::WOODENCRAFTING, UpgradeFinish, {"crafting tool -", "upgrade result 3 1"}},
      {"an upgrade running", Ref_CraftType::WOODENCRAFTING, UpgradeProgress, {"crafting tool -"}},
  };
  int64_t key = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    asks_.clear();
    results_.clear();
    QmFieldActionCtrl* spot = Spot(c.type, ++key);
    record_->SetUpgradeState(c.upgrade);
    Act(*spot);
    EXPECT_EQ(asks_, c.asks);
    ASSERT_EQ(results_.size(), 1u) << "the result function runs once";
    EXPECT_EQ(results_[0], record_);
  }
}

TEST_F(FieldCraftingSpotTest, ASharedSpotOpensTheListOnItsObjectsItemWithItsSceneObject) {
  QmFieldActionCtrl* spot = Spot(Ref_CraftType::WOODENCRAFTING);
  spot->CraftObjItemId = 52;
  sharedObject_ = spot->GetGameObject();
  record_->SetUpgradeState(UpgradeProgress);  // a shared spot reads no upgrade
  Act(*spot);
  EXPECT_EQ(asks_, (std::vector<std::string>{"crafting tool -", "list 1 52 1 shared"}));
  ASSERT_EQ(results_.size(), 1u);

  // No crafting kind: nothing is asked and the result function waits.
  asks_.clear();
  results_.clear();
  spot->CraftingType = QmFieldActionCtrl::kNoCrafting;
  Act(*spot);
  EXPECT_TRUE(asks_.empty());
  EXPECT_TRUE(results_.empty());
}

}  // namespace
}  // namespace field_placement_test
