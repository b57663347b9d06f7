// The field's handler pool and the scripted scenes' cast: NPC and pet handlers handed out, parked
// under the pool when given back and handed out again; a scene's NPCs and pets from that pool,
// driven through their handlers, and back in it when the scene stops while the player's own
// character stays.

#include <gtest/gtest.h>

#include <memory>

#include "field_ai/qm_handler_pools.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_scene_cast.h"
#include "field/camera/camera_ctrl.h"
#include "field/grid/constants.h"
#include "npc_fixture.h"
#include "runtime/engine/application.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/transform.h"

namespace npc_test {
namespace {

// Puts one pool object behind both the NPC and the pet seam. Both kinds of handler are therefore
// parked under the same node, and Parked can test them alike.
class HandlerPoolTest : public NpcTest {
 protected:
  void SetUp() override {
    // The base installs the bodies, walks and windows and fetches the NPC manager. The pools
    // follow before any test spawns a visitor, so a visitor's handler comes from them.
    NpcTest::SetUp();
    NPCHandlerPoolSeam().Install(std::shared_ptr<IQmNPCHandlerPool>(pools));
    PetHandlerPoolSeam().Install(std::shared_ptr<IQmPetHandlerPool>(pools));
  }
  // Parked means inactive and a child of the pool's node. An inactive handler left elsewhere in
  // the scene does not count, and neither does null.
  bool Parked(QmObjectHandler* handler) const {
    return handler && !handler->GetGameObject()->ActiveSelf() &&
           handler->GetTransform()->Parent() == pools->Pool()->GetTransform();
  }
  std::shared_ptr<QmFieldHandlerPools> pools = std::make_shared<QmFieldHandlerPools>();
};

TEST_F(HandlerPoolTest, AVisitorsHandlerGoesBackToThePoolAndComesOutAgainForTheNextVisit) {
  // NPC 4 with a single start step that has no move and rests 5 s, so the visitor does not wander
  // off during the test.
  auto group = Group(1, 4, Type_AITargetType::NPCVISIT, {Step(1, eQmNPCAItype::None, 0, 5, true)});
  QmNPCAICtrl* first = Visit(group);
  ASSERT_NE(first, nullptr);
  // Kept as a plain pointer so that the same object can be recognised after it was parked and
  // handed out again.
  QmObjectHandler* handler = first->objHandler.Get();
  ASSERT_NE(handler, nullptr);
  EXPECT_TRUE(handler->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(pools->Pool()->IsSpawned(handler->GetTransform()));
  ASSERT_NE(handler->CharObj(), nullptr);
  // Taken as a baseline, so the check below counts just the body that this despawn gives back.
  const int returned = bodies->returned;

  first->DeSpwanSelf(false);
  EXPECT_TRUE(Parked(handler)) << "given back, the handler waits under the pool";
  EXPECT_EQ(handler->CharObj(), nullptr);
  EXPECT_EQ(bodies->returned, returned + 1) << "its body went back first";
  EXPECT_EQ(pools->Pool()->DespawnedCount(), 1);

  // A visit of the same group again. The same address together with an empty parked list shows
  // reuse; a fresh copy would leave DespawnedCount at 1.
  QmNPCAICtrl* second = Visit(group);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->objHandler.Get(), handler) << "the parked handler, not a new copy";
  EXPECT_TRUE(handler->GetGameObject()->ActiveSelf());
  EXPECT_EQ(handler->DisplayNpcID, 4);
  EXPECT_NE(handler->CharObj(), nullptr) << "with a body again";
  EXPECT_EQ(pools->Pool()->DespawnedCount(), 0);
}

TEST_F(HandlerPoolTest, PetHandlersArePooledAndAHandlerFromElsewhereIsDestroyed) {
  QmObjectHandler* pet = pools->SpawnPetHandler();
  ASSERT_NE(pet, nullptr);
  EXPECT_NE(pet->GetComponent<QmPetAICtrl>(), nullptr) << "the pet handler's template";
  // Null is accepted here, and the handler still gets its start position, which is checked below.
  QmObjectHandler* npc = pools->SpawnNPCHandler(nullptr);
  ASSERT_NE(npc, nullptr);
  EXPECT_NE(npc->GetComponent<QmNPCAICtrl>(), nullptr);
  const rt::Vector3 at = npc->GetTransform()->Position();
  EXPECT_EQ(at, Constants::NPC_DEFAULT_POSITION) << "an NPC starts at the NPCs' default place";
  // Both kinds now wait in the same pool, which sets up the check that a spawn request picks by
  // template and does not take just any parked handler.
  pools->DespawnPet(pet);
  pools->DespawnNPC(npc);
  EXPECT_TRUE(Parked(pet));
  EXPECT_TRUE(Parked(npc));
  // Each template gets its own parked copy back.
  EXPECT_EQ(pools->SpawnNPCHandler(nullptr), npc);
  EXPECT_EQ(pools->SpawnPetHandler(), pet);

  // This handler was built by hand, so the pool has no record of it. The Ref turns false once its
  // object is destroyed, and the check waits one frame so that a deferred destroy counts as well.
  rt::GameObject* stray = rt::GameObject::Create("stray handler");
  rt::Ref<QmObjectHandler> strayHandler = stray->AddComponent<QmObjectHandler>();
  pools->DespawnNPC(strayHandler.Get());
  harness_.Step(1);
  EXPECT_FALSE(strayHandler) << "a handler the pool never gave out is destroyed, not parked";
  pools->DespawnPet(nullptr);  // nothing to give back
}

// Adds a scene node with a player, and a cast that draws both NPCs and pets from the pools of the
// base class.
class SceneCastTest : public HandlerPoolTest {
 protected:
  void SetUp() override {
    HandlerPoolTest::SetUp();
    SceneCastSeam().Install(std::make_shared<QmSceneCast>(pools, pools));
    sceneObject = rt::GameObject::Create("Scene");
    player = sceneObject->AddComponent<QmCharacterPlayer>();
  }
  // Fills in the id that belongs to the kind, NPC 7 or pet 5, and leaves the other at 0. The tile
  // is turned into a world position, of which the action keeps x and y.
  QmCharacterPlayer::CharAction Action(eQmSceneDisplay who, QmCharacterPlayer::eCharActionType type, float time,
                                       TileCoord tile) {
    QmCharacterPlayer::CharAction action;
    action.DisplayType = who;
    action.DisplayNpcID = who == eQmSceneDisplay::Npc ? 7 : 0;
    action.DisplayPetID = who == eQmSceneDisplay::Pet ? 5 : 0;
    action.ActionType = type;
    action.time = time;
    const rt::Vector3 world = mgr_->GetWorldPosByTileCoord(tile, eQmFieldZValue::Zero);
    action.worldPos = {world.x, world.y};
    return action;
  }
  // Goes from the actor through its transform to the handler. A null actor or an actor without a
  // transform gives null.
  static QmObjectHandler* HandlerOf(const std::shared_ptr<IQmSceneActor>& actor) {
    rt::Transform* t = actor ? actor->ActorTransform() : nullptr;
    return t ? t->GetGameObject()->GetComponent<QmObjectHandler>() : nullptr;
  }
  rt::GameObject* sceneObject = nullptr;
  QmCharacterPlayer* player = nullptr;
};

TEST_F(SceneCastTest, ASceneTakesItsNPCAndPetFromThePoolsWalksThemAndGivesThemBack) {
  ASSERT_TRUE(rt::Application::IsPlaying());
  using T = QmCharacterPlayer::eCharActionType;
  // The timeline: NPC and pet appear at 0 s, the walk starts at 0.2 s, and the animation at 3 s is
  // the last action. With an endWaitTime of 1 the scene is over at about 4 s.
  player->ActionList = {Action(eQmSceneDisplay::Npc, T::Generate, 0, {2, 2}),
                        Action(eQmSceneDisplay::Pet, T::Generate, 0, {3, 2}),
                        Action(eQmSceneDisplay::Npc, T::Walk, 0.2f, {6, 2}),
                        Action(eQmSceneDisplay::Npc, T::Animation, 3.0f, {6, 2})};
  player->ActionList[0].dialogText = "hello";
  player->ActionList[0].dialogDuration = 2;
  player->ActionList[2].followCamera = true;
  player->ActionList[2].cameraOffset = {1, 2};
  player->ActionList[2].cameraZoomFactor = 0.5f;
  player->endWaitTime = 1;
  rt::GameObject* cameraObject = rt::GameObject::Create("Camera Ctrl");
  auto* camera = cameraObject->AddComponent<CameraCtrl>();
  player->Play();
  // After the two characters appear at 0 s but before the walk at 0.2 s, so both must still stand
  // on their first tiles.
  Seconds(0.1);
  ASSERT_EQ(player->ObjectHandlerDic().size(), 2u) << "two actions of NPC 7 drive one character";
  // The dictionary key tells the characters apart: the NPC's id is padded to three digits, and the
  // pet's id is followed by its evolution level, 1 here.
  QmObjectHandler* npc = HandlerOf(player->ObjectHandlerDic().at("NPC_007"));
  QmObjectHandler* pet = HandlerOf(player->ObjectHandlerDic().at("PET_5_1"));
  ASSERT_NE(npc, nullptr);
  ASSERT_NE(pet, nullptr);
  EXPECT_TRUE(pools->Pool()->IsSpawned(npc->GetTransform()));
  EXPECT_TRUE(pools->Pool()->IsSpawned(pet->GetTransform()));
  EXPECT_EQ(npc->DisplayType, QmObjectHandler::eDisplay::Npc);
  EXPECT_EQ(npc->DisplayNpcID, 7);
  EXPECT_EQ(pet->DisplayPetID, 5);
  EXPECT_EQ(pet->DisplayPetEvolutionLv, 1);
  EXPECT_EQ(npc->GetTransform()->Parent(), sceneObject->GetTransform()) << "under the scene's node";
  ASSERT_NE(npc->CharObj(), nullptr);
  EXPECT_EQ(npc->CharObj()->MyCoord(), (TileCoord{2, 2}));
  EXPECT_EQ(pet->CharObj()->MyCoord(), (TileCoord{3, 2}));

  // The walk: the NPC goes to its tile through the NPC walk, the camera after it.
  ASSERT_TRUE(Until([&] { return npc->CharObj() && npc->CharObj()->MyCoord() == TileCoord{6, 2}; }, 3));
  // Reaching the tile alone could also come from simply placing the body there. The logged target
  // proves that the scene went through the NPC walk.
  ASSERT_FALSE(walks->targets.empty());
  EXPECT_EQ(walks->targets.back(), (TileCoord{6, 2}));
  EXPECT_EQ(camera->followTarget.Get(), npc->GetTransform());
  EXPECT_TRUE(camera->startFollowTarget);
  EXPECT_FLOAT_EQ(camera->mOffset.y, 2);
  EXPECT_FLOAT_EQ(camera->followTargetZoomfactorMax, 0.5f);

  // The scene ends one second after its last action: both go back, the camera lets go.
  Seconds(4.5);
  // At least 4.6 s have been stepped since Play, 0.1 before the walk and 4.5 here, which is past
  // the end at about 4 s. The handler pointers can still be read because the pool parks handlers
  // instead of destroying them.
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(player->ObjectHandlerDic().empty());
  EXPECT_TRUE(Parked(npc));
  EXPECT_TRUE(Parked(pet));
  EXPECT_EQ(camera->followTarget.Get(), nullptr);
}

TEST_F(SceneCastTest, ThePlayersOwnCharacterActsInASceneAndStaysAfterIt) {
  QmSceneCast cast(pools, pools);
  EXPECT_EQ(cast.Spawn(eQmSceneDisplay::MyChar, 0, 0, 0, nullptr), nullptr) << "no own character in the room";
  EXPECT_EQ(cast.Spawn(static_cast<eQmSceneDisplay>(1), 0, 0, 0, nullptr), nullptr) << "a kind without character";

  // The room's own character, given a body of an NPC look (the fixture's bodies): spawned while
  // it reads as an NPC, then its own kind again.
  rt::GameObject* go = rt::GameObject::Create("me");
  auto* me = go->AddComponent<QmObjectHandler>();
  // Taken out of the registry while its kind and the unique flag change, then registered again, so
  // that it is filed under the new values. The assert below confirms that the lookup finds it.
  QmObjectHandler::UnRegister(me);
  me->DisplayType = QmObjectHandler::eDisplay::MyChar;
  me->IsUniqueRoomChar = true;
  QmObjectHandler::Register(me);
  ASSERT_EQ(QmObjectHandler::UniqueRoomCharHandler(), me);
  me->DisplayType = QmObjectHandler::eDisplay::Npc;
  me->DisplayNpcID = 3;
  me->SpawnObject();
  me->DisplayType = QmObjectHandler::eDisplay::MyChar;
  ASSERT_NE(me->CharObj(), nullptr);
  // For the own character the cast makes no handler and uses no pool: it wraps the one the room
  // already has, as the next check shows.
  std::shared_ptr<IQmSceneActor> actor = cast.Spawn(eQmSceneDisplay::MyChar, 0, 0, 0, nullptr);
  ASSERT_NE(actor, nullptr);
  EXPECT_EQ(HandlerOf(actor), me);
  actor->PutOnTile({4, 5});
  EXPECT_EQ(me->CharObj()->MyCoord(), (TileCoord{4, 5}));
  // Three tiles from {4, 5} to {4, 8}. WalkTo returns at once and the walk goes on over the
  // following frames, so IsWalking has to be polled.
  actor->WalkTo({4, 8});
  EXPECT_TRUE(actor->IsWalking());
  ASSERT_TRUE(Until([&] { return !actor->IsWalking(); }, 5));
  EXPECT_EQ(me->CharObj()->MyCoord(), (TileCoord{4, 8}));
  // An NPC or a pet would go back to its pool here. The own character belongs to the room, so it
  // must stay active and keep its body.
  cast.Despawn(eQmSceneDisplay::MyChar, actor);
  EXPECT_TRUE(me->GetGameObject()->ActiveSelf());
  EXPECT_NE(me->CharObj(), nullptr) << "the own character keeps its body";

  // An actor whose character went away mid-scene does nothing.
  rt::Object::DestroyImmediate(go);
  // The actor outlives the character it drives. It must notice that the character is gone, give a
  // null transform and ignore the walk request.
  EXPECT_EQ(actor->ActorTransform(), nullptr);
  actor->WalkTo({1, 1});
  EXPECT_FALSE(actor->IsWalking());
}

}  // namespace
}  // namespace npc_test
