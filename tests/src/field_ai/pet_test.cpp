// Pets: spawned two to four tiles from their owner and kept by owner (a replaced pet leaves the
// field), following a walking owner once a second, stopping when stuck, sulking when idle and
// angry, placed beside an owner put down directly, and other players' routes replayed only
// when they fit this grid.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "context/field/qm_field_ai.h"
#include "context/field/qm_field_balloons.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_manager.h"
#include "field_ai/qm_pet_neighbours.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/items/animation_tables.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "npc_fixture.h"
#include "runtime/engine/transform.h"
#include "requests/qm_request_pet.h"
#include "requests/qm_request_pet_feeding.h"
#include "social/qm_space_characters.h"
#include "flow/qm_flow_play_start.h"

namespace npc_test {
namespace {

// Move events raised by the test; pet walks really walk and are logged.
struct PetMoves : IQmPetCharacters {
  std::shared_ptr<void> SubscribeMoves(QmObjectHandler& handler, QmCharacterMoveListener listener) override {
    auto token = std::make_shared<QmCharacterMoveListener>(std::move(listener));
    listeners[&handler] = token;
    return token;
  }
  void Move(QmObjectHandler& pet, TileCoord tile) override {
    targets.push_back(tile);
    pet.StartCoroutine(QmWalkNPCBody(&pet, tile));
  }
  void ShowPetBuffEffect(QmObjectHandler&, int32_t) override {}
  void OnMyPetClick(QmPetAICtrl& pet) override { pet.TouchAnimation(); }
  QmCharacterMoveListener* Of(QmObjectHandler* h) {
    auto it = listeners.find(h);
    return it == listeners.end() ? nullptr : it->second.lock().get();
  }
  std::map<QmObjectHandler*, std::weak_ptr<QmCharacterMoveListener>> listeners;
  std::vector<TileCoord> targets;
};

int Chebyshev(TileCoord a, TileCoord b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

class FieldPetTest : public NpcTest {
 protected:
  void SetUp() override {
    NpcTest::SetUp();
    PetCharactersSeam().Install(std::shared_ptr<IQmPetCharacters>(moves));
    pets = QmPetManager::Get();
    owner = Owner({1, 1});
  }
  // A character standing on the tile (an NPC look: its body comes from the test's bodies).
  QmObjectHandler* Owner(TileCoord at) {
    rt::GameObject* go = rt::GameObject::Create("owner");
    go->SetActive(false);
    auto* h = go->AddComponent<QmObjectHandler>();
    h->DisplayType = QmObjectHandler::eDisplay::Npc;
    h->DisplayNpcID = 3;
    go->SetActive(true);
    h->SpawnObject();
    if (h->CharObj()) h->CharObj()->SetPositionByTileCoord(at, false);
    return h;
  }
  QmObjectChar* PetBody(QmPetAICtrl* ctrl) { return ctrl && ctrl->PetHandler ? ctrl->PetHandler->CharObj() : nullptr; }
  QmPetAICtrl* SpawnNear(const std::string& id, bool mine, bool angry = false) {
    return pets->Spawn(id, 5, 1, owner, owner->CharObj()->MyCoord(), mine, angry, false);
  }
  // The owner walks to the tile with its move events.
  void OwnerWalks(TileCoord to) {
    moves->Of(owner)->onMoveStart();
    owner->StartCoroutine(QmWalkNPCBody(owner, to));
  }

  std::shared_ptr<PetMoves> moves = std::make_shared<PetMoves>();
  QmPetManager* pets = nullptr;
  QmObjectHandler* owner = nullptr;
};

TEST_F(FieldPetTest, APetStandsTwoToFourTilesFromItsOwnerAndOneOwnerKeepsOnePet) {
  ASSERT_NE(pets, nullptr);
  rt::Ref<QmPetAICtrl> first = SpawnNear("me", true);
  ASSERT_TRUE(first);
  const int ring = Chebyshev(PetBody(first.Get())->MyCoord(), {1, 1});
  EXPECT_GE(ring, 2);
  EXPECT_LE(ring, 4);
  EXPECT_EQ(first->PetHandler->GetGameObject()->Name(), "Pet_5");
  EXPECT_EQ(first->PetHandler->DisplayType, QmObjectHandler::eDisplay::Pet);
  EXPECT_EQ(QmPetManager::MyPetAICtrl(), first.Get());
  EXPECT_EQ(pets->GetPetAICtrl("me"), first.Get());
  ASSERT_TRUE(first->TalkBtnPos) << "the balloon anchor comes with the template";

  // Spawned again for the same owner: the first pet leaves the field instead of staying unlisted.
  const int before = bodies->returned;
  rt::Ref<QmPetAICtrl> second = SpawnNear("me", true);
  Seconds(0.1);
  EXPECT_FALSE(first);
  EXPECT_EQ(bodies->returned, before + 1);
  EXPECT_EQ(pets->StarPetDic.Count(), 1);
  EXPECT_EQ(QmPetManager::MyPetAICtrl(), second.Get());

  // The own pet despawned: its controller is not left behind as the own pet.
  pets->Despawn("me", true);
  EXPECT_EQ(QmPetManager::MyPetAICtrl(), nullptr);
  EXPECT_EQ(pets->StarPetDic.Count(), 0);

  // Only the tiles right beside the owner are free: no pet at all.
  for (auto& tile : mgr_->TileInfos) tile.Status = 0;
  for (TileCoord t : {TileCoord(0, 1), TileCoord(2, 1), TileCoord(1, 1)})
    mgr_->GetTileInfo(t)->Status = Bits(eQmTileStatus::Walkable);
  mgr_->SettingPathFinder_Walkables(false);
  EXPECT_EQ(SpawnNear("me", true), nullptr);
  EXPECT_EQ(pets->StarPetDic.Count(), 0);
}

TEST_F(FieldPetTest, APetFollowsItsWalkingOwnerOnceASecondAndStopsCheckingWhenTheOwnerStops) {
  QmPetAICtrl* pet = SpawnNear("me", true);
  ASSERT_NE(pet, nullptr);
  PetBody(pet)->SetPositionByTileCoord({0, 0}, false);
  owner->CharObj()->SetPositionByTileCoord({6, 6}, false);
  OwnerWalks({9, 9});
  Seconds(0.06);
  EXPECT_TRUE(moves->targets.empty()) << "the first check comes 0.1 s after the start";
  Seconds(0.1);
  ASSERT_EQ(moves->targets.size(), 1u);
  EXPECT_GE(Chebyshev(moves->targets[0], owner->CharObj()->MyCoord()), 3);
  EXPECT_TRUE(pet->OnPetMoving);
  Seconds(2.0);
  EXPECT_LE(moves->targets.size(), 3u) << "one check a second";

  // A new move start while the routine waits: the old one stops, the new one checks 0.1 s on.
  const size_t count = moves->targets.size();
  moves->Of(owner)->onMoveStart();
  Seconds(0.5);
  EXPECT_LE(moves->targets.size(), count + 1) << "never two follow routines";

  ASSERT_TRUE(Until([&] { return owner->CharObj()->MyCoord() == TileCoord(9, 9); }, 10));
  moves->Of(owner)->onMoveComplete();
  Seconds(1.2);
  EXPECT_FALSE(pet->HasFollowRoutine()) << "it ends at its next check";
  const size_t after = moves->targets.size();
  Seconds(3);
  EXPECT_EQ(moves->targets.size(), after) << "no new walk while the owner stands";
}

// A walk that ends between two checks, the first having found the pet close enough: the check
// that finds the owner stopped still sends the pet after it, and is the last.
TEST_F(FieldPetTest, TheCheckThatFindsTheOwnerStoppedStillSendsAPetLeftBehind) {
  QmPetAICtrl* pet = SpawnNear("me", true);
  ASSERT_NE(pet, nullptr);
  PetBody(pet)->SetPositionByTileCoord({0, 0}, false);
  owner->CharObj()->SetPositionByTileCoord({1, 1}, false);
  moves->Of(owner)->onMoveStart();
  Seconds(0.2);
  EXPECT_TRUE(moves->targets.empty()) << "beside its owner at the first check";
  owner->CharObj()->SetPositionByTileCoord({9, 9}, false);
  moves->Of(owner)->onMoveComplete();
  Seconds(1.0);
  ASSERT_EQ(moves->targets.size(), 1u) << "the next check sends it";
  EXPECT_GE(Chebyshev(moves->targets[0], {9, 9}), 3);
  EXPECT_FALSE(pet->HasFollowRoutine());
  Seconds(3);
  EXPECT_EQ(moves->targets.size(), 1u) << "no check after it";
}

TEST_F(FieldPetTest, AStuckPetStopsAndAnAngryIdlePetSulksEveryEightSeconds) {
  QmPetAICtrl* pet = SpawnNear("me", true, true);
  ASSERT_NE(pet, nullptr);
  // Marked walking, but it never moves: two samples more than a second apart find it stuck.
  pet->OnPetMoving = true;
  pet->PlayPetAnimation(QmPetAICtrl::kWalk, true);
  Seconds(2.5);
  EXPECT_FALSE(pet->OnPetMoving);
  EXPECT_TRUE(pet->IsPlayAnimation(QmPetAICtrl::kStand));
  EXPECT_FALSE(pet->IsPlayAnimation(QmPetAICtrl::kAngry)) << "not yet eight seconds";
  Seconds(6);
  EXPECT_TRUE(pet->IsPlayAnimation(QmPetAICtrl::kAngry));

  // Only a standing pet sulks: one told to walk keeps walking past the next eight seconds.
  pet->PlayPetAnimation(QmPetAICtrl::kWalk, true);
  Seconds(8.5);
  EXPECT_TRUE(pet->IsPlayAnimation(QmPetAICtrl::kWalk));
}

TEST_F(FieldPetTest, AnOwnerPutDownDirectlyTakesItsPetAlong) {
  QmPetAICtrl* pet = SpawnNear("me", true);
  ASSERT_NE(pet, nullptr);
  owner->CharObj()->SetPositionByTileCoord({8, 8}, false);
  moves->Of(owner)->onMoveDirectly({8, 8});
  const int ring = Chebyshev(PetBody(pet)->MyCoord(), {8, 8});
  EXPECT_GE(ring, 1);
  EXPECT_LE(ring, 4);
  EXPECT_FALSE(pet->OnPetMoving);
}

TEST_F(FieldPetTest, AnotherPlayersRouteIsReplayedOnlyWhenItFitsThisGrid) {
  QmPetAICtrl* pet = SpawnNear("other", false);
  ASSERT_NE(pet, nullptr);
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, QmSegmentList>> route;
    bool kept;
  };
  const Case cases[] = {
      {"a straight walkable line", {{11, std::vector<int32_t>{11, 12, 13}}, {14, std::nullopt}}, true},
      {"a node past the grid", {{11, std::vector<int32_t>{11, 12}}, {5000, std::nullopt}}, false},
      {"a negative node", {{-3, std::vector<int32_t>{-3}}, {14, std::nullopt}}, false},
      {"a crossed tile past the grid", {{11, std::vector<int32_t>{11, 100}}, {14, std::nullopt}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmSegmentMap route;
    for (const auto& [node, crossed] : c.route) route.Add(node, crossed);
    pet->SetSquarePaths(route, 1.5f, 2.5f);
    EXPECT_EQ(pet->SquarePaths.Count() > 0, c.kept);
    EXPECT_FLOAT_EQ(pet->OwnerTargetPosition.x, 1.5f);
  }
  // The own pet's plaza route: to a tile near the target, none when nothing there is walkable.
  QmPetAICtrl* mine = SpawnNear("me", true);
  ASSERT_NE(mine, nullptr);
  std::optional<QmSegmentMap> own = mine->MoveOnSquare({8, 8});
  ASSERT_TRUE(own.has_value());
  EXPECT_GT(own->Count(), 0);
  for (auto& tile : mgr_->TileInfos) tile.Status = 0;
  mgr_->SettingPathFinder_Walkables(false);
  EXPECT_FALSE(mine->MoveOnSquare({8, 8}).has_value());
}

TEST_F(FieldPetTest, APooledPetKeepsItsOtherFieldsWhenItIsInitialisedAgain) {
  QmPetAICtrl* pet = SpawnNear("me", true);
  ASSERT_NE(pet, nullptr);
  pet->lastTime = 42;
  pet->OwnerTargetPosition = {3, 4};
  pet->Init(owner, pet->PetHandler.Get(), true, false);
  EXPECT_FLOAT_EQ(pet->lastTime, 42);
  EXPECT_FLOAT_EQ(pet->OwnerTargetPosition.y, 4);
}

TEST_F(FieldPetTest, TheWiringGivesTheStartOfPlayItsPetsAndTheContextsTheOwnPet) {
  QmWireFieldAI();
  PetCharactersSeam().Install(std::shared_ptr<IQmPetCharacters>(moves));
  EXPECT_TRUE(PlayStartFieldSeam().Get().InitMyPets().has_value());
  EXPECT_FALSE(FieldAISeam().Get().HasMyPetAICtrl());
  QmPetAICtrl* pet = SpawnNear(QmMyPlayerId(), true);
  ASSERT_NE(pet, nullptr);
  EXPECT_TRUE(FieldAISeam().Get().HasMyPetAICtrl());
  FieldAISeam().Get().SetMyPetAngry(true);
  EXPECT_TRUE(pet->IsPetAngry());
  // The request layer's follower is the same pet.
  EXPECT_TRUE(PetFollowerSeam().Get().Exists());
  PetFollowerSeam().Get().PlayAnimation(static_cast<int32_t>(Quenmar::GameData::Ref_AnimationLists::Pet_happy01));
  EXPECT_TRUE(pet->IsPlayAnimation(QmPetAICtrl::kHappy));
  PetFieldSeam().Get().DespawnMyPet();
  EXPECT_FALSE(PetFollowerSeam().Get().Exists());
  pet = SpawnNear(QmMyPlayerId(), true);
  ASSERT_NE(pet, nullptr);
  pets->DespawnAll(false);
  EXPECT_EQ(pets->StarPetDic.Count(), 0) << "at once, whatever was asked";
  EXPECT_FALSE(FieldAISeam().Get().HasMyPetAICtrl());
}

TEST_F(FieldPetTest, ThePetsExploreBalloonFollowsItAndGoesWithEveryPet) {
  QmWireFieldAI();
  PetCharactersSeam().Install(std::shared_ptr<IQmPetCharacters>(moves));
  rt::GameObject* uiRoot = rt::GameObject::Create("UI Root");
  auto balloons = UiTemplate("UI_FieldBalloon");
  ASSERT_TRUE(balloons) << rt::TemplateData::LastError();
  rt::GameObject* panelObject = balloons->Instantiate(uiRoot);
  ASSERT_NE(panelObject, nullptr);
  QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
  ASSERT_NE(panel, nullptr);
  QmPetAICtrl* pet = SpawnNear(QmMyPlayerId(), true);
  ASSERT_NE(pet, nullptr);
  PetBalloonsSeam().Get().AddExploreBalloon(*pet, 77);
  auto record = panel->GetBalloonInfo(QmBalloonKind::PETBUFFGETITEM, 77);
  ASSERT_TRUE(record) << "keyed by the pet's unique id";
  EXPECT_EQ(pet->UIBalloonInfo(), record);
  pet->TalkBtnPos->SetPosition({2.5f, 1.5f, 0});
  Seconds(0.1);
  EXPECT_FLOAT_EQ(record->SrcWorldPos.x, 2.5f) << "the pet writes its talk point every frame";
  pets->DespawnAll(true);
  EXPECT_FALSE(panel->GetBalloonInfo(QmBalloonKind::PETBUFFGETITEM, 77));
  // The contexts take the kind down through their own seam (an angry pet stops exploring).
  pet = SpawnNear(QmMyPlayerId(), true);
  ASSERT_NE(pet, nullptr);
  PetBalloonsSeam().Get().AddExploreBalloon(*pet, 78);
  ASSERT_TRUE(panel->GetBalloonInfo(QmBalloonKind::PETBUFFGETITEM, 78));
  FieldBalloonsSeam().Get().RemoveBalloon(QmBalloonKind::PETBUFFGETITEM);
  EXPECT_FALSE(panel->GetBalloonInfo(QmBalloonKind::PETBUFFGETITEM, 78));
  EXPECT_FALSE(pet->IsHaveBalloon());
}

// The shared spaces' pets through their join: a player's pet comes beside the player's
// avatar, changes with the player's pet, follows a reported route and goes; a pet for an
// avatar that is not there does not come.
TEST_F(FieldPetTest, ASharedSpacesPetsComeChangeFollowAndGoThroughTheSpaceJoin) {
  QmObjectHandler* me = Owner({2, 2});
  QmObjectHandler::UnRegister(me);
  me->DisplayType = QmObjectHandler::eDisplay::MyChar;
  me->IsUniqueRoomChar = true;
  QmObjectHandler::Register(me);
  ASSERT_EQ(QmObjectHandler::UniqueRoomCharHandler(), me);
  QmSpacePets spacePets(std::make_shared<QmSpaceCharacters>());

  spacePets.Spawn("mira", 5, 1, QmSpaceCharacters::kOwnAvatar, {2, 2});
  ASSERT_TRUE(spacePets.Has("mira"));
  QmPetAICtrl* pet = pets->GetPetAICtrl("mira");
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->PetHandler->DisplayPetID, 5);
  EXPECT_NE(QmPetManager::MyPetAICtrl(), pet) << "another player's pet is not the own pet";

  spacePets.Update("mira", 6, 2);
  EXPECT_EQ(pet->PetHandler->DisplayPetID, 6);
  EXPECT_EQ(pet->PetHandler->DisplayPetEvolutionLv, 2);

  const TileCoord from = PetBody(pet)->MyCoord();
  const int32_t width = mgr_->RealEndCoord.x;
  const TileCoord to{from.x == 0 ? 3 : 0, from.y};
  QmPathSegments route;
  std::vector<int32_t> crossed;
  for (int32_t x = std::min(from.x, to.x); x <= std::max(from.x, to.x); ++x) crossed.push_back(x + from.y * width);
  if (to.x < from.x) std::reverse(crossed.begin(), crossed.end());
  route.try_emplace(from.x + from.y * width, crossed);
  route.try_emplace(to.x + to.y * width, std::nullopt);
  spacePets.FollowPaths("mira", route, {static_cast<float>(to.x), static_cast<float>(to.y)});
  EXPECT_EQ(pet->SquarePaths.Count(), 2) << "the route waits for the owner's walk";
  EXPECT_FLOAT_EQ(pet->OwnerTargetPosition.x, static_cast<float>(to.x));

  spacePets.Spawn("juno", 5, 1, 999, {2, 2});
  EXPECT_FALSE(spacePets.Has("juno"));
  spacePets.Despawn("mira", true);
  EXPECT_FALSE(spacePets.Has("mira"));
}

}  // namespace
}  // namespace npc_test
