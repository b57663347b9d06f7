// The character handler: its registry by display type with the unique room character and
// friend, activity and hiding under windows, the inactive sweep, the depth-ordering list, the
// body following its anchor, and every display type spawning and returning its body.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_my_pet_handler.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/user/cd_user.h"
#include "engine_harness.h"
#include "flow/wiring/qm_client_wiring.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/shared/sorting/qm_ui_sorting_settings.h"
#include "ui/windows/qm_ui_window_developer.h"

namespace object_handler_test {
namespace {

using eDisplay = QmObjectHandler::eDisplay;

// Bodies made on the spot (no skeletons), with every spawn and return counted.
struct CountingBodies : IQmCharacterBodies {
  // The kind and id are read from the look and stored before the body exists, so back() of each
  // list describes the latest spawn. The body is a bare game object with its own start animation
  // switched off.
  QmObjectChar* SpawnCharacter(const ICharLook& look, bool usePool) override {
    spawnedKinds.push_back(look.GetCharKind());
    spawnedIds.push_back(look.GetCharID());
    lastUsePool = usePool;
    rt::GameObject* go = rt::GameObject::Create("body");
    auto* body = go->AddComponent<QmObjectChar>();
    body->AllowStartAniState = false;
    return body;
  }
  // DestroyImmediate removes the body before this call returns, so a pointer to it kept by a test
  // is dangling afterwards. Compare the count, or ask the handler for CharObj() again.
  void DespawnCharacter(QmObjectChar* body) override {
    ++returned;
    rt::Object::DestroyImmediate(body->GetGameObject());
  }
  // Both lists grow together in SpawnCharacter, so one index means the same spawn in each, and the
  // size is the number of spawns so far. Nothing clears them during a test.
  std::vector<eQmCharKind> spawnedKinds;
  std::vector<int32_t> spawnedIds;
  bool lastUsePool = false;
  int returned = 0;
};

// The fixture shares its CountingBodies with the seam, so what a handler spawns can be read back
// through bodies. Each test gets a new fixture and starts with zero counts. Tests change seams,
// the current ClientData and the static depth gap without putting them back; that is left to the
// global reset in TearDown, which runs while the harness and the bodies still exist.
class ObjectHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override { CharacterBodiesSeam().Install(std::shared_ptr<IQmCharacterBodies>(bodies)); }
  void TearDown() override { rt::ResetGlobalState(); }

  // A handler object made inactive first, so its settings are in place when it wakes.
  QmObjectHandler* Handler(eDisplay display, bool unique = false, int32_t npcId = 7, bool withSorting = false,
                           QmUISortingOrderSetting::eSettingType sortingType = {}) {
    rt::GameObject* go = rt::GameObject::Create("handler");
    go->SetActive(false);
    // The sorting component goes on before the handler and while the object is inactive, so it is
    // already there when the handler wakes.
    if (withSorting) go->AddComponent<QmUISortingOrderSetting>()->m_SettingType = sortingType;
    auto* h = go->AddComponent<QmObjectHandler>();
    h->DisplayType = display;
    h->IsUniqueRoomChar = unique;
    // One number fills both ids, so an NPC and a pet made with the defaults both show id 7, and a
    // test can check that both ids are forgotten.
    h->DisplayNpcID = npcId;
    h->DisplayPetID = npcId;
    return h;
  }
  // Wakes it (it registers) and makes it active (it spawns).
  QmObjectHandler* Live(eDisplay display, bool unique = false, int32_t npcId = 7) {
    QmObjectHandler* h = Handler(display, unique, npcId);
    h->GetGameObject()->SetActive(true);
    return h;
  }

  testing_support::EngineHarness h;
  std::shared_ptr<CountingBodies> bodies = std::make_shared<CountingBodies>();
};

TEST_F(ObjectHandlerTest, TheRegistryListsNewestFirstAndKeepsTheFirstUniqueHolder) {
  QmObjectHandler* first = Live(eDisplay::MyChar, true);
  QmObjectHandler* second = Live(eDisplay::MyChar, true);
  QmObjectHandler* npc = Live(eDisplay::Npc, true);
  QmObjectHandler::Register(first);  // already registered: unchanged
  // The second call for first neither adds it twice nor moves it to the front: the order is still
  // second, first.
  EXPECT_EQ(QmObjectHandler::GetHandlers(eDisplay::MyChar), (std::vector<QmObjectHandler*>{second, first}));
  EXPECT_TRUE(QmObjectHandler::GetHandlers(eDisplay::Pet).empty());
  EXPECT_EQ(QmObjectHandler::UniqueRoomCharHandler(), first);
  // The two lookups differ when several handlers are unique. The slot stays with the first one to
  // claim it, while GetUniqueRoomChar gives the newest of that display type, here second.
  EXPECT_EQ(QmObjectHandler::GetUniqueRoomChar(eDisplay::MyChar), second);
  EXPECT_EQ(QmObjectHandler::UniqueRoomFriendHandler(), nullptr);  // an NPC takes no slot
  EXPECT_EQ(QmObjectHandler::GetUniqueRoomChar(eDisplay::Npc), npc);

  // The holder goes: the slot stays empty until the second registers again.
  rt::Object::DestroyImmediate(first->GetGameObject());
  EXPECT_EQ(QmObjectHandler::UniqueRoomCharHandler(), nullptr);
  EXPECT_EQ(QmObjectHandler::GetHandlers(eDisplay::MyChar), (std::vector<QmObjectHandler*>{second}));
  // Setting the type it already has is enough to register the handler again, and this time the
  // slot is free for it to take.
  second->SetDisplayType(eDisplay::MyChar);
  EXPECT_EQ(QmObjectHandler::UniqueRoomCharHandler(), second);

  QmObjectHandler* fr = Live(eDisplay::Friend, true);
  EXPECT_EQ(QmObjectHandler::UniqueRoomFriendHandler(), fr);
}

TEST_F(ObjectHandlerTest, ChangingTheDisplayTypeReturnsTheBodyAndForgetsIdsAndLooks) {
  QmObjectHandler* npc = Live(eDisplay::Npc, false, 12);
  ASSERT_NE(npc->CharObj(), nullptr);
  EXPECT_EQ(bodies->spawnedKinds.back(), eQmCharKind::Npc);
  EXPECT_EQ(npc->CharObj()->Char_ID, 12);
  EXPECT_TRUE(bodies->lastUsePool);
  // Gives the handler a look to lose; without this the later null check on CustomCharLook would
  // hold even if the type change forgot nothing.
  npc->CustomCharLook = std::make_shared<QmCharLookDefault>(eQmCharKind::Player, 3);
  npc->SetDisplayType(eDisplay::Pet);
  // The old body went back once and no new one came: changing the type clears the ids and leaves
  // the handler without a body.
  EXPECT_EQ(bodies->returned, 1);
  EXPECT_EQ(npc->CharObj(), nullptr);
  EXPECT_EQ(npc->DisplayNpcID, 0);
  EXPECT_EQ(npc->DisplayPetID, 0);
  EXPECT_EQ(npc->NpcLook, nullptr);
  EXPECT_EQ(npc->CustomCharLook, nullptr);
  EXPECT_EQ(QmObjectHandler::GetHandlers(eDisplay::Pet), (std::vector<QmObjectHandler*>{npc}));
  EXPECT_TRUE(QmObjectHandler::GetHandlers(eDisplay::Npc).empty());
}

TEST_F(ObjectHandlerTest, TheSweepReturnsBodiesOfHandlersStillInactiveAndOnlyAfterOneWentInactive) {
  QmObjectHandler* flicker = Live(eDisplay::Npc);
  QmObjectHandler* gone = Live(eDisplay::Npc);
  QmObjectHandler* kept = Live(eDisplay::Npc);
  // The three handlers cover the three outcomes: flicker is active again by the time of the sweep,
  // gone is inactive and loses its body, and kept is inactive but has opted out.
  kept->DespawnAtInActive = false;
  flicker->GetGameObject()->SetActive(false);
  flicker->GetGameObject()->SetActive(true);  // active again within the frame
  gone->GetGameObject()->SetActive(false);
  kept->GetGameObject()->SetActive(false);
  EXPECT_TRUE(QmObjectHandler::IsDirtyDespawnProcess());
  EXPECT_NE(gone->CharObj(), nullptr);  // kept until the sweep
  QmObjectHandler::DespawnProcess();
  EXPECT_NE(flicker->CharObj(), nullptr);
  EXPECT_EQ(gone->CharObj(), nullptr);
  EXPECT_EQ(gone->DisplayNpcID, 7);  // ids kept: active again spawns the same
  EXPECT_NE(kept->CharObj(), nullptr);

  // Nobody went inactive since: the sweep does nothing.
  kept->DespawnAtInActive = true;
  // Kept is inactive and no longer opted out, so a sweep that looked at every handler would now
  // take its body. It stays because the first sweep used up the mark, and changing
  // DespawnAtInActive does not set it again.
  QmObjectHandler::DespawnProcess();
  EXPECT_NE(kept->CharObj(), nullptr);

  gone->GetGameObject()->SetActive(true);
  ASSERT_NE(gone->CharObj(), nullptr);
  EXPECT_EQ(gone->CharObj()->Char_ID, 7);
}

TEST_F(ObjectHandlerTest, ActivityAndHidingUnderWindowsCombine) {
  struct Case {
    bool active, occlusion, shown;
  };
  // All four combinations: the body shows only when the handler is active and not hidden by a
  // window. Either reason alone is enough to hide it.
  for (Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(::testing::Message() << "active " << c.active << " occlusion " << c.occlusion);
    QmObjectHandler* npc = Live(eDisplay::Npc);
    npc->SetIsObjectActive(c.active);
    npc->SetIsOcclusionByUI(c.occlusion);
    // ActiveInHierarchy also takes the parents into account, so the check holds whether the body
    // itself or an object above it is switched off.
    EXPECT_EQ(npc->CharObj()->GetGameObject()->ActiveInHierarchy(), c.shown);
  }
  // The window switch reaches every handler off the UI layer.
  QmObjectHandler* field = Live(eDisplay::Npc);
  QmObjectHandler::SetOcclusionByUI(true);
  EXPECT_TRUE(field->IsOcclusionByUI());
  EXPECT_FALSE(field->CharObj()->GetGameObject()->ActiveInHierarchy());
}

TEST_F(ObjectHandlerTest, HidingAnyHandlerHidesThePlayersPetWhichPassesNothingOn) {
  QmObjectHandler* pet = Live(eDisplay::Pet);
  QmObjectHandler* other = Live(eDisplay::Npc);
  // The seam holds a function, not the handler, so the pet is looked up through a call. It is
  // installed before the first SetIsObjectActive, which needs it to reach the pet.
  MyPetHandlerSeam().Install(std::function<QmObjectHandler*()>([pet] { return pet; }));
  other->SetIsObjectActive(false);
  EXPECT_FALSE(pet->IsObjectActive());
  EXPECT_FALSE(pet->CharObj()->GetGameObject()->ActiveInHierarchy());
  // The link runs one way: the pet can be shown again while other stays inactive, and other is not
  // switched on with it.
  pet->SetIsObjectActive(true);
  EXPECT_TRUE(pet->CharObj()->GetGameObject()->ActiveInHierarchy());
  EXPECT_FALSE(other->IsObjectActive());
  other->SetIsObjectActive(true);
  EXPECT_TRUE(pet->IsObjectActive());
}

TEST_F(ObjectHandlerTest, TheDepthListStepsLocalDepthsByTheGapAndKeepsStaleNumbersOnRemoval) {
  // With a gap of 2 the local depths become 0, -2 and -4 in the order the handlers joined.
  QmObjectHandler::ZValueAutoSettingGap = 2;
  std::vector<QmObjectHandler*> list;
  for (int i = 0; i < 3; ++i) {
    QmObjectHandler* hd = Handler(eDisplay::Npc);
    // The option bit is set before the object becomes active, because that is when the handler
    // joins the list. The starting z of 9 is there to be overwritten, while x and y must survive.
    hd->SpawnOption |= QmObjectHandler::ZValueAutoSetting;
    hd->GetGameObject()->GetTransform()->SetLocalPosition(rt::Vector3{1.0f * i, 5, 9});
    hd->GetGameObject()->SetActive(true);
    list.push_back(hd);
  }
  EXPECT_TRUE(QmObjectHandler::IsModified_ZValueAutoSettingList());
  // Joining only marks the list; the frame step does the numbering and clears the mark.
  h.Step(1);
  EXPECT_FALSE(QmObjectHandler::IsModified_ZValueAutoSettingList());
  for (int i = 0; i < 3; ++i) {
    rt::Vector3 p = list[static_cast<size_t>(i)]->GetGameObject()->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(p.z, -2.0f * i);
    EXPECT_FLOAT_EQ(p.x, 1.0f * i);
    EXPECT_FLOAT_EQ(p.y, 5);
  }
  list[0]->GetGameObject()->SetActive(false);  // leaves the list unmarked
  EXPECT_FALSE(list[0]->IsAdded_ZValueAutoSettingList());
  EXPECT_EQ(QmObjectHandler::ZValueAutoSettingList().size(), 2u);
  EXPECT_FALSE(QmObjectHandler::IsModified_ZValueAutoSettingList());
  h.Step(1);
  // list[1] is now the first entry, and a fresh numbering would give it 0. It keeps -2 because
  // removal left the list unmarked and the step had nothing to do.
  EXPECT_FLOAT_EQ(list[1]->GetGameObject()->GetTransform()->LocalPosition().z, -2.0f);

  // Gap 0: the mark is cleared, nothing moves.
  QmObjectHandler::ZValueAutoSettingGap = 0;
  list[0]->GetGameObject()->SetActive(true);
  // Moved after joining, so the step would overwrite this 4 if a gap of 0 still numbered the list.
  list[0]->GetGameObject()->GetTransform()->SetLocalPosition(rt::Vector3{0, 0, 4});
  h.Step(1);
  EXPECT_FALSE(QmObjectHandler::IsModified_ZValueAutoSettingList());
  EXPECT_FLOAT_EQ(list[0]->GetGameObject()->GetTransform()->LocalPosition().z, 4);
}

// No gap is set here, so the test relies on the starting value being negative. In that mode the
// numbers go to m_AddSortingOrder of the sorting component.
TEST_F(ObjectHandlerTest, ANegativeGapNumbersFrontAndBackSortingSeparately) {
  using eType = QmUISortingOrderSetting::eSettingType;
  std::vector<QmObjectHandler*> list;
  for (eType type : {eType::Panel_Front, eType::Panel_Back, eType::OnlyValue, eType::Widget_Front, eType::Widget_Back}) {
    QmObjectHandler* hd = Handler(eDisplay::Npc, false, 7, true, type);
    hd->SpawnOption |= QmObjectHandler::ZValueAutoSetting;
    hd->GetGameObject()->SetActive(true);
    list.push_back(hd);
  }
  // A value the numbering would not produce, set before the step, so that any write to the
  // OnlyValue handler would show.
  list[2]->MySortingOrderSetting()->m_AddSortingOrder = 55;
  h.Step(1);
  std::vector<int32_t> added;
  for (QmObjectHandler* hd : list) added.push_back(hd->MySortingOrderSetting()->m_AddSortingOrder);
  // Front types count up and back types count down, each from 0: Panel_Front 0 then Widget_Front
  // 1, Panel_Back 0 then Widget_Back -1. OnlyValue keeps its 55 and uses up no number in either
  // run.
  EXPECT_EQ(added, (std::vector<int32_t>{0, 0, 55, 1, -1}));
}

TEST_F(ObjectHandlerTest, TheBodyFollowsItsHandlerOrSitsUnderIt) {
  QmObjectHandler* follower = Handler(eDisplay::Npc);
  // Clearing all options gives a body without a parent that is moved to the handler. The second
  // handler below keeps the default options, and its body becomes a child.
  follower->SpawnOption = 0;
  rt::Transform* t = follower->GetGameObject()->GetTransform();
  t->SetPosition(rt::Vector3{3, 4, 5});
  t->SetLocalScale(rt::Vector3{2, 2, 1});
  follower->GetGameObject()->SetActive(true);
  rt::Transform* body = follower->CharObj()->GetGameObject()->GetTransform();
  EXPECT_EQ(body->Parent(), nullptr);
  EXPECT_FLOAT_EQ(body->Position().x, 3);
  t->SetPosition(rt::Vector3{-1, 2, 0});
  // The body has no parent, so moving the handler does not carry it along; its position is checked
  // only after a frame has run.
  h.Step(1);
  EXPECT_FLOAT_EQ(body->Position().x, -1);
  EXPECT_FLOAT_EQ(body->Position().y, 2);
  EXPECT_FLOAT_EQ(body->LocalScale().x, 2);  // no controller: the world scale as is

  QmObjectHandler* attached = Handler(eDisplay::Npc);
  attached->GetGameObject()->GetTransform()->SetPosition(rt::Vector3{8, 0, 0});
  attached->GetGameObject()->SetActive(true);
  rt::Transform* child = attached->CharObj()->GetGameObject()->GetTransform();
  EXPECT_EQ(child->Parent(), attached->GetGameObject()->GetTransform());
  // Zero in local space and 8 in world space: the child sits exactly on its handler.
  EXPECT_FLOAT_EQ(child->LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(child->Position().x, 8);
}

TEST_F(ObjectHandlerTest, AStartAnimationWaitsForTheBody) {
  QmObjectHandler* npc = Handler(eDisplay::Npc);
  // Leaves the handler active but without a body, so the animation has nothing to play on and must
  // be remembered until SpawnObject.
  npc->SpawnAtActive = false;
  npc->GetGameObject()->SetActive(true);
  npc->SettingStartAnimInfo("walk01", "", 3, true, "");
  EXPECT_EQ(npc->Setting_State(), QmObjectHandler::eAnimSettingState::WaitSpawn);
  npc->SpawnObject();
  ASSERT_NE(npc->CharObj(), nullptr);
  EXPECT_EQ(npc->Setting_State(), QmObjectHandler::eAnimSettingState::SettingComplete);
  // The waiting name has reached the new body, and the handler keeps it as its own start state
  // too.
  EXPECT_EQ(npc->CharObj()->StartAniState, "walk01");
  EXPECT_EQ(npc->StartAniState, "walk01");
}

// A window fills its view before it shows, a row before its group shows: the spawn asked while
// hidden is made when the handler shows; a return that forgets the ids drops it.
TEST_F(ObjectHandlerTest, ASpawnAskedWhileHiddenIsMadeWhenTheHandlerShows) {
  for (const bool forgotten : {false, true}) {
    SCOPED_TRACE(forgotten ? "returned before it showed" : "shown");
    rt::GameObject* group = rt::GameObject::Create("group");
    group->SetActive(false);
    QmObjectHandler* pet = Handler(eDisplay::Pet);
    // The pet object is itself active and only its group hides it. With SpawnAtActive off, a body
    // that appears when the group shows can only come from the SpawnObject call made while hidden.
    pet->SpawnAtActive = false;
    pet->GetGameObject()->SetParent(group, false);
    pet->GetGameObject()->SetActive(true);
    pet->DisplayPetID = 3;
    pet->SpawnObject();
    EXPECT_EQ(pet->CharObj(), nullptr) << "nothing while hidden";
    if (forgotten) pet->DespawnObject(false);
    group->SetActive(true);
    if (forgotten) {
      EXPECT_EQ(pet->CharObj(), nullptr);
    } else {
      ASSERT_NE(pet->CharObj(), nullptr) << "spawned on showing";
      EXPECT_EQ(bodies->spawnedIds.back(), 3);
      EXPECT_EQ(bodies->spawnedKinds.back(), eQmCharKind::Pet);
    }
    // Shown again later without a new ask: the handler spawns nothing by itself.
    const size_t spawned = bodies->spawnedIds.size();
    // Returns the body without the forgetting that false asks for. In the shown case the missing
    // spawn afterwards therefore means that the earlier request was used up, not that the pet's id
    // was lost.
    pet->DespawnObject(true);
    group->SetActive(false);
    group->SetActive(true);
    EXPECT_EQ(bodies->spawnedIds.size(), spawned);
  }
}

TEST_F(ObjectHandlerTest, EveryDisplayTypeSpawnsAndReturnsItsBody) {
  // The player and the visited friend come from the current login's model.
  auto data = std::make_shared<ClientData>();
  // The model must be in place before the handlers below wake, since MyChar and CloneMyChar take
  // their look from it.
  data->MyData->IsInit = true;
  data->MyData->Char = std::make_shared<CDChar>();
  data->MyData->Char->SetChar_ID(21);
  ClientData::SetCurrent(data);
  struct Case {
    eDisplay display;
    bool spawns;
    eQmCharKind kind;
    int32_t id;
  };
  // The expected id tells where the look came from: 21 is the player's model, 33 the custom look
  // and 7 the handler's own NPC or pet id. Each handler is given the custom look, so a 21 or a 7
  // also shows that the type ignores it.
  const Case cases[] = {
      {eDisplay::MyChar, true, eQmCharKind::Player, 21},
      {eDisplay::Friend, false, {}, 0},  // no home visited
      {eDisplay::Npc, true, eQmCharKind::Npc, 7},
      {eDisplay::CloneMyChar, true, eQmCharKind::Player, 21},
      {eDisplay::CustomCharWithID, true, eQmCharKind::Player, 33},
      {eDisplay::FieldObject, false, {}, 0},  // object copies come from the field's pool
      {eDisplay::FarmObject, false, {}, 0},
      {eDisplay::RandomTestChar, true, eQmCharKind::Player, 33},
      {eDisplay::VisitChar, true, eQmCharKind::Player, 33},
      {eDisplay::SquareChar, true, eQmCharKind::Player, 33},
      {eDisplay::Pet, true, eQmCharKind::Pet, 7},
      {eDisplay::GuildChar, true, eQmCharKind::Player, 33},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.display));
    QmObjectHandler* hd = Handler(c.display);
    hd->CustomCharLook = std::make_shared<QmCharLookDefault>(eQmCharKind::Player, 33);
    hd->GetGameObject()->SetActive(true);
    ASSERT_EQ(hd->CharObj() != nullptr, c.spawns);
    // The remaining checks read the body, and these types have none.
    if (!c.spawns) continue;
    EXPECT_EQ(hd->CharObj()->Char_Kind, c.kind);
    EXPECT_EQ(hd->CharObj()->Char_ID, c.id);
    const int before = bodies->returned;
    // Destroying a handler that still has a body must hand it back exactly once, neither leaking
    // it nor returning it twice.
    rt::Object::DestroyImmediate(hd->GetGameObject());
    EXPECT_EQ(bodies->returned, before + 1);
  }
  // A custom look given later respawns only when the id or kind differ.
  QmObjectHandler* custom = Live(eDisplay::VisitChar);
  // Live sets no custom look, so a visitor has nothing to spawn from yet, although it is active.
  EXPECT_EQ(custom->CharObj(), nullptr);
  EXPECT_TRUE(custom->InitCustomObject(std::make_shared<QmCharLookDefault>(eQmCharKind::Player, 40)));
  QmObjectChar* body = custom->CharObj();
  ASSERT_NE(body, nullptr);
  // A different look object with the same kind and id 40. The call still reports success, but the
  // pointer comparison below shows that the body was kept.
  EXPECT_TRUE(custom->InitCustomObject(std::make_shared<QmCharLookDefault>(eQmCharKind::Player, 40)));
  EXPECT_EQ(custom->CharObj(), body);
  // A custom look is refused by a display type that does not use one, and a field object cannot be
  // initialised as a character.
  EXPECT_FALSE(Live(eDisplay::Npc)->InitCustomObject(std::make_shared<QmCharLookDefault>(eQmCharKind::Player, 1)));
  EXPECT_FALSE(Live(eDisplay::FieldObject)->InitCharObject());
}

TEST_F(ObjectHandlerTest, WindowsReachTheHandlerOnTheObjectTheyPlace) {
  QmWireCharacters();
  // Installed again after the wiring, so that the counting bodies are the ones in force whatever
  // the wiring puts into this seam.
  CharacterBodiesSeam().Install(std::shared_ptr<IQmCharacterBodies>(bodies));
  ASSERT_TRUE(CharacterHandlersSeam().Has());
  IQmCharacterHandlers* handlers = &CharacterHandlersSeam().Get();
  QmObjectHandler* hd = Live(eDisplay::CloneMyChar);
  auto look = std::make_shared<CDChar>();
  look->SetChar_ID(5);
  // The call turns the CloneMyChar handler into a CustomCharWithID one and spawns from the given
  // look, all in one step.
  handlers->SetCustomCharWithID(hd->GetGameObject(), look);
  EXPECT_EQ(hd->DisplayType, eDisplay::CustomCharWithID);
  ASSERT_NE(hd->CharObj(), nullptr);
  EXPECT_EQ(hd->CharObj()->Char_ID, 5);
  handlers->SettingStartAnimInfo(hd->GetGameObject(), "walk01", "", 3, false, "");
  EXPECT_EQ(hd->CharObj()->StartAniState, "walk01");
  handlers->InitCustomObject(hd->GetGameObject(), QmCharLookDefault(eQmCharKind::Player, 6), "idle01");
  // The id differs from the 5 on show, so a body with id 6 takes its place, and idle01 replaces
  // walk01 as the start state.
  EXPECT_EQ(hd->CharObj()->Char_ID, 6);
  EXPECT_EQ(hd->StartAniState, "idle01");
  handlers->InitCustomObject(nullptr, QmCharLookDefault(eQmCharKind::Player, 6), "");  // no handler: nothing

  // Sub-states tint a handler that uses colour; others are left to their widgets.
  const auto& tint = UISubStateCharacterColorSeam().Get();
  const rt::Color red{1, 0, 0, 1};
  // The result says whether the handler took the colour. False, as here without UseColor, leaves
  // the object to its widget.
  EXPECT_FALSE(tint(hd->GetGameObject(), red));
  hd->SpawnOption |= QmObjectHandler::UseColor;
  EXPECT_TRUE(tint(hd->GetGameObject(), red));
  EXPECT_EQ(hd->CharObj()->GetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::InGame), red);
  EXPECT_EQ(hd->VisibleColor, red);

  // Closing the cheat console rebuilds the player's avatars from the player's look.
  auto data = std::make_shared<ClientData>();
  data->MyData->IsInit = true;
  data->MyData->Char = std::make_shared<CDChar>();
  data->MyData->Char->SetChar_ID(8);
  ClientData::SetCurrent(data);
  QmObjectHandler* clone = Handler(eDisplay::CloneMyChar);
  // Keeps the clone without a body although it is active and a player look exists, so the body
  // found later must come from the seam call.
  clone->SpawnAtActive = false;
  clone->GetGameObject()->SetActive(true);
  ASSERT_EQ(clone->CharObj(), nullptr);
  // Get() returns the installed function and the second pair of brackets runs it.
  UIInitMyCharObjectsSeam().Get()();
  ASSERT_NE(clone->CharObj(), nullptr);
  EXPECT_EQ(clone->CharObj()->Char_ID, 8);

  // The room's own avatar spawns through the wired seam; without its handler there is none.
  ASSERT_TRUE(RoomCharactersSeam().Has());
  // The two handlers here are a custom character and a clone, so no MyChar handler holds the
  // room's slot and the call reports false.
  EXPECT_FALSE(RoomCharactersSeam().Get().SpawnMyRoomChar());
}

}  // namespace
}  // namespace object_handler_test
