// The body's depth bucket: sorted with the floor furniture while it stands, walks or farms (so the
// field's depth sort places it between the objects), unsorted on a stair or in other poses, and
// unchanged at a wall's foot.

#include <gtest/gtest.h>

#include "field/grid/qm_field_area.h"
#include "field/objects/qm_field_stair.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "src/character_field_fixture.h"

namespace body_layer_kind_test {
namespace {

using Kind = QmFieldDepthChecker::eLayerKind;
using Status = QmFieldDepthTrigger::eStatus;

class BodyLayerKindTest : public character_field::CharacterFieldTest {};

TEST_F(BodyLayerKindTest, TheBodyReportsTheFloorBucketByItsPoseAndItsTile) {
  Field({"....", "...."});
  mgr_->TileInfos[1].Status |= Bits(eQmTileStatus::Stair);         // (1, 0)
  mgr_->TileInfos[2].Status |= Bits(eQmTileStatus::RoomWallLeft);  // (2, 0)
  QmObjectChar* body = Character({0, 1})->CharObj();
  ASSERT_NE(body, nullptr);
  const struct {
    const char* what;
    TileCoord tile;
    Status status;
    Kind kind;
  } cases[] = {
      {"standing", {0, 1}, Status::Stand, Kind::Furniture_Floor},
      {"walking", {0, 1}, Status::Move, Kind::Furniture_Floor},
      {"farming", {0, 1}, Status::FarmingAction, Kind::Furniture_Floor},
      {"seated", {0, 1}, Status::FurnitureAction, Kind::NoSettingChar},
      {"at a wall's foot: kept", {2, 0}, Status::Stand, Kind::NoSettingChar},
      {"on a stair", {1, 0}, Status::Stand, Kind::NoSettingChar},
      {"standing again", {0, 0}, Status::Stand, Kind::Furniture_Floor},
      {"at a wall's foot: kept", {2, 0}, Status::FurnitureAction, Kind::Furniture_Floor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    body->SetMyCoord(c.tile);
    body->SetCurrentStatus(c.status);
    EXPECT_EQ(body->GetRoomLayerKind(), c.kind);
  }
  // Each frame files the body under what it reports.
  body->SetMyCoord({0, 0});
  body->SetCurrentStatus(Status::Stand);
  Frames(1);
  EXPECT_EQ(body->CurrentRoomLayerKind(), Kind::Furniture_Floor);
}

// A body on stair tiles is drawn inside the stair: it registers with the stair whose area holds
// its tile, and leaves it when it steps off or goes away.
TEST_F(BodyLayerKindTest, ABodyOnTheStairsRegistersWithThatStairAndLeavesItOffThem) {
  Field({"....", "....", "...."});
  for (size_t i : {1u, 5u}) mgr_->TileInfos[i].Status |= Bits(eQmTileStatus::Stair);  // (1, 0) and (1, 1)
  rt::GameObject* stairObject = rt::GameObject::Create("Stair");
  stairObject->GetTransform()->SetParent(root_->GetTransform(), false);
  auto* stair = stairObject->AddComponent<QmFieldStair>();
  rt::GameObject* areaObject = rt::GameObject::Create("StairArea");
  areaObject->GetTransform()->SetParent(stairObject->GetTransform(), false);
  areaObject->AddComponent<QmFieldArea>()->Info.Init(eQmFieldAreaKind::Stair, {1, 0}, {1, 1});
  mgr_->RecollectAreas();

  QmObjectChar* body = Character({0, 2})->CharObj();
  ASSERT_NE(body, nullptr);
  auto onStair = [&] {
    for (const auto& ref : stair->OnOverCharList())
      if (ref.Get() == body) return true;
    return false;
  };
  body->SetMyCoord({1, 0});
  body->GetRoomLayerKind();
  EXPECT_EQ(body->StepOnStair(), stair);
  EXPECT_TRUE(onStair());
  body->SetMyCoord({1, 1});
  body->GetRoomLayerKind();
  EXPECT_EQ(stair->OnOverCharList().size(), 1u) << "registered once";

  body->SetMyCoord({0, 2});
  body->GetRoomLayerKind();
  EXPECT_EQ(body->StepOnStair(), nullptr);
  EXPECT_FALSE(onStair());

  body->SetMyCoord({1, 0});
  body->GetRoomLayerKind();
  ASSERT_TRUE(onStair());
  rt::Object::DestroyImmediate(body->GetGameObject());
  EXPECT_TRUE(stair->OnOverCharList().empty()) << "a body destroyed on the stairs leaves them";
}

}  // namespace
}  // namespace body_layer_kind_test
