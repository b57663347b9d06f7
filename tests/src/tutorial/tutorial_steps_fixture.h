#pragma once
// The step kinds' tests: a 10 x 10 field with real characters, placed objects registered with
// the object registry, a logged-in player, and a tutorial manager without scripts. Steps are
// made through the catalogue from their script JSON and run to their end on the virtual clock.

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../character_field_fixture.h"
#include "context/home/cd_field_object.h"
#include "field/grid/constants.h"
#include "field/grid/qm_field_path_finder.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "foundation/task/qm_task_utils.h"
#include "gamedata/items/item_data.h"
#include "network/qm_network.h"
#include "tutorial/qm_task_tutorial_step.h"
#include "tutorial/qm_tutorial_manager.h"

namespace tutorial_steps_test {

// A path finder whose walkable tiles the test names.
class ListedWalkables : public IQmFieldPathFinder {
 public:
  std::set<std::pair<int32_t, int32_t>> walkable;
  std::vector<TileCoord> asked;
  void BuildNodeMap(TileCoord, TileCoord, const std::vector<QmFieldTileInfo>&) override {}
  void SetWalkables(const std::vector<QmFieldTileInfo>&) override {}
  bool FindPath(eQmWalkableKind, TileCoord, TileCoord, QmSegmentMap&) override { return false; }
  bool IsWalkable(eQmWalkableKind, TileCoord tile) const override {
    const_cast<ListedWalkables*>(this)->asked.push_back(tile);
    return walkable.count({tile.x, tile.y}) > 0;
  }
  int32_t MakeIDByTileCoord(TileCoord) const override { return -1; }
  TileCoord MakeTileCoordByID(int32_t) const override { return {}; }
  bool CheckReceivedRoute(eQmWalkableKind, const QmSegmentMap&, TileCoord) const override { return false; }
};

class TutorialStepsTest : public character_field::CharacterFieldTest {
 protected:
  void SetUp() override {
    CharacterFieldTest::SetUp();
    Field(std::vector<std::string>(10, ".........."));
    objectsRoot_ = rt::GameObject::Create("Objects");
    objects_ = objectsRoot_->AddComponent<ObjectManager>();
    rt::GameObject* root = rt::GameObject::Create(QmTutorialManager::kTemplateName);
    m_ = root->AddComponent<QmTutorialManager>();
    QmNetwork::Kind = eQmNetworkKind::Orvik;
  }
  // Item rows for counts and icons: 60 a stack item with an icon, 40 a placeable.
  std::string ExtraTables() const override {
    return Quenmar::GameData::DBC_CreateTableSql(Quenmar::GameData::DBC_ItemData::TableInfo()) +
           "INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType) VALUES (60, 1, 'seed', 1), (40, 0, 'chair', 1);";
  }
  void TearDown() override {
    QmTutorialManager::Reset();
    if (objectsRoot_) rt::Object::DestroyImmediate(objectsRoot_);
    CharacterFieldTest::TearDown();
  }

  // A step of the kind made from its script fields, as the manager loads it.
  template <class T>
  std::shared_ptr<T> Make(const char* kind, const nlohmann::json& fields) {
    const QmTaskUtils::Table& kinds = QmTaskUtils::TutorialTaskClassNameDic();
    auto found = kinds.find(kind);
    EXPECT_NE(found, kinds.end()) << kind;
    if (found == kinds.end()) return nullptr;
    auto step = std::dynamic_pointer_cast<T>(found->second.Make(fields.dump()));
    EXPECT_NE(step, nullptr) << kind << " " << fields.dump();
    return step;
  }

  // Starts the step's routine on the manager.
  rt::RoutineHandle Start(const std::shared_ptr<QmTask_TutorialStep>& step) {
    running_.push_back(step);
    return m_->StartRoutine(step->_DoTask(nullptr));
  }
  // Frames until the step ended (at most `limit`); the frames it took, or -1 while it still runs.
  int Run(const std::shared_ptr<QmTask_TutorialStep>& step, int limit = 600) {
    rt::RoutineHandle h = Start(step);
    return Finish(h, limit);
  }
  int Finish(rt::RoutineHandle h, int limit = 600) {
    for (int n = 0; n < limit; ++n) {
      if (!h.IsRunning()) return n;
      Frames(1);
    }
    return h.IsRunning() ? -1 : limit;
  }

  // A placed object of the item on the tile, in the object registry.
  QmPlacementObject* Place(int32_t itemId, TileCoord tile) {
    auto& row = items_[itemId];
    if (!row) {
      row = std::make_shared<Quenmar::GameData::DBC_ItemData>();
      row->SetItemId(itemId);
    }
    rt::GameObject* go = rt::GameObject::Create("placed_" + std::to_string(itemId));
    auto* placed = go->AddComponent<QmPlacementObject>();
    auto record = std::make_shared<CDFieldObject>(++key_);
    record->Item_ID = itemId;
    record->baseTileCoord_X = tile.x;
    record->baseTileCoord_Y = tile.y;
    record->PrimeItemData(row.get());
    records_.push_back(record);
    placed->SetContextData(record);
    placed->SetMyCoord(tile);
    objects_->AddFurnitureToDic(key_, placed, false);
    return placed;
  }

  ListedWalkables& Walkables() {
    auto finder = std::make_shared<ListedWalkables>();
    FieldPathFinderSeam().Install(finder);
    return *finder;
  }

  QmTutorialManager* m_ = nullptr;
  rt::GameObject* objectsRoot_ = nullptr;
  ObjectManager* objects_ = nullptr;
  std::map<int32_t, std::shared_ptr<Quenmar::GameData::DBC_ItemData>> items_;
  std::vector<std::shared_ptr<CDFieldObject>> records_;
  std::vector<std::shared_ptr<QmTask_TutorialStep>> running_;
  int64_t key_ = 0;
};

}  // namespace tutorial_steps_test
