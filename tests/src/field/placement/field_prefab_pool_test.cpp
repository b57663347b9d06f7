// Display copies for windows: copies of catalogued templates spawned for the UI with their
// colliders off, reused after they are handed back, farm copies kept apart from item copies
// even where a farm id equals an item id, and a hidden model view's copy.

#include <gtest/gtest.h>

#include "../../gamedata_support.h"
#include "../../framework_fixture.h"
#include "engine_harness.h"
#include "engine_log_capture.h"
#include "characters/handler/qm_object_handler.h"
#include "field/objects/qm_field_object.h"
#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_prefab_pool.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/farm_data.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/transform.h"

namespace {

using Quenmar::GameData::DBC_FarmData;
using Quenmar::GameData::DBC_ItemData;

class FieldPrefabPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Item 5 is a chair, item 6 a skin (not placeable), item 7 names a template nobody made;
    // farm 5 is a crop plot.
    DBC_ItemData::LoadByEditor(gamedata_test::MakeImage(
        Quenmar::GameData::DBC_CreateTableSql(DBC_ItemData::TableInfo()) +
        "INSERT INTO ItemData (ItemId, ItemType, PlaceType, ResId) VALUES (5, 2, 0, 'chair'), (6, 2, 1, 'paper'), "
        "(7, 2, 0, 'ghost');"));
    DBC_FarmData::LoadByEditor(gamedata_test::MakeImage(
        Quenmar::GameData::DBC_CreateTableSql(DBC_FarmData::TableInfo()) +
        "INSERT INTO FarmData (FarmId, ResId) VALUES (5, 'crop');"));
    for (const char* name : {"chair", "crop", "paper"})
      QmPlacementTemplates::Register(name, [name] {
        auto* go = rt::GameObject::Create(name);
        go->AddComponent<QmFieldObject>();
        go->AddComponent<rt::BoxCollider>();
        return go;
      });
    window_ = rt::GameObject::Create("Window");
  }
  void TearDown() override {
    rt::Object::DestroyImmediate(window_);
    if (QmPrefabPool::IsInstancing()) rt::Object::DestroyImmediate(QmPrefabPool::Get()->GetGameObject());
    rt::ResetGlobalState();
  }
  testing_support::EngineHarness harness_;
  rt::GameObject* window_ = nullptr;
};

// The pool is made from its singleton bundle's template, which names the pool's component and
// its two nodes; nothing is logged on the way.
TEST_F(FieldPrefabPoolTest, ThePoolIsMadeFromTheTemplateOfItsSingletonBundle) {
  ASSERT_TRUE(framework_test::UseSampleBundleFiles());
  auto asset = std::dynamic_pointer_cast<rt::TemplateAsset>(
      QmUtil::ResourcesLoad("Singleton/QmPrefabPool", eBundleNameType::Singleton_PrefabPool));
  ASSERT_NE(asset, nullptr);
  rt::GameObject* copy = QmUtil::PrefabToGameObject(asset, false, "Singleton/QmPrefabPool");
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->GetComponent<QmPrefabPool>(), nullptr) << "the template names the pool";
  rt::Object::DestroyImmediate(copy);
  testing_support::EngineLogCapture log;
  QmPrefabPool* pool = QmPrefabPool::Get();
  ASSERT_NE(pool, nullptr);
  EXPECT_NE(pool->GetTransform()->Find("UseNode"), nullptr);
  EXPECT_NE(pool->GetTransform()->Find("UnUseNode"), nullptr);
  EXPECT_EQ(log.Texts(rt::LogType::Error), std::vector<std::string>{});
  framework_test::ForgetBuildInfo();
}

TEST_F(FieldPrefabPoolTest, ACopyShowsInTheWindowInertAndIsReusedWhenHandedBack) {
  QmPrefabPool* pool = QmPrefabPool::Get();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(QmPrefabPool::Get(), pool);
  QmFieldObject* chair = pool->Spawn_FieldObjectForUI(window_->GetTransform(), 5);
  ASSERT_NE(chair, nullptr);
  EXPECT_EQ(chair->SpawnType(), QmFieldDepthChecker::eQmSpawnType::UI);
  EXPECT_EQ(chair->SpawnUI_ItemID, 5);
  EXPECT_EQ(chair->GetTransform()->Parent(), window_->GetTransform());
  EXPECT_FALSE(chair->GetComponent<rt::BoxCollider>()->Enabled());  // a touch never reaches it

  pool->Despawn_FieldObjectForUI(chair);
  EXPECT_EQ(pool->Spawn_FieldObjectForUI(window_->GetTransform(), 5), chair);
  QmFieldObject* second = pool->Spawn_FieldObjectForUI(nullptr, 5);
  EXPECT_NE(second, chair);

  struct Case {
    int32_t item;
    const char* why;
  };
  for (Case c : {Case{6, "not a placeable kind"}, Case{7, "no catalogued template"}, Case{99, "no row"}})
    EXPECT_EQ(pool->Spawn_FieldObjectForUI(nullptr, c.item), nullptr) << c.why;
}

TEST_F(FieldPrefabPoolTest, FarmCopiesAreKeptApartFromItemCopiesOfTheSameNumber) {
  QmPrefabPool* pool = QmPrefabPool::Get();
  QmFieldObject* chair = pool->Spawn_FieldObjectForUI(nullptr, 5);
  pool->Despawn_FieldObjectForUI(chair);
  QmFieldObject* crop = pool->Spawn_FarmObjectForUI(nullptr, 5);
  ASSERT_NE(crop, nullptr);
  EXPECT_NE(crop, chair);  // the parked chair is not handed out for the farm
  EXPECT_EQ(crop->GetGameObject()->Name().rfind("crop", 0), 0u);
  EXPECT_EQ(crop->SpawnUI_ItemID, 5);

  QmFieldObject* again = pool->Spawn_FieldObjectForUI(nullptr, 5);
  EXPECT_EQ(again, chair);
  pool->DespawnAll_FarmObjectForUI();
  EXPECT_EQ(pool->UsedCount(), 1);  // the chair stays out
  EXPECT_EQ(pool->WaitingCount(), 1);
  // The window hands the crop back through the item form too: it returns under the farm's kind.
  QmFieldObject* crop2 = pool->Spawn_FarmObjectForUI(nullptr, 5);
  EXPECT_EQ(crop2, crop);
  pool->Despawn_FieldObjectForUI(crop2);
  EXPECT_EQ(pool->Spawn_FarmObjectForUI(nullptr, 5), crop);
  const rt::Ref<QmFieldObject> parked(crop);
  pool->Despawn_FieldObjectForUI(crop);
  pool->DestroyAllDespawned();
  EXPECT_EQ(pool->WaitingCount(), 0);
  EXPECT_FALSE(parked);  // destroyed, so the next farm copy is a fresh one
  EXPECT_NE(pool->Spawn_FarmObjectForUI(nullptr, 5), nullptr);
}

}  // namespace

// A window fills its model view before it shows. The view makes the copy once shown, and says
// at once whether it will, so the window hides the item's icon for it or keeps the icon.
TEST_F(FieldPrefabPoolTest, AHiddenModelViewSaysAtOnceWhetherItWillShowTheItemsModel) {
  struct Case {
    int32_t item;
    bool model;
    const char* why;
  };
  for (Case c : {Case{5, true, "a chair"}, Case{6, false, "not a placeable kind"},
                 Case{7, false, "no catalogued template"}, Case{99, false, "no row"}}) {
    SCOPED_TRACE(c.why);
    window_->SetActive(false);
    auto* view = rt::GameObject::Create("ModelView")->AddComponent<QmObjectHandler>();
    view->GetGameObject()->SetParent(window_, false);
    view->SetDisplayType(IQmUIObjectHandler::eDisplayType::FieldObject);
    EXPECT_EQ(view->SpawnFieldObjectInUI(c.item), c.model);
    EXPECT_EQ(view->FieldObj(), nullptr) << "nothing is made while hidden";
    window_->SetActive(true);
    EXPECT_EQ(view->HasFieldObject(), c.model) << "the answer holds once shown";
    if (c.model) {
      EXPECT_EQ(view->FieldObj()->SpawnUI_ItemID, c.item);
    }
    // Shown, the view answers by what it made.
    EXPECT_EQ(view->SpawnFieldObjectInUI(c.item), c.model);
    rt::Object::DestroyImmediate(view->GetGameObject());
  }
}
