// The contexts' view of the object registry through the field world: the field type and its
// flags, placed objects by key and their records, and the edit session.

#include <gtest/gtest.h>

#include "field/build/qm_field_world_adapter.h"
#include "field/placement/qm_room_edit_windows.h"
#include "../field_placement_fixture.h"

namespace field_placement_test {
namespace {

TEST_F(FieldPlacementTest, TheFieldWorldAnswersFromTheRegistry) {
  QmFieldWorldAdapter world;
  EXPECT_TRUE(world.HasObjectManager());
  EXPECT_EQ(world.CurFieldType(), FieldType::Dovrel);
  registry_->SetCurFieldType(FieldType::FriendHome);
  EXPECT_TRUE(world.IsFriendHome());
  registry_->SetCurFieldType(FieldType::Dovrel);

  QmPlacementObject* chair = Add(100, 7, 70, {2, 3});
  rt::Ref<rt::Object> found = world.GetFurnitureByClientKey(7);
  ASSERT_TRUE(found);
  EXPECT_EQ(found.Get(), chair->GetGameObject());
  EXPECT_EQ(world.PlacedFieldObject(found.Get()), chair->contextData());
  EXPECT_EQ(world.PlacedFurnitures().size(), 1u);
  const auto furnitures = world.Furnitures();
  ASSERT_EQ(furnitures.size(), 1u);
  EXPECT_EQ(furnitures[0].fieldObjectUniqueKey, 70);

  RoomEditWindowsSeam().Install(std::make_shared<QmNoRoomEditWindows>());
  world.EditModeOn(found.Get());
  EXPECT_TRUE(world.IsEditMode());
  chair->SetMyCoord({6, 6});
  world.GetSaveData(found.Get());
  EXPECT_EQ(chair->contextData()->baseTileCoord_X, 6);
  world.RemoveFurniture(found.Get(), chair->contextData(), true);
  EXPECT_FALSE(world.GetFurnitureByClientKey(7));

  // Without a registry the contexts read a field with nothing on it.
  rt::Object::DestroyImmediate(scene_);
  scene_ = rt::GameObject::Create("Objects");
  EXPECT_FALSE(world.HasObjectManager());
  EXPECT_EQ(world.CurFieldType(), FieldType::None);
  EXPECT_FALSE(world.GetFurnitureByClientKey(7));
}

}  // namespace
}  // namespace field_placement_test
