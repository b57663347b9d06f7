// Scripted scenes: which character an action drives, actions running side by side at their
// times, the scene lasting until its latest action, and a stop that returns NPCs and pets.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "field/objects/qm_character_player.h"
#include "runtime/engine/game_object.h"

namespace {

using Kind = eQmSceneDisplay;
using Action = QmCharacterPlayer::CharAction;
using Type = QmCharacterPlayer::eCharActionType;

struct Actor : IQmSceneActor {
  std::string id;
  std::vector<std::string>* log = nullptr;
  int walkFrames = 0;
  rt::Transform* ActorTransform() override { return nullptr; }
  void ShowDialog(const std::string& text, int32_t, float) override { log->push_back(id + " says " + text); }
  void SetDirection(bool front, bool left) override {
    log->push_back(id + " faces " + (front ? "front" : "back") + (left ? " left" : " right"));
  }
  void PlayAnimation(const std::string& animation) override { log->push_back(id + " plays " + animation); }
  void PutOnTile(TileCoord tile) override { log->push_back(id + " stands at " + tile.ToString()); }
  void WalkTo(TileCoord tile) override {
    log->push_back(id + " walks to " + tile.ToString());
    // Run lowers this before each step, so a walk begun in one step reads 2, 1, then 0 in the next
    // three, and IsWalking turns false in the third.
    walkFrames = 3;
  }
  bool IsWalking() const override { return walkFrames > 0; }
};

// Records spawns, despawns and camera calls in the log its actors share. The actors list keeps a
// despawned actor alive, so Run can go on looping over it.
struct Cast : IQmSceneCast {
  std::vector<std::string> log;
  std::vector<std::shared_ptr<Actor>> actors;
  bool markersOn = true;
  std::shared_ptr<IQmSceneActor> Spawn(Kind kind, int32_t npc, int32_t pet, int32_t level, rt::Transform*) override {
    auto a = std::make_shared<Actor>();
    // A kind that is neither MyChar nor Npc is named as a pet with its level: pet 4 at level 1
    // becomes "pet4/1".
    a->id = kind == Kind::MyChar ? "me" : kind == Kind::Npc ? "npc" + std::to_string(npc)
                                                            : "pet" + std::to_string(pet) + "/" + std::to_string(level);
    a->log = &log;
    actors.push_back(a);
    log.push_back("spawn " + a->id);
    return a;
  }
  void Despawn(Kind, const std::shared_ptr<IQmSceneActor>& actor) override {
    // The downcast holds because Spawn hands out nothing but Actor objects.
    log.push_back("despawn " + static_cast<Actor&>(*actor).id);
  }
  void FollowCamera(rt::Transform*, rt::Vector2 offset, float zoom) override {
    // The casts drop fractions and the vertical offset is not logged, so tests should use whole
    // numbers.
    log.push_back("camera follows " + std::to_string(static_cast<int>(offset.x)) + " zoom " +
                  std::to_string(static_cast<int>(zoom)));
  }
  void StopFollowCamera() override { log.push_back("camera free"); }
  void SetMoveIndicatorActive(bool active) override { markersOn = active; }
};

Action At(float time, Kind kind, Type type, int32_t npc = 0) {
  Action a;
  a.time = time;
  a.DisplayType = kind;
  a.ActionType = type;
  a.DisplayNpcID = npc;
  return a;
}

class CharacterPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cast_ = std::make_shared<Cast>();
    SceneCastSeam().Install(cast_);
    auto* go = rt::GameObject::Create("Scene");
    made_.push_back(go);
    player_ = go->AddComponent<QmCharacterPlayer>();
  }
  void TearDown() override {
    // The scene objects go first, while the cast is still installed.
    for (rt::GameObject* go : made_) rt::Object::DestroyImmediate(go);
    SceneCastSeam().Reset();
  }
  // Whole lines must match, so counting "spawn npc7" does not pick up "despawn npc7".
  int Count(const std::string& line) const { return static_cast<int>(std::count(cast_->log.begin(), cast_->log.end(), line)); }
  // Frames of 0.1 s, the walks counting down one a frame.
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
    // one: 2.6 s gives 26 frames.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
      for (auto& a : cast_->actors) a->walkFrames = std::max(0, a->walkFrames - 1);
      harness_.Step(1, 0.1);
    }
  }

  testing_support::EngineHarness harness_;
  std::shared_ptr<Cast> cast_;
  std::vector<rt::GameObject*> made_;
  QmCharacterPlayer* player_ = nullptr;
};

TEST(CharActionTest, HandlerIdsNameOneCharacterPerKindAndId) {
  struct Case {
    Kind kind;
    int32_t npc, pet, level;
    const char* id;
  };
  // The NPC number is padded to three digits but never cut, the player's id ignores the NPC
  // number, and kinds without a handler give "NONE".
  for (const Case& c : {Case{Kind::MyChar, 3, 0, 1, "MyChar"}, Case{Kind::Npc, 7, 0, 1, "NPC_007"},
                        Case{Kind::Npc, 1234, 0, 1, "NPC_1234"}, Case{Kind::Pet, 0, 5, 2, "PET_5_2"},
                        Case{static_cast<Kind>(1), 0, 0, 1, "NONE"}, Case{Kind::CloneMyChar, 0, 0, 1, "NONE"}}) {
    Action a;
    a.DisplayType = c.kind;
    a.DisplayNpcID = c.npc;
    a.DisplayPetID = c.pet;
    a.DisplayPetEvolutionLv = c.level;
    EXPECT_EQ(a.GetHandlerID(), c.id);
    // Only the NPC rows can show the caching: a rebuilt id would now read "NPC_099".
    a.DisplayNpcID = 99;
    EXPECT_EQ(a.GetHandlerID(), c.id) << "cached";
  }
}

TEST_F(CharacterPlayerTest, ActionsRunAtTheirTimesAndTheSceneLastsUntilItsLatestAction) {
  Action greet = At(0, Kind::Npc, Type::Animation, 7);
  greet.dialogText = "hello";
  greet.isDirLeft = false;
  greet.anim = "wave01";
  Action follow = At(5, Kind::Npc, Type::Walk, 7);
  follow.followCamera = true;
  follow.cameraOffset = {2, 0};
  follow.cameraZoomFactor = 3;
  Action friendOnly = At(0.5f, static_cast<Kind>(1), Type::Generate);
  Action me = At(2, Kind::MyChar, Type::Generate);
  // The last entry starts at 2 s; the scene still waits for the one at 5 s.
  player_->ActionList = {greet, follow, friendOnly, me};
  // The end falls at 5 s + 1 s = 6 s, between the checks at 5.3 s and 6.2 s.
  player_->endWaitTime = 1;
  player_->Play();
  EXPECT_FALSE(cast_->markersOn);
  EXPECT_EQ(cast_->log, (std::vector<std::string>{"camera free"})) << "a play first ends what runs";
  // Drops the "camera free" line written by Play, so the later count of one belongs to the scene's
  // end.
  cast_->log.clear();
  Run(0.2);
  EXPECT_EQ(cast_->log, (std::vector<std::string>{"spawn npc7", "npc7 says hello", "npc7 faces front right",
                                                  "npc7 plays wave01"}));
  Run(2.5);
  EXPECT_EQ(Count("me stands at x=0,y=0"), 1);
  Run(2.6);  // 5.3 s
  EXPECT_EQ(Count("spawn npc7"), 1) << "one NPC for both of its actions";
  EXPECT_EQ(Count("camera follows 2 zoom 3"), 1);
  EXPECT_EQ(Count("npc7 plays walk01"), 1);
  EXPECT_EQ(Count("npc7 walks to x=0,y=0"), 1);
  EXPECT_TRUE(player_->IsPlaying());
  Run(0.9);  // 6.2 s: latest start 5 s + 1 s
  EXPECT_FALSE(player_->IsPlaying());
  EXPECT_EQ(Count("despawn npc7"), 1);
  EXPECT_EQ(Count("despawn me"), 0) << "the player's own character stays";
  EXPECT_EQ(Count("camera free"), 1);
  EXPECT_TRUE(cast_->markersOn);
  EXPECT_TRUE(player_->ObjectHandlerDic().empty());
}

TEST_F(CharacterPlayerTest, AStopEndsPendingActionsAndReturnsPetsAndNpcs) {
  Action pet = At(0, Kind::Pet, Type::Generate);
  pet.DisplayPetID = 4;
  player_->ActionList = {pet, At(0, Kind::MyChar, Type::Generate), At(3, Kind::Npc, Type::Generate, 2)};
  player_->Play();
  Run(1);
  player_->Stop();
  // This brings the total to 4 s, past the NPC's start at 3 s, so a surviving action would have
  // shown itself.
  Run(3);
  EXPECT_EQ(Count("spawn npc2"), 0) << "a pending action never runs";
  EXPECT_EQ(Count("despawn pet4/1"), 1);
  EXPECT_EQ(Count("despawn me"), 0);
  EXPECT_FALSE(player_->IsPlaying());
  // Playing again starts from a clean cast.
  player_->Play();
  Run(0.2);
  // The log was not cleared, so the two are one spawn from each play.
  EXPECT_EQ(Count("spawn pet4/1"), 2);
}

}  // namespace
