// The characters bound to the field's subsystems by the client's wiring: an NPC script's walk
// moves the real character and waits for its arrival, a pet follows its owner's real move
// events, and a refused walk or a missed tap shows the field's real miss marker.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../character_field_fixture.h"
#include "../field_sample_sprites.h"
#include "build_paths.h"
#include "characters/movement/qm_character_movement.h"
#include "characters/movement/qm_skel_anim_wander_info.h"
#include "field_ai/qm_npc_neighbours.h"
#include "field_ai/qm_pet_neighbours.h"
#include "field/camera/qm_input_manager.h"
#include "field/objects/qm_field_object.h"  // the marker header reads its target
#include "field/objects/qm_indicator_char_move.h"
#include "field/sample/qm_sample_home_field.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/util/qm_template_assets.h"
#include "runtime/engine/templates/asset_refs.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/sprites/collection_asset.h"

namespace character_links_test {
namespace {

using eStatus = QmFieldDepthTrigger::eStatus;

// Hosts the script's routine (it stands for the NPC's AI).
class ScriptHost : public rt::Component {};

// (4, 4) is blocked.
const std::vector<std::string> kField = {
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "....#...",  //
    "........",  //
};

// Builds a small tile field, wires the character links and drives them through the seams the
// client uses, so characters really walk rather than being faked. A script's walk runs as a
// routine on host_, while pet moves and refused walks go through a character's Movement or the pet
// seam. Frames are then stepped by hand and the tests compare tiles, heard events and marker
// positions. Markers() must run before a test reads the move markers, because it creates the
// object that TearDown later destroys.
class CharacterLinksTest : public character_field::CharacterFieldTest {
 protected:
  void SetUp() override {
    CharacterFieldTest::SetUp();
    Field(kField);
    QmWireCharacterLinks();
    host_ = rt::GameObject::Create("script");
    runner_ = host_->AddComponent<ScriptHost>();
  }
  void TearDown() override {
    // markerRoot_ stays null in tests that never call Markers(), hence the null check. Both
    // objects go before the base fixture tears down the field.
    for (rt::GameObject* go : {markerRoot_, host_})
      if (go) rt::Object::DestroyImmediate(go);
    // The resolver set in Markers() captures this fixture, so it must not stay in place once the
    // fixture is gone.
    QmTemplateAssets::Install();
    CharacterFieldTest::TearDown();
  }
  // The move markers of the data template over the sample home's pictures.
  QmIndicatorCharMoveMgr* Markers() {
    markerSprites_ = field_sample_test::SampleHomeSprites();
    if (!markerSprites_) return nullptr;
    // Has to be set before the template is compiled and instantiated below. Any sprite collection
    // request gets the same sample collection, whatever its name, and other kinds of asset resolve
    // to null.
    rt::SetTemplateAssetResolver([this](const rt::AssetRequest& r) -> std::shared_ptr<rt::Object> {
      return r.kind == "SpriteCollection" ? markerSprites_ : nullptr;
    });
    std::ifstream in(std::string(QM_SOURCE_DIR) + "/data/field/etc/Indicator_Chr_move.template");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto data = rt::TemplateData::Compile("Indicator_Chr_move.template", text.str(), nullptr, &error);
    EXPECT_NE(data, nullptr) << error;
    if (!data) return nullptr;
    markerRoot_ = data->Instantiate();
    QmIndicatorCharMoveMgr* markers = QmIndicatorCharMoveMgr::Get();
    // Starts both markers hidden, so a later IsShown() can be credited to the action under test.
    if (markers) markers->Hide();
    return markers;
  }

  rt::GameObject* host_ = nullptr;
  rt::Component* runner_ = nullptr;
  rt::GameObject* markerRoot_ = nullptr;
  std::shared_ptr<rt::sprites::SpriteCollectionData> markerSprites_;
};

TEST_F(CharacterLinksTest, AnNPCScriptsWalkMovesTheCharacterAlongItsRouteAndEndsOnArrival) {
  QmObjectHandler* npc = Character({0, 0});
  QmObjectChar* body = npc->CharObj();
  rt::RoutineHandle walk = runner_->StartRoutine(NPCCharactersSeam()->MoveNPC(npc, {6, 5}));
  // A few frames in, the routine must still be waiting and the body walking; a walk that jumped to
  // its goal would fail here.
  Frames(3);
  EXPECT_TRUE(walk.IsRunning());
  EXPECT_EQ(body->CurrentStatus(), eStatus::Move);
  EXPECT_EQ(body->GetSkelAnimControl()->CurrentAniStateName(), "walk01");
  const int frames = FramesUntil([&] { return walk.IsDone(); });
  // From (0, 0) to (6, 5) takes many frames, so a count of 10 or less would mean the routine ended
  // without waiting for arrival.
  EXPECT_GT(frames, 10) << "the script waited for the walk";
  EXPECT_TRUE(walk.IsDone());
  EXPECT_EQ(body->MyCoord(), TileCoord(6, 5));

  // A stopped walk ends the script's wait with the body where it stopped.
  walk = runner_->StartRoutine(NPCCharactersSeam()->MoveNPC(npc, {0, 0}));
  // Long enough to leave (0, 0)'s far corner start but not to arrive, so the stop below interrupts
  // a walk in progress.
  Frames(8);
  ASSERT_TRUE(walk.IsRunning());
  NPCCharactersSeam()->StopMoveNPC(*npc);
  // The limit of 5 frames makes the wait end because of the stop: walking on to (0, 0) would take
  // longer.
  FramesUntil([&] { return walk.IsDone(); }, 5);
  EXPECT_TRUE(walk.IsDone());
  const TileCoord stopped = body->MyCoord();
  EXPECT_NE(stopped, TileCoord(0, 0));
  // Thirty more frames would reveal a body that kept walking after its routine had finished.
  Frames(30);
  EXPECT_EQ(body->MyCoord(), stopped);

  // A blocked tile is not stood on: the script's wait ends with the body where it was.
  walk = runner_->StartRoutine(NPCCharactersSeam()->MoveNPC(npc, {4, 4}));
  FramesUntil([&] { return walk.IsDone(); }, 10);
  EXPECT_TRUE(walk.IsDone());
  EXPECT_EQ(body->MyCoord(), stopped);
}

TEST_F(CharacterLinksTest, AnNPCWandersFromWhereItStandsUntilStopped) {
  QmObjectHandler* npc = Character({3, 2});
  NPCCharactersSeam()->StopWandering(*npc);  // nothing to stop yet
  // Stopping a character that never wandered must not add the wander component as a side effect.
  EXPECT_EQ(npc->CharObj()->GetGameObject()->GetComponent<QmSkelAnimWanderInfo>(), nullptr);
  NPCCharactersSeam()->StartWandering(*npc);
  auto* wander = npc->CharObj()->GetGameObject()->GetComponent<QmSkelAnimWanderInfo>();
  ASSERT_NE(wander, nullptr);
  EXPECT_TRUE(wander->IsWanderMode());
  NPCCharactersSeam()->StopWandering(*npc);
  EXPECT_FALSE(wander->IsWanderMode());
}

TEST_F(CharacterLinksTest, APetHearsItsOwnersRealMovesWhileSubscribedAndWalksToItsTile) {
  QmObjectHandler* owner = Character({0, 0});
  QmObjectHandler* pet = Character({0, 3});
  std::vector<std::string> heard;
  // The callbacks hold heard by reference, so it is declared before the subscription and outlives
  // it. Dropping the returned pointer is what ends the subscription.
  std::shared_ptr<void> subscription = PetCharactersSeam()->SubscribeMoves(
      *owner, {[&] { heard.push_back("start"); }, [&] { heard.push_back("complete"); },
               [&](TileCoord t) { heard.push_back("directly " + std::to_string(t.x)); }});
  ASSERT_NE(subscription, nullptr);
  owner->Movement().Move({3, 0}, nullptr, 0);
  // Waits for two events of any kind; the exact comparison that follows also rules out a
  // "directly" event in place of a start or complete.
  FramesUntil([&] { return heard.size() == 2; });
  EXPECT_EQ(heard, (std::vector<std::string>{"start", "complete"}));

  subscription.reset();
  owner->Movement().Move({0, 0}, nullptr, 0);
  // Waits on the owner's tile instead of on heard, since no event is expected to announce this
  // arrival.
  FramesUntil([&] { return owner->CharObj()->MyCoord() == TileCoord(0, 0); });
  EXPECT_EQ(heard.size(), 2u) << "no events after the subscription went";

  PetCharactersSeam()->Move(*pet, {2, 3});
  FramesUntil([&] { return pet->CharObj()->MyCoord() == TileCoord(2, 3); });
  EXPECT_EQ(pet->CharObj()->MyCoord(), TileCoord(2, 3));
}

TEST_F(CharacterLinksTest, ARefusedWalkAndAMissedTapShowTheFieldsMissMarker) {
  QmIndicatorCharMoveMgr* markers = Markers();
  ASSERT_NE(markers, nullptr);
  QmIndicatorCharMove* fail = markers->m_MoveFail.Get();
  QmIndicatorCharMove* success = markers->m_MoveSuccess.Get();
  ASSERT_TRUE(fail && success);
  QmObjectHandler* mine = Character({0, 0}, QmObjectHandler::eDisplay::MyChar, true);

  // The refusal comes back from Move itself, so the marker is checked without stepping a frame. It
  // must stand on the requested tile (4, 4), not on the character's own tile (0, 0).
  EXPECT_EQ(mine->Movement().Move({4, 4}, nullptr, 0), QmCharacterMovement::MoveFailed);
  ASSERT_TRUE(fail->IsShown());
  const rt::Vector3 blocked = mgr_->GetWorldPosByTileCoord({4, 4}, eQmFieldZValue::Object);
  EXPECT_NEAR(fail->GetTransform()->Position().x, blocked.x, 1e-4);
  EXPECT_NEAR(fail->GetTransform()->Position().y, blocked.y, 1e-4);
  EXPECT_FALSE(success->IsShown());

  // Clears the marker left by the refused walk; otherwise the missed tap's check would pass
  // without it.
  markers->Hide();
  ASSERT_FALSE(fail->IsShown());
  // A tap passes a world point, and the marker must appear at exactly (1.5, -2.0), not moved to a
  // tile's centre.
  FieldTapAnswersSeam()->ShowMoveFail({1.5f, -2.0f, 0});
  ASSERT_TRUE(fail->IsShown());
  EXPECT_NEAR(fail->GetTransform()->Position().x, 1.5f, 1e-4);
  EXPECT_NEAR(fail->GetTransform()->Position().y, -2.0f, 1e-4);
}

}  // namespace
}  // namespace character_links_test
