// The link between a character and a field action spot: attached from either side, kept in
// step, ended by a walk or by the spot going away, and a walk to a spot that seats the
// character on arrival.

#include <gtest/gtest.h>

#include <memory>

#include "../../character_field_fixture.h"
#include "characters/actions/qm_action_spot.h"
#include "characters/actions/qm_character_field_actions.h"
#include "characters/actions/qm_spot_link.h"
#include "characters/movement/qm_character_movement.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

namespace spot_link_test {
namespace {

using character_field::CharacterFieldTest;
using eStatus = QmFieldDepthTrigger::eStatus;
using ePlayType = IQmSpotCharacter::ePlayType;

class SpotLinkTest : public CharacterFieldTest {
 protected:
  void SetUp() override {
    CharacterFieldTest::SetUp();
    Field({"......", "......", "......", "......"});
  }
  // A seat spot standing on the tile.
  QmFieldActionCtrl* Seat(TileCoord at, const char* name = "seat") {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->GetTransform()->SetPosition(mgr_->GetWorldPosByTileCoord(at, eQmFieldZValue::Object));
    auto* spot = go->AddComponent<QmFieldActionCtrl>();
    spot->ActionType = QmFieldActionCtrl::eActionType::TargetToAttach;
    spot->animStateName = "sitchairstart01";
    return spot;
  }
  static QmFieldActionCtrl* AttachedSpot(QmObjectHandler* h) {
    return QmFieldSpotOf(h->Actions().DoAttachTargetCtrl().get());
  }
};

TEST_F(SpotLinkTest, EitherSideAttachesAndBothSidesAgree) {
  QmObjectHandler* h = Character({1, 1});
  QmFieldActionCtrl* a = Seat({2, 1}, "a");
  QmFieldActionCtrl* b = Seat({3, 1}, "b");

  // The spot seats the character.
  a->DoAttach(h->SpotCharacter(), ePlayType::AutoSetting);
  EXPECT_EQ(AttachedSpot(h), a);
  EXPECT_EQ(a->AttachedHandler(), h->SpotCharacter());
  EXPECT_EQ(QmHandlerOf(a->AttachedHandler().get()), h);
  EXPECT_EQ(h->CharObj()->CurrentStatus(), eStatus::FurnitureAction);

  // The character takes another spot: the first one lets go.
  h->Actions().SetDoAttachTargetCtrl(QmCharacterSpotOf(b));
  EXPECT_EQ(AttachedSpot(h), b);
  EXPECT_EQ(b->AttachedHandler(), h->SpotCharacter());
  EXPECT_EQ(a->AttachedHandler(), nullptr);

  // A seat already taken refuses a second character.
  QmObjectHandler* other = Character({0, 0});
  b->DoAttach(other->SpotCharacter(), ePlayType::AutoSetting);
  EXPECT_EQ(QmHandlerOf(b->AttachedHandler().get()), h);
  EXPECT_EQ(AttachedSpot(other), nullptr);
}

TEST_F(SpotLinkTest, AWalkOrTheSpotGoingAwayEndsTheAttachment) {
  QmObjectHandler* h = Character({1, 1});
  QmFieldActionCtrl* seat = Seat({2, 1});
  seat->DoAttach(h->SpotCharacter(), ePlayType::AutoSetting);
  ASSERT_EQ(AttachedSpot(h), seat);
  h->Movement().Move({4, 3}, nullptr, 0);
  Frames(3);
  EXPECT_EQ(AttachedSpot(h), nullptr);
  EXPECT_EQ(seat->AttachedHandler(), nullptr);

  QmFieldActionCtrl* other = Seat({3, 2}, "other");
  other->DoAttach(h->SpotCharacter(), ePlayType::AutoSetting);
  ASSERT_EQ(AttachedSpot(h), other);
  rt::Object::DestroyImmediate(other->GetGameObject());
  EXPECT_EQ(h->Actions().DoAttachTargetCtrl(), nullptr) << "no link to a spot that is gone";
}

TEST_F(SpotLinkTest, ASpotHasOneViewWhileHeldAndNoneOnceGone) {
  QmFieldActionCtrl* seat = Seat({2, 1});
  auto first = QmCharacterSpotOf(seat);
  EXPECT_EQ(QmCharacterSpotOf(seat), first);
  EXPECT_EQ(QmFieldSpotOf(first.get()), seat);
  EXPECT_EQ(QmCharacterSpotOf(nullptr), nullptr);
  rt::Object::DestroyImmediate(seat->GetGameObject());
  EXPECT_EQ(QmFieldSpotOf(first.get()), nullptr);
}

// The spot's own start: the character walks to the target tile and sits on arrival.
TEST_F(SpotLinkTest, AWalkToASpotSeatsTheCharacterOnArrival) {
  QmObjectHandler* h = Character({0, 0});
  QmFieldActionCtrl* seat = Seat({4, 2});
  seat->DoActionStart(h->SpotCharacter(), {4, 2}, true, nullptr);
  EXPECT_EQ(h->CharObj()->CurrentStatus(), eStatus::Move);
  FramesUntil([&] { return AttachedSpot(h) != nullptr; });
  EXPECT_EQ(AttachedSpot(h), seat);
  EXPECT_EQ(h->CharObj()->MyCoord(), TileCoord(4, 2));
  EXPECT_EQ(h->CharObj()->CurrentStatus(), eStatus::FurnitureAction);
}

}  // namespace
}  // namespace spot_link_test
