// A field build's room characters: the user manager hides them as the options say and places the
// player's avatar on a door tile, on its previous tile or the nearest walkable one, and plays its
// standing state.

#include <gtest/gtest.h>

#include <algorithm>

#include "build_paths.h"
#include "characters/actions/qm_character_field_actions.h"
#include "field/build/qm_task_setting_field.h"
#include "field/grid/qm_field_area.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/engine/assets/resources.h"
#include "src/character_field_fixture.h"

namespace room_character_placement_test {
namespace {

using Opt = eQmSettingFieldOption;
constexpr int32_t Bits(std::initializer_list<Opt> options) {
  int32_t bits = 0;
  for (Opt o : options) bits |= static_cast<int32_t>(o);
  return bits;
}

// Records which exit the avatar was sent to when the field has no door.
class RecordingRoomOut final : public IQmRoomOutSpots {
 public:
  std::shared_ptr<IQmCharacterActionSpot> RoomOut(eActionType kind) const override {
    asked.push_back(kind);
    return nullptr;
  }
  mutable std::vector<eActionType> asked;
};

class RoomCharacterPlacementTest : public character_field::CharacterFieldTest {
 protected:
  // A 6 x 4 room; a door area over (4, 0) and (5, 0) when asked; (2, 2) is blocked.
  void Room(bool withDoor) {
    Field({"......", "......", "..#...", "......"});
    if (withDoor) {
      ASSERT_NE(mgr_->MakeArea(eQmFieldAreaKind::Door, {4, 0}, {5, 0}), nullptr);
    }
    mine = Character({1, 3}, QmObjectHandler::eDisplay::MyChar, true);
    ASSERT_EQ(QmObjectHandler::UniqueRoomCharHandler(), mine);
    mine->CharObj()->GetSkelAnimControl()->SetAniState("walk01", QmSkelAnimControl::ePlayType::Normal, true, true, {},
                                                       false);
  }
  TileCoord Tile() const { return mine->CharObj()->MyCoord(); }
  std::string State() const { return mine->CharObj()->GetSkelAnimControl()->CurrentAniStateName(); }

  QmObjectHandler* mine = nullptr;
};

TEST_F(RoomCharacterPlacementTest, TheAvatarIsPlacedByTheOptionsOfTheBuild) {
  enum class Where { Door, Tile, NearTheBlockedTile };
  const struct {
    const char* what;
    int32_t options;
    TileCoord prev;
    Where where;
    TileCoord tile;  // for Where::Tile
    bool stands;     // it plays stand01
  } cases[] = {
      {"set afresh: a door tile, standing", Bits({Opt::CharIsShow, Opt::CharIsFirstSet}), {0, 0}, Where::Door, {}, true},
      {"afresh wins over the previous tile", Bits({Opt::CharIsShow, Opt::CharIsFirstSet, Opt::UsePrevCoord}), {3, 3},
       Where::Door, {}, true},
      {"the previous tile", Bits({Opt::CharIsShow, Opt::UsePrevCoord}), {3, 3}, Where::Tile, {3, 3}, false},
      {"the previous tile, then standing", Bits({Opt::CharIsShow, Opt::UsePrevCoord, Opt::CharSetStandAni}), {0, 1},
       Where::Tile, {0, 1}, true},
      {"a blocked previous tile gives a walkable one near it", Bits({Opt::CharIsShow, Opt::UsePrevCoord}), {2, 2},
       Where::NearTheBlockedTile, {}, false},
      {"only shown: where it stands", Bits({Opt::CharIsShow}), {0, 0}, Where::Tile, {1, 3}, false},
      {"only the stand", Bits({Opt::CharIsShow, Opt::CharSetStandAni}), {0, 0}, Where::Tile, {1, 3}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Room(true);
    QmGlobalUserMgr::SettingRoomCharPosition(c.options, c.prev);
    EXPECT_TRUE(mine->GetGameObject()->ActiveSelf());
    const TileCoord at = Tile();
    switch (c.where) {
      case Where::Door:
        EXPECT_TRUE(at == (TileCoord{4, 0}) || at == (TileCoord{5, 0})) << at.x << "," << at.y;
        break;
      case Where::Tile:
        EXPECT_EQ(at, c.tile);
        break;
      case Where::NearTheBlockedTile:
        EXPECT_NE(at, (TileCoord{2, 2}));
        EXPECT_NE(at, (TileCoord{1, 3}));
        ASSERT_NE(mgr_->GetTileInfo(at), nullptr);
        EXPECT_TRUE(mgr_->GetTileInfo(at)->IsWalkable(eQmWalkableKind::CharObject));
        break;
    }
    EXPECT_EQ(State() == "stand01", c.stands) << State();
    rt::Object::DestroyImmediate(mine->GetGameObject());
    rt::Object::DestroyImmediate(root_);
    root_ = nullptr;
  }
}

TEST_F(RoomCharacterPlacementTest, WithoutADoorTheAvatarWalksOutOfTheRoomAndHidingFollowsTheOptions) {
  auto exits = std::make_shared<RecordingRoomOut>();
  RoomOutSpotsSeam().Install(std::shared_ptr<IQmRoomOutSpots>(exits));
  Room(false);
  QmGlobalUserMgr::SettingRoomCharPosition(Bits({Opt::CharIsShow, Opt::CharIsFirstSet}), {0, 0});
  ASSERT_FALSE(exits->asked.empty());
  EXPECT_EQ(exits->asked.front(), IQmRoomOutSpots::eActionType::RoomOut_Host);
  EXPECT_EQ(State(), "stand01");

  // A blocked previous tile with nothing walkable near it goes to a door too: none here, so out.
  exits->asked.clear();
  Paint({"######", "######", "######", "######"});
  QmGlobalUserMgr::SettingRoomCharPosition(Bits({Opt::CharIsShow, Opt::UsePrevCoord}), {2, 2});
  EXPECT_FALSE(exits->asked.empty());

  // Without "shown" the avatar's handler goes inactive, before and after the build.
  QmGlobalUserMgr::SettingRoomCharHide(0);
  EXPECT_FALSE(mine->GetGameObject()->ActiveSelf());
  mine->GetGameObject()->SetActive(true);
  QmGlobalUserMgr::SettingRoomCharPosition(0, {0, 0});
  EXPECT_FALSE(mine->GetGameObject()->ActiveSelf());
}

TEST_F(RoomCharacterPlacementTest, AFieldBuildTakesTheAvatarsTileAndHidesItAsItsOptionsSay) {
  Room(true);
  QmWireCharacters();
  mine->CharObj()->SetPositionByTileCoord({3, 1}, false);
  QmTask_SettingField shown(nullptr, Bits({Opt::CharIsShow}), std::nullopt, false);
  EXPECT_EQ(shown.PrevCharCoord, (TileCoord{3, 1}));
  EXPECT_TRUE(mine->GetGameObject()->ActiveSelf());
  QmTask_SettingField hidden(nullptr, 0, std::nullopt, false);
  EXPECT_FALSE(mine->GetGameObject()->ActiveSelf());
}

// The home scene's friend handler, made from its template, is the visited friend's room
// character: a visit gives it a body beside the door, though the home's build before it hid the
// handler, and any other build takes the body back.
TEST_F(RoomCharacterPlacementTest, TheFriendsHandlerFromItsTemplateStandsInTheHomeOnlyOnAVisit) {
  Room(true);
  rt::Resources::SetRoot(std::string(QM_SOURCE_DIR) + "/data/resources");
  rt::GameObject* go = QmUtil::PrefabToGameObject("Prefabs/Char/FriendChar_Handler");
  ASSERT_NE(go, nullptr);
  QmObjectHandler* host = QmObjectHandler::UniqueRoomFriendHandler();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->GetGameObject(), go);
  EXPECT_EQ(host->DisplayType, QmObjectHandler::eDisplay::Friend);
  EXPECT_NE(host, QmObjectHandler::UniqueRoomCharHandler());

  for (const char* visit : {"the first visit", "a visit after the way home"}) {
    SCOPED_TRACE(visit);
    // The home's build hides the friend's handler.
    QmGlobalUserMgr::SettingRoomCharHide(Bits({Opt::CharIsShow}));
    ASSERT_FALSE(host->GetGameObject()->ActiveSelf());
    QmGlobalUserMgr::SettingRoomCharHide(Bits({Opt::CharIsShow, Opt::FriendVisit}));
    QmGlobalUserMgr::SettingRoomCharPosition(Bits({Opt::CharIsShow, Opt::CharIsFirstSet, Opt::FriendVisit}), {0, 0});
    ASSERT_NE(host->CharObj(), nullptr) << "the visit gives the friend her body";
    EXPECT_TRUE(host->GetGameObject()->ActiveSelf());
    // The player arrives at the door; the friend, drawn on the other door tile, steps three rings
    // aside, where the names over the two bodies do not overlap, to the tile of that ring nearest
    // her door tile: (5, 3) when the player took (4, 0), (2, 0) when (5, 0).
    for (int again = 0; again < 12; ++again) {
      QmGlobalUserMgr::SettingRoomCharPosition(Bits({Opt::CharIsShow, Opt::CharIsFirstSet, Opt::FriendVisit}), {0, 0});
      ASSERT_NE(host->CharObj(), nullptr);
      const TileCoord player = mine->CharObj()->MyCoord(), friendAt = host->CharObj()->MyCoord();
      ASSERT_TRUE(player == (TileCoord{4, 0}) || player == (TileCoord{5, 0})) << player.x << "," << player.y;
      const TileCoord expected = player == (TileCoord{4, 0}) ? TileCoord{5, 3} : TileCoord{2, 0};
      EXPECT_EQ(friendAt, expected) << friendAt.x << "," << friendAt.y << " with the player on " << player.x << ","
                                    << player.y;
    }

    QmGlobalUserMgr::SettingRoomCharPosition(Bits({Opt::CharIsShow, Opt::CharIsFirstSet}), {0, 0});
    EXPECT_EQ(host->CharObj(), nullptr) << "at home the friend has no body";
  }
}

// The edit mode's build hides the avatar and the build after it shows it again. The home's
// avatar, set up as its template sets it, keeps its body through the frames in between: a body
// taken back while hidden would leave nothing for the next build to show.
TEST_F(RoomCharacterPlacementTest, TheHomesAvatarHiddenForABuildStandsAgainAfterTheNext) {
  rt::Resources::SetRoot(std::string(QM_SOURCE_DIR) + "/data/resources");
  rt::GameObject* made = QmUtil::PrefabToGameObject("Prefabs/Char/MyChar_Handler");
  ASSERT_NE(made, nullptr);
  const bool despawnWhenHidden = made->GetComponent<QmObjectHandler>()->DespawnAtInActive;
  rt::Object::DestroyImmediate(made);
  Room(true);
  mine->DespawnAtInActive = despawnWhenHidden;
  mine->CharObj()->SetPositionByTileCoord({3, 1}, false);

  QmGlobalUserMgr::SettingRoomCharHide(0);  // the edit mode's build
  ASSERT_FALSE(mine->GetGameObject()->ActiveSelf());
  QmObjectHandler::DespawnProcess();  // a frame of the edit mode
  QmGlobalUserMgr::SettingRoomCharPosition(Bits({Opt::CharIsShow, Opt::UsePrevCoord, Opt::CharSetStandAni}), {3, 1});
  EXPECT_TRUE(mine->GetGameObject()->ActiveSelf());
  ASSERT_NE(mine->CharObj(), nullptr);
  EXPECT_EQ(Tile(), (TileCoord{3, 1}));
  EXPECT_EQ(State(), "stand01");
}

}  // namespace
}  // namespace room_character_placement_test
