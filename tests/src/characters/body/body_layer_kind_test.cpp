// The body's depth bucket: sorted with the floor furniture while it stands, walks or farms (so the
// field's depth sort places it between the objects), unsorted on a stair or in other poses, and
// unchanged at a wall's foot.

#include <gtest/gtest.h>

#include "src/characters/movement/character_field_fixture.h"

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

}  // namespace
}  // namespace body_layer_kind_test
