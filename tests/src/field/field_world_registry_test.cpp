// The contexts' view of the object registry through the field world: the field type and its
// flags, placed objects by key and their records, the edit session, the modes the placed
// objects' spots begin, their animations, the mailbox and the NPCs.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "context/field/qm_field_world.h"
#include "field/build/qm_field_world_adapter.h"
#include "field/placement/qm_room_edit_windows.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "field/tasks/qm_field_tasks.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "field_player_home.h"
#include "../field_placement_fixture.h"

namespace field_placement_test {
namespace {

TEST_F(FieldPlacementTest, TheFieldWorldAnswersFromTheRegistry) {
  QmFieldWorldAdapter world;
  EXPECT_TRUE(world.HasObjectManager());
  EXPECT_EQ(world.CurFieldType(), FieldType::Dovrel);
  registry_->SetCurFieldType(FieldType::FriendHome);
  EXPECT_TRUE(world.IsFriendHome());
  registry_->SetCurFieldType(FieldType::Dovrel);

  QmPlacementObject* chair = Add(100, 7, 70, {2, 3});
  rt::Ref<rt::Object> found = world.GetFurnitureByClientKey(7);
  ASSERT_TRUE(found);
  EXPECT_EQ(found.Get(), chair->GetGameObject());
  EXPECT_EQ(world.PlacedFieldObject(found.Get()), chair->contextData());
  EXPECT_EQ(world.PlacedFurnitures().size(), 1u);
  const auto furnitures = world.Furnitures();
  ASSERT_EQ(furnitures.size(), 1u);
  EXPECT_EQ(furnitures[0].fieldObjectUniqueKey, 70);

  world.EditModeOn(found.Get());
  EXPECT_TRUE(world.IsEditMode());
  chair->SetMyCoord({6, 6});
  world.GetSaveData(found.Get());
  EXPECT_EQ(chair->contextData()->baseTileCoord_X, 6);
  world.RemoveFurniture(found.Get(), chair->contextData(), true);
  EXPECT_FALSE(world.GetFurnitureByClientKey(7));

  // Without a registry the contexts read a field with nothing on it.
  rt::Object::DestroyImmediate(scene_);
  scene_ = rt::GameObject::Create("Objects");
  EXPECT_FALSE(world.HasObjectManager());
  EXPECT_EQ(world.CurFieldType(), FieldType::None);
  EXPECT_FALSE(world.GetFurnitureByClientKey(7));
}

// A placed object's skeleton control that records what it was asked to play.
struct RecordingControl final : IQmSkelAnimControl {
  void SetDirection(rt::Vector3) override {}
  void PlayAnimation(const std::string& name, bool autoSetting) override { played.emplace_back(name, autoSetting); }
  void StopAnimationRoutine() override {}
  std::vector<std::pair<std::string, bool>> played;
};

struct RecordingNpcs final : QmNoFieldTaskNpcs {
  bool HasNpcManager() const override { return true; }
  void SetSummonNPCActive(bool active, bool refresh) override { calls.push_back(Flag("summon ", active) + Flag(" ", refresh)); }
  void DespawnEveryQuestNPC() override { calls.push_back("quest NPCs gone"); }
  void SetRandomSummonNPCAction(int32_t kind, float delay) override {
    calls.push_back("action " + std::to_string(kind) + " after " + std::to_string(static_cast<int>(delay * 10)));
  }
  static std::string Flag(const char* name, bool on) { return std::string(name) + (on ? "on" : "off"); }
  std::vector<std::string> calls;
};

// What the post box, the request board, the expeditions, the UI links and the edit mode ask of
// the shown home: none of it may answer with "no field loaded" while a home stands.
TEST_F(FieldPlacementTest, TheWorldAnswersForTheHomesSpotsAnimationsMailboxAndNpcs) {
  using Quenmar::GameData::Ref_UiLinkType;
  AddItem({.id = 200, .res = "mailbox"});
  items_.at(200)->UiLinkType = Ref_UiLinkType::MAILBOX;
  AddItem({.id = 201, .res = "board"});
  auto home = std::make_shared<CDField>();
  const auto data = UseAsPlayersHome(home);
  QmFieldWorldAdapter world;
  EXPECT_FALSE(world.HasMailboxObject()) << "no mailbox placed yet";
  EXPECT_FALSE(world.IsPlaceByUILinkTypeObject(Ref_UiLinkType::MAILBOX));
  EXPECT_FALSE(world.IsPlaceByUILinkTypeObject(Ref_UiLinkType::REQUESTBOARD));

  QmPlacementObject* mailbox = Add(200, 11, 110, {1, 1});
  home->FieldObjectDic.Set(11, mailbox->contextData());
  auto control = std::make_shared<RecordingControl>();
  mailbox->SetSkelAnimControl(control);
  QmPlacementObject* board = Add(201, 12, 120, {4, 4});
  home->FieldObjectDic.Set(12, board->contextData());
  auto* spotObject = rt::GameObject::Create("Spot");
  spotObject->GetTransform()->SetParent(board->GetTransform(), false);
  auto* spot = spotObject->AddComponent<QmFieldActionCtrl>();
  spot->ActionType = QmFieldActionCtrl::eActionType::UI_BeginMode;
  spot->UIMode = "Request";
  FieldWorldSeam().Install(std::make_shared<QmFieldWorldAdapter>());

  EXPECT_EQ(world.BeginUIMode(board->GetGameObject()), std::optional<std::string>("Request"));
  EXPECT_EQ(world.BeginUIMode(mailbox->GetGameObject()), std::nullopt);
  EXPECT_EQ(FindBeginModeObject("Request").Get(), board->GetGameObject()) << "the board is found by its mode";
  EXPECT_TRUE(world.IsPlaceByUILinkTypeObject(Ref_UiLinkType::MAILBOX)) << "by the item's link";
  EXPECT_TRUE(world.IsPlaceByUILinkTypeObject(Ref_UiLinkType::REQUESTBOARD)) << "by the spot's mode";
  EXPECT_FALSE(world.IsPlaceByUILinkTypeObject(Ref_UiLinkType::MARKET));

  EXPECT_TRUE(world.HasSkelAnimControl(mailbox->GetGameObject()));
  EXPECT_FALSE(world.HasSkelAnimControl(board->GetGameObject()));
  ASSERT_TRUE(world.HasMailboxObject());
  world.PlayMailboxAnimation("so_state02_stand01");
  world.SetAniState(mailbox->GetGameObject(), "so_state01_stand01");
  EXPECT_EQ(control->played, (std::vector<std::pair<std::string, bool>>{{"so_state02_stand01", true},
                                                                         {"so_state01_stand01", true}}));

  auto npcs = std::make_shared<RecordingNpcs>();
  FieldTaskNpcsSeam().Install(npcs);
  EXPECT_TRUE(world.HasNpcManager());
  world.SetSummonNPCActive(false, true);
  world.DespawnEveryQuestNPC();
  world.SetRandomSummonNPCAction(3, 0.5f);
  EXPECT_EQ(npcs->calls, (std::vector<std::string>{"summon off on", "quest NPCs gone", "action 3 after 5"}));

  // Another player's home on screen: the own mailbox is not in the registry.
  registry_->RemoveFurniture(mailbox, true);
  const size_t playedBefore = control->played.size();
  EXPECT_FALSE(world.HasMailboxObject());
  world.PlayMailboxAnimation("so_state02_stand01");
  EXPECT_EQ(control->played.size(), playedBefore);
  ClientData::SetCurrent(nullptr);
}

}  // namespace
}  // namespace field_placement_test
