// Summoned NPCs: the greeting, wandering with idle reactions, reactions to taps and game events,
// the goodbye, friend-home summons, and hiding and showing them again.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/string_format.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/summon_npc_script.h"
#include "characters/actions/qm_spot_link.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "npc_fixture.h"
#include "src/gamedata_support.h"

namespace npc_test {
namespace {

using Quenmar::GameData::DBC_CreateTableSql;
using Quenmar::GameData::DBC_SummonNpcScript;
using Action = QmNPCAICtrl::SummonAction;

// NPC 7's lines: greeting, goodbye, tap, furniture and sitting; no idle lines. NPC 8 greets and
// sits.
constexpr const char* kLines =
    "INSERT INTO SummonNpcScript (ScriptId, NpcId, ActionType, AnimName, Desc_Kor, Desc_Eng, Desc_Jpn, RemoveTime,"
    " IsTestData) VALUES"
    " (1, 7, 1, 'wave01', 'a', 'Hi there', 'a', 3, 0), (2, 7, 2, 'bow01', 'b', 'Bye now', 'b', 2, 0),"
    " (3, 7, 11, 'jump01', 'c', 'Hey!', 'c', 2, 0), (4, 7, 6, 'clap01', 'd', 'Nice room', 'd', 2, 0),"
    " (5, 8, 1, 'wave01', 'e', 'Hello', 'e', 2, 0), (6, 7, 10, 'sitchairstart01', 'f', 'Comfy', 'f', 2, 0),"
    " (7, 8, 10, 'sitchairstart01', 'g', 'Cosy', 'g', 2, 0);";

// Lays the lines in kLines, read in English, over the common NPC fixture, so that what a summon
// says can be compared as text. Summons live in two lists, one for the player's own home and one
// for a friend's, and Summoned looks in the one asked for.
class NpcSummonTest : public NpcTest {
 protected:
  void SetUp() override {
    NpcTest::SetUp();
    // The tables are created before kLines runs, as an insert needs its table. The NPC and string
    // tables are there but hold no rows.
    gamedata_test::UseTextImage({DBC_CreateTableSql(DBC_SummonNpcScript::TableInfo()),
                                 DBC_CreateTableSql(Quenmar::GameData::DBC_NpcData::TableInfo()),
                                 DBC_CreateTableSql(Quenmar::GameData::DBC_StringFormat::TableInfo()), kLines},
                                QmLanguage::eDefine::_Eng);
  }
  void TearDown() override {
    // The loaded rows are dropped before the framework beneath them is reset, and the base fixture
    // goes last, in the reverse order of SetUp.
    DBC_SummonNpcScript::Clear();
    Quenmar::GameData::DBC_NpcData::Clear();
    Quenmar::GameData::DBC_StringFormat::Clear();
    gamedata_test::ResetFramework();
    NpcTest::TearDown();
  }
  rt::Ref<QmNPCAICtrl> Summoned(int32_t npcId, bool friendHome = false) {
    const auto& list = friendHome ? manager->SpawnedSummonNPCList_Friend : manager->SpawnedSummonNPCList;
    // A find adds nothing for an unknown id, whereas indexing the map would insert an empty entry
    // and upset the list sizes the tests compare.
    auto it = list.find(npcId);
    return it == list.end() ? rt::Ref<QmNPCAICtrl>() : it->second;
  }
};

TEST_F(NpcSummonTest, ASummonedNPCGreetsWandersReactsAndSaysGoodbye) {
  // The arguments are the NPC, its tile, the key of the placed object it belongs to, and whether
  // this is a friend's home.
  manager->SpawnSummonNPC(7, {4, 4}, 1, false);
  rt::Ref<QmNPCAICtrl> npc = Summoned(7);
  ASSERT_TRUE(npc);
  EXPECT_TRUE(npc->isSpwanBySummon);
  EXPECT_EQ(npc->SummonBaseObjectKey, 1);
  EXPECT_EQ(Body(npc.Get())->MyCoord(), TileCoord(4, 4));
  EXPECT_EQ(npc->currentActionType, Action::Max) << "a 0-second wait still waits for the next frame";
  Seconds(0.1);
  EXPECT_EQ(walks->lines, (std::vector<std::string>{"Hi there"}));
  EXPECT_EQ(npc->currentActionType, Action::Max) << "the greeting ended (no skeleton to wait for)";
  EXPECT_TRUE(npc->isWandering);
  // One match is enough: 3 is not out, 7 is.
  EXPECT_TRUE(manager->CheckSummonNPCSpawned({3, 7}));
  EXPECT_FALSE(manager->CheckNPCSpawned(7)) << "summons are not visitors";

  manager->SpawnSummonNPC(7, {4, 4}, 1, false);
  Seconds(0.1);
  EXPECT_EQ(manager->SpawnedSummonNPCList.size(), 1u);
  EXPECT_EQ(walks->lines.size(), 1u) << "an NPC already out is not summoned again";

  // No idle lines: after 10 to 19 s the idle reaction passes silently and wandering goes on.
  const int wanders = walks->wanders;
  // Twenty seconds go past the longest idle delay of 19 s, so at least one idle reaction has come
  // due.
  Seconds(20);
  EXPECT_EQ(walks->lines.size(), 1u);
  EXPECT_GT(walks->wanders, wanders);
  EXPECT_TRUE(npc->isWandering);

  Body(npc.Get())->OnClickNPC();
  Seconds(0.1);
  EXPECT_EQ(walks->lines.back(), "Hey!");

  // Earlier targets are cleared so that only the walk of the goodbye is counted.
  walks->targets.clear();
  manager->DespawnSummonNPC(7, false);
  // The departure takes time: the NPC walks over, says its goodbye and only then is destroyed, so
  // the test waits for the Ref to turn false.
  ASSERT_TRUE(Until([&] { return !npc; }, 10));
  EXPECT_EQ(walks->lines.back(), "Bye now");
  EXPECT_EQ(walks->targets.size(), 1u) << "it walked to the player first";
  Seconds(0.1);
  EXPECT_TRUE(manager->SpawnedSummonNPCList.empty());
}

TEST_F(NpcSummonTest, AGameEventMakesOneSummonReactAndNothingWithoutOne) {
  // With nobody summoned the request has no one to choose; the one second waited is longer than
  // its 0.5 s delay.
  manager->SetRandomSummonNPCAction(Action::FURNITURE, 0.5f);
  Seconds(1);
  EXPECT_TRUE(walks->lines.empty());
  manager->SpawnSummonNPC(7, {4, 4}, 1, false);
  Seconds(0.1);
  walks->targets.clear();
  manager->SetRandomSummonNPCAction(Action::FURNITURE, 0.5f);
  // At 0.4 s the 0.5 s delay has not run out, so the greeting is still the last line.
  Seconds(0.4);
  EXPECT_EQ(walks->lines.back(), "Hi there");
  // The line comes after the delay and the walk to the player, hence the generous limit.
  ASSERT_TRUE(Until([&] { return walks->lines.back() == "Nice room"; }, 10));
  EXPECT_EQ(walks->targets.size(), 1u) << "a furniture reaction goes to the player first";
}

// The seats left by the player: one summoned NPC per free seat, chosen at random, sits there.
TEST_F(NpcSummonTest, SummonsTakeTheSeatsLeftOnePerSeat) {
  manager->SpawnSummonNPC(7, {4, 4}, 1, false);
  manager->SpawnSummonNPC(8, {4, 4}, 1, false);
  Seconds(0.1);
  auto* seat = rt::GameObject::Create("seat")->AddComponent<QmFieldActionCtrl>();
  // The name matches the sitting animation in the lines of both NPCs, so either of them may take
  // the seat.
  seat->animStateName = "sitchairstart01";
  const std::vector<QmFieldActionCtrl*> seats{seat};
  manager->SetSummonNPCActionWithActionCtrl(Action::SIT2, nullptr, seats);
  Seconds(0.1);
  ASSERT_TRUE(seats[0]->AttachedHandler());
  // The seat's attached handler leads back to the NPC, which shows who was chosen without knowing
  // the random pick beforehand.
  QmObjectHandler* seated = QmHandlerOf(seats[0]->AttachedHandler().get());
  ASSERT_TRUE(seated);
  QmNPCAICtrl* ctrl = Ctrl(seated);
  ASSERT_TRUE(ctrl);
  EXPECT_EQ(ctrl->currentActionType, Action::SIT2);
  // Both NPCs are counted because the pick is random: a sum of 1 holds whichever of them sits.
  int sitting = 0;
  for (int32_t id : {7, 8})
    if (Summoned(id) && Summoned(id)->currentActionType == Action::SIT2) ++sitting;
  EXPECT_EQ(sitting, 1) << "one seat, one NPC";

  // Any other action sends nobody to the seats.
  auto* spare = rt::GameObject::Create("spare")->AddComponent<QmFieldActionCtrl>();
  // A new, free seat is used, so it stays empty because of the action and not because someone is
  // already on it.
  manager->SetSummonNPCActionWithActionCtrl(Action::FURNITURE, nullptr, {spare});
  Seconds(0.1);
  EXPECT_FALSE(spare->AttachedHandler());
}

TEST_F(NpcSummonTest, FriendHomeSummonsWanderUntilTheyAreAllReleased) {
  registry_->SetCurFieldType(FieldType::FriendHome);
  manager->SpawnSummonNPC(7, {2, 2}, 0, true);
  manager->SpawnSummonNPC(8, {3, 3}, 0, true);
  rt::Ref<QmNPCAICtrl> a = Summoned(7, true), b = Summoned(8, true);
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(manager->SpawnedSummonNPCList.empty());
  // Checked before any time passes: a friend's summons start wandering within the spawn call
  // itself.
  EXPECT_TRUE(a->isWandering && b->isWandering);
  EXPECT_TRUE(a->isOwnFriend);
  // The second argument picks the list, and false means the player's own summons.
  EXPECT_FALSE(manager->SetSummonNPCActive(true, false)) << "no own summons outside the own home";
  manager->DespawnSummonNPC_Friend_All();
  // A tenth of a second is enough here, as these NPCs leave without the walk and goodbye of a
  // single own summon.
  Seconds(0.1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_TRUE(manager->SpawnedSummonNPCList_Friend.empty());
}

TEST_F(NpcSummonTest, ShownAgainASummonWhoseFurnitureIsGoneLeavesAtOnce) {
  // This object has client key 1, the key NPC 7 is summoned with below.
  QmPlacementObject* furniture = Add(100, 1, 11, {6, 6});
  manager->SpawnSummonNPC(7, {4, 4}, 1, false);
  manager->SpawnSummonNPC(8, {5, 5}, 2, false);  // key 2 names no placed object
  Seconds(0.1);
  rt::Ref<QmNPCAICtrl> stays = Summoned(7), goes = Summoned(8);
  ASSERT_TRUE(stays && goes);
  // Hiding only deactivates the objects; both NPCs stay in the list and can be shown again.
  EXPECT_TRUE(manager->SetSummonNPCActive(false, false));
  EXPECT_FALSE(stays->GetGameObject()->ActiveSelf());
  // Showing looks up each summon's placed object again: key 1 is found, so NPC 7 comes back, while
  // key 2 finds nothing and NPC 8 leaves.
  EXPECT_TRUE(manager->SetSummonNPCActive(true, false));
  Seconds(0.1);
  EXPECT_TRUE(stays);
  EXPECT_TRUE(stays->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(goes);
  EXPECT_EQ(manager->SpawnedSummonNPCList.size(), 1u);
  // The object whose NPC is back is marked as having its summon out and is not locked.
  EXPECT_TRUE(furniture->isSpawnedSummonNPC);
  EXPECT_FALSE(furniture->LockSummonNPC);
  // The list is empty as soon as the call returns, with no frame in between.
  manager->DespawnSummonNPC_All();
  EXPECT_TRUE(manager->SpawnedSummonNPCList.empty());
}

}  // namespace
}  // namespace npc_test
