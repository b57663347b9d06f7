// The registry's list of live placed objects, kept between calls: after each step of a table of
// registry changes (and of deaths behind its back), the list equals a fresh walk of the registry's
// dictionary, which the item look-up makes on every call.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../field_placement_fixture.h"

namespace field_placement_test {
namespace {

struct ListStep {
  std::string name;
  std::function<void(ObjectManager&, FieldPlacementTest&)> change;
};

class FieldRegistryListTest : public FieldPlacementTest {
 protected:
  // Every object here is a chair, so the chairs' look-up walks the same dictionary in its order.
  std::vector<QmPlacementObject*> Walked() const { return registry_->GetFurnituresByItemId(100); }

 public:
  QmPlacementObject* AddChair(int64_t key, TileCoord tile) { return Add(100, key, key, tile); }
};

TEST_F(FieldRegistryListTest, KeptListEqualsAFreshWalkAfterEveryChange) {
  for (int64_t key = 1; key <= 12; ++key) AddChair(key, {static_cast<int32_t>(key % 10), static_cast<int32_t>(key / 10 * 2)});
  rt::GameObject* bystander = rt::GameObject::Create("Bystander");
  const std::vector<ListStep> steps = {
      {"asked twice with nothing changed", [](ObjectManager&, FieldPlacementTest&) {}},
      {"an object destroyed behind the registry's back",
       [](ObjectManager& r, FieldPlacementTest&) { rt::Object::DestroyImmediate(r.GetFurnitureByClientKey(5)->GetGameObject()); }},
      {"a placed component alone destroyed",
       [](ObjectManager& r, FieldPlacementTest&) { rt::Object::DestroyImmediate(r.GetFurnitureByClientKey(7)); }},
      {"an unrelated object destroyed",
       [bystander](ObjectManager&, FieldPlacementTest&) { rt::Object::DestroyImmediate(bystander); }},
      {"removed by key", [](ObjectManager& r, FieldPlacementTest&) { r.RemoveFurniture(int64_t{3}, true); }},
      {"added into the freed slot",
       [](ObjectManager&, FieldPlacementTest& t) { static_cast<FieldRegistryListTest&>(t).AddChair(40, {8, 8}); }},
      {"removed as an object",
       [](ObjectManager& r, FieldPlacementTest&) { r.RemoveFurniture(r.GetFurnitureByClientKey(9), true); }},
      {"a client key changed", [](ObjectManager& r, FieldPlacementTest&) { r.ChangeClientKey(1, 41); }},
      {"the unsaved ones removed",
       [](ObjectManager& r, FieldPlacementTest&) {
         r.GetFurnitureByClientKey(2)->contextData()->FieldObject_UniqueKey = 0;
         r.RemoveAll_UniqueKeyZeroFurniture(true);
       }},
      {"everything cleared", [](ObjectManager& r, FieldPlacementTest&) { r.ClearAllObject(); }},
      {"filled again",
       [](ObjectManager&, FieldPlacementTest& t) {
         for (int64_t key = 50; key < 54; ++key)
           static_cast<FieldRegistryListTest&>(t).AddChair(key, {static_cast<int32_t>(key - 50), 5});
       }},
  };
  for (const ListStep& step : steps) {
    // Asked first, so the step's change lands on a kept list.
    registry_->furnitures();
    step.change(*registry_, *this);
    const std::vector<QmPlacementObject*> walked = Walked();
    EXPECT_EQ(registry_->furnitures(), walked) << step.name;
    EXPECT_EQ(registry_->furnitures(), walked) << step.name << ", asked again";
  }
  EXPECT_EQ(registry_->furnitures().size(), 4u);
}

}  // namespace
}  // namespace field_placement_test
