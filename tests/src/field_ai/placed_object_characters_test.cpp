// A tap on furniture as the characters take it: the player's avatar walks to a free seat of the
// object and sits; with no usable seat it walks next to the object; with no free tile around it,
// it stares.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "characters/actions/qm_character_field_actions.h"
#include "characters/actions/qm_spot_link.h"
#include "context/home/cd_field_object.h"
#include "field_ai/qm_placed_object_characters.h"
#include "field/placement/object_manager.h"
#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_placed_object_taps.h"
#include "field/placement/qm_placement_object.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "gamedata/items/item_data.h"
#include "src/character_field_fixture.h"

namespace placed_object_characters_test {
namespace {

using Quenmar::GameData::DBC_ItemData;
using eStatus = QmFieldDepthTrigger::eStatus;

// Fixture for a tap on a placed chair: an open grid, a registry and pool on one scene object, a
// single furniture row and a chair template. Tests place a chair, usually add the avatar, then
// hand the chair to characters_->WalkToObject and step frames until the avatar settles.
class PlacedObjectCharactersTest : public character_field::CharacterFieldTest {
 protected:
  void SetUp() override {
    CharacterFieldTest::SetUp();
    // Six columns by five rows, so a chair at (3,3) has all eight neighbours (x 2 to 4, y 2 to 4)
    // inside the grid.
    Field({"......", "......", "......", "......", "......"});
    scene_ = rt::GameObject::Create("Objects");
    registry_ = scene_->AddComponent<ObjectManager>();
    scene_->AddComponent<ObjectPoolManager>();
    chairRow_ = std::make_shared<DBC_ItemData>();
    chairRow_->SetItemId(100);
    // This name has to equal the one the template is registered under below, and item id 100 the
    // Item_ID that Chair() writes.
    chairRow_->SetResId("seat_chair");
    chairRow_->ItemType = Quenmar::GameData::Ref_ItemType::PLACEITEM;
    chairRow_->PlaceType = Quenmar::GameData::Type_ItemPlaceType::FUNITURETYPE;
    chairRow_->PlaceLocate = Quenmar::GameData::Type_ItemPlaceLocateType::FLOORTYPE;
    chairRow_->FloorType = Quenmar::GameData::Type_ItemFloorType::FUNITURE;
    chairRow_->SetPlaceWidth(1);
    chairRow_->SetPlaceHeight(1);
    chairRow_->SetIsFloor(true);
    // A chair with one seat spot on its node.
    QmPlacementTemplates::Register("seat_chair", [] {
      auto* go = rt::GameObject::Create("seat_chair");
      // The node is assembled and returned inactive, so the spot has its parent and animation
      // state before anything activates it.
      go->SetActive(false);
      go->AddComponent<QmPlacementObject>()->ObjectKind = eQmFieldObjectKind::Furniture_Floor;
      auto* seat = rt::GameObject::Create("Seat");
      seat->GetTransform()->SetParent(go->GetTransform(), false);
      auto* spot = seat->AddComponent<QmFieldActionCtrl>();
      spot->animStateName = "sitchairstart01";
      return go;
    });
    characters_ = QmMakePlacedObjectCharacters();
  }
  void TearDown() override {
    // The registry and pool live on this object, so it goes while the base fixture's field still
    // stands.
    rt::Object::DestroyImmediate(scene_);
    CharacterFieldTest::TearDown();
  }
  // Places a one-tile chair and returns it by looking the key up again, so each chair in a test
  // needs its own key.
  QmPlacementObject* Chair(int64_t key, TileCoord tile) {
    auto record = std::make_shared<CDFieldObject>(key);
    record->Item_ID = 100;
    record->FieldObject_UniqueKey = key;
    record->baseTileCoord_X = tile.x;
    record->baseTileCoord_Y = tile.y;
    // Primed with a raw pointer: chairRow_ is declared before records_, so it is destroyed after
    // them.
    record->PrimeItemData(chairRow_.get());
    records_.push_back(record);
    registry_->AddFurniture(record, false, true);
    return registry_->GetFurnitureByClientKey(key);
  }
  static QmFieldActionCtrl* SeatOf(QmPlacementObject* chair) {
    return chair->GetGameObject()->GetComponentInChildren<QmFieldActionCtrl>(true);
  }
  QmObjectHandler* Me(TileCoord at) { return Character(at, QmObjectHandler::eDisplay::MyChar, true); }

  rt::GameObject* scene_ = nullptr;
  ObjectManager* registry_ = nullptr;
  std::shared_ptr<DBC_ItemData> chairRow_;
  std::vector<std::shared_ptr<CDFieldObject>> records_;
  std::shared_ptr<IQmPlacedObjectCharacters> characters_;
};

TEST_F(PlacedObjectCharactersTest, TheAvatarWalksToAFreeSeatAndSits) {
  QmPlacementObject* chair = Chair(1, {3, 3});
  ASSERT_TRUE(chair);
  QmObjectHandler* me = Me({0, 0});
  ASSERT_EQ(QmObjectHandler::UniqueRoomCharHandler(), me);
  ASSERT_TRUE(characters_->WalkToObject(chair));
  EXPECT_EQ(me->CharObj()->CurrentStatus(), eStatus::Move);
  // WalkToObject returns with the walk only begun; the attachment appears some frames later, and
  // is then checked from both the avatar's and the seat's side.
  FramesUntil([&] { return me->Actions().DoAttachTargetCtrl() != nullptr; });
  EXPECT_EQ(QmFieldSpotOf(me->Actions().DoAttachTargetCtrl().get()), SeatOf(chair));
  EXPECT_EQ(QmHandlerOf(SeatOf(chair)->AttachedHandler().get()), me);
  EXPECT_EQ(me->CharObj()->CurrentStatus(), eStatus::FurnitureAction);
}

TEST_F(PlacedObjectCharactersTest, WithoutAFreeSeatTheAvatarWalksNextToTheObjectAndWithNoTileItStares) {
  QmPlacementObject* chair = Chair(1, {3, 3});
  QmObjectHandler* me = Me({0, 0});
  // Disabling the only spot leaves the chair placed but with no usable seat.
  SeatOf(chair)->SetEnabled(false);
  ASSERT_TRUE(characters_->WalkToObject(chair));
  FramesUntil([&] { return me->CharObj()->CurrentStatus() == eStatus::Stand; });
  const TileCoord at = me->CharObj()->MyCoord();
  // Next to the chair includes diagonals: (2,2) passes, while (1,3) fails because it is two tiles
  // off in x.
  EXPECT_LE(std::abs(at.x - 3), 1);
  EXPECT_LE(std::abs(at.y - 3), 1);
  EXPECT_FALSE(at == TileCoord(3, 3));
  EXPECT_EQ(me->Actions().DoAttachTargetCtrl(), nullptr);

  // Walled in: nothing to walk to.
  Paint({"......", "......", "..###.", "..#.#.", "..###."});
  // The painted ring covers the eight tiles around (3,3), including the one the avatar now stands
  // on. The tap still counts as taken, with a stare instead of a walk.
  ASSERT_TRUE(characters_->WalkToObject(chair));
  EXPECT_EQ(me->CharObj()->StartAniState, "stare01");
}

TEST_F(PlacedObjectCharactersTest, WithoutTheAvatarsBodyTheTapIsNotTaken) {
  QmPlacementObject* chair = Chair(1, {3, 3});
  // Me() was not called, so there is no avatar to act; the result is false, unlike the stare,
  // which returns true.
  EXPECT_FALSE(characters_->WalkToObject(chair));
  EXPECT_FALSE(characters_->WalkToObject(nullptr));
}

}  // namespace
}  // namespace placed_object_characters_test
