// The shared spaces' avatars as characters: a player's look made into a body with its name
// line, a reported route replayed from where it has got to, the own room character answering
// as the own avatar, seats by the space's shared spot indexes, and an avatar that goes.

#include <gtest/gtest.h>

#include <memory>

#include "../characters/movement/character_field_fixture.h"
#include "characters/actions/qm_character_field_actions.h"
#include "characters/titles/qm_character_titles.h"
#include "context/character/game_feed_avatar.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "social/qm_space_characters.h"

namespace space_characters_test {
namespace {

using character_field::CharacterFieldTest;
using eDisplay = QmObjectHandler::eDisplay;

class SpaceCharactersTest : public CharacterFieldTest {
 protected:
  void SetUp() override {
    CharacterFieldTest::SetUp();
    Field({"..........", "..........", "..........", "..........", ".........."});
  }
  static QmAvatarSpec Spec(const std::string& nickname, int32_t display = 9) {
    QmAvatarSpec spec;
    spec.displayType = display;
    spec.objectName = nickname;
    spec.look = std::make_shared<GameFeed_Avatar>();
    spec.look->CI = 33;
    spec.nickname = nickname;
    spec.title = "Gardener";
    return spec;
  }
  // A straight route along row 0 as the route finder writes it: the start with the tiles it
  // crosses (node id x + y * width), the goal with none.
  static QmPathSegments RowRoute(int32_t fromX, int32_t toX) {
    QmPathSegments route;
    std::vector<int32_t> crossed;
    for (int32_t x = fromX; x <= toX; ++x) crossed.push_back(x);
    route.try_emplace(fromX, crossed);
    route.try_emplace(toX, std::nullopt);
    return route;
  }

  QmSpaceCharacters avatars_;
};

TEST_F(SpaceCharactersTest, APlayersLookBecomesABodyWithItsNameLineOnTheReportedTile) {
  const QmAvatarId id = avatars_.MakeAvatar(Spec("Mira"));
  ASSERT_NE(id, 0);
  QmObjectHandler* handler = avatars_.Handler(id);
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->DisplayType, eDisplay::SquareChar);
  ASSERT_NE(handler->CharObj(), nullptr);
  EXPECT_EQ(handler->Titles().CustomChar_NickName, "Mira");
  EXPECT_EQ(handler->Titles().CustomChar_Title, "Gardener");
  avatars_.PlaceOnTile(id, {4, 3});
  EXPECT_EQ(avatars_.TileUnder(id).x, 4);
  EXPECT_EQ(avatars_.TileUnder(id).y, 3);
  EXPECT_EQ(avatars_.Status(id), QmAvatarStatus::Stand);
  EXPECT_NE(avatars_.MakeAvatar(Spec("Juno", 11)), id) << "every avatar its own id";

  QmAvatarSpec faceless = Spec("Nobody");
  faceless.look.reset();
  EXPECT_EQ(avatars_.MakeAvatar(faceless), 0) << "no look, no avatar";
}

TEST_F(SpaceCharactersTest, AReportedRouteIsWalkedFromWhereItHasGotTo) {
  const QmAvatarId fresh = avatars_.MakeAvatar(Spec("Mira"));
  const QmAvatarId late = avatars_.MakeAvatar(Spec("Juno"));
  avatars_.PlaceOnTile(fresh, {0, 0});
  avatars_.PlaceOnTile(late, {0, 0});
  const QmPathSegments route = RowRoute(0, 9);
  ASSERT_TRUE(avatars_.WalkPath(fresh, route, 0));
  ASSERT_TRUE(avatars_.WalkPath(late, route, 3.0f));
  Frames(2);
  EXPECT_EQ(avatars_.Status(fresh), QmAvatarStatus::Move);
  EXPECT_GT(avatars_.TileUnder(late).x, avatars_.TileUnder(fresh).x) << "the late walker is further along";
  Frames(1500);
  EXPECT_EQ(avatars_.Status(fresh), QmAvatarStatus::Stand);
  EXPECT_EQ(avatars_.TileUnder(fresh).x, 9);
  EXPECT_EQ(avatars_.TileUnder(late).x, 9);

  QmPathSegments stop;
  stop.try_emplace(9, std::nullopt);
  EXPECT_FALSE(avatars_.WalkPath(fresh, stop, 0)) << "a single waypoint is no walk";
  EXPECT_FALSE(avatars_.WalkPath(12345, route, 0)) << "an unknown avatar";
}

TEST_F(SpaceCharactersTest, TheOwnAvatarIsTheRoomCharacterAndIsNeverDestroyed) {
  EXPECT_EQ(avatars_.OwnAvatar(), 0);
  QmObjectHandler* me = Character({2, 2}, eDisplay::MyChar, true);
  ASSERT_EQ(avatars_.OwnAvatar(), QmSpaceCharacters::kOwnAvatar);
  EXPECT_EQ(avatars_.Handler(avatars_.OwnAvatar()), me);
  avatars_.SetSpawnOption(avatars_.OwnAvatar(), me->SpawnOption | 2048);
  EXPECT_NE(me->SpawnOption & 2048, 0);
  avatars_.DestroyAvatar(avatars_.OwnAvatar());
  Frames(1);
  EXPECT_EQ(QmObjectHandler::UniqueRoomCharHandler(), me);
}

TEST_F(SpaceCharactersTest, SeatsAreTheSharedSpotsByIndexAndAnAvatarThatGoesLeavesNothing) {
  rt::GameObject* seatObject = rt::GameObject::Create("bench seat");
  seatObject->SetActive(false);
  auto* seat = seatObject->AddComponent<QmFieldSharedActionCtrl>();
  seat->Index = 3;
  seatObject->SetActive(true);
  EXPECT_TRUE(avatars_.HasSpot(3));
  EXPECT_FALSE(avatars_.HasSpot(4));

  const QmAvatarId id = avatars_.MakeAvatar(Spec("Mira"));
  avatars_.PlaceOnTile(id, {1, 1});
  EXPECT_EQ(avatars_.AttachedSpot(id), std::nullopt);
  avatars_.AttachToSpot(id, 3, true);
  EXPECT_EQ(avatars_.AttachedSpot(id), std::optional<int32_t>(3));
  EXPECT_EQ(avatars_.Status(id), QmAvatarStatus::FurnitureAction);
  avatars_.ClearSpot(3);
  EXPECT_EQ(seat->AttachedHandler(), nullptr);

  rt::GameObject* body = avatars_.Handler(id)->GetGameObject();
  rt::Ref<rt::GameObject> gone(body);
  avatars_.DestroyAvatar(id);
  Frames(1);
  EXPECT_EQ(avatars_.Handler(id), nullptr);
  EXPECT_FALSE(gone) << "the avatar's object is destroyed";
  rt::Object::DestroyImmediate(seatObject);
}

}  // namespace
}  // namespace space_characters_test
