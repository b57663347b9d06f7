// The NPC manager: made once from its template, its AI groups by id with their objects detached
// at once, the visitor chosen when the visit timer runs out (waiting for the main menu), quest
// NPCs queued or parked, the invitation NPC's five seconds, the despawns, and the start of
// play's set-up step reaching it through the client's wiring.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "build_paths.h"
#include "context/field/qm_field_ai.h"
#include "field/grid/constants.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/task/qm_task_group.h"
#include "npc_fixture.h"
#include "runtime/engine/transform.h"
#include "flow/qm_flow_play_start.h"

namespace npc_test {
namespace {

// Drives one shared manager through the fixture's helpers: Group registers a script of Steps, and
// Seconds or Until let simulated time pass so that timers, walks and scripts move on. Where an NPC
// ends up tells how it came: visitors and invited NPCs in SpawnedNPCList, started or waiting quest
// NPCs in SpawnedQuestNPCList, parked quests in tempSpawnNPCList. The current field type decides
// between spawning and parking a quest NPC, so tests set it before the call. A quest NPC also
// needs the group NPC_QUEST_AIGRPID, and a visitor a group of type NPCVISIT.
TEST_F(NpcTest, TheManagerIsMadeOnceFromItsTemplateAndItsGroupsLeaveAtOnce) {
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(QmNPCManager::Get(), manager);
  EXPECT_FALSE(manager->StopAutoSpwan);
  Group(1000, 7, Type_AITargetType::NPCVISIT, {Step(1001, eQmNPCAItype::None, 0), Step(1002, eQmNPCAItype::None, 0)});
  Group(1100, 8, Type_AITargetType::NPCVISIT, {});
  Group(1100, 9, Type_AITargetType::NPCQUEST, {});
  EXPECT_EQ(manager->GetGroup(1100)->OwnerNPCId, 8) << "the first group of an id stays";
  // Group ids go up by hundreds and step ids by one within their group: with 1000 and 1100 taken
  // the next group is 1200, and after steps 1001 and 1002 the next step is 1003.
  EXPECT_EQ(manager->GetNewAIGroupId(), 1200);
  EXPECT_EQ(manager->GetNewAIID(1000), 1003);
  // Three groups were added, but the repeated 1100 made no object of its own.
  ASSERT_EQ(manager->GetTransform()->ChildCount(), 2);
  EXPECT_EQ(manager->GetTransform()->GetChild(0)->GetGameObject()->Name(), "AIGroup_1000");
  // No frame runs before the next check, so an object merely marked for destruction would still be
  // counted as a child.
  EXPECT_TRUE(manager->ClearAllData());
  EXPECT_EQ(manager->GetTransform()->ChildCount(), 0) << "detached before the frame ends";
  EXPECT_EQ(manager->NpcAIDataGroupDic.Count(), 0);
  EXPECT_EQ(manager->GetNewAIGroupId(), 1000);

  // Once destroyed the manager is made again; a missing template makes none for good.
  QmNPCManager::Reset();
  // The fixture's manager pointer is out of use after Reset; the new instance is read through this
  // one and starts without groups.
  QmNPCManager* again = QmNPCManager::Get();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->NpcAIDataGroupDic.Count(), 0);
  QmNPCManager::Reset();
  rt::Resources::SetRoot(std::string(QM_SOURCE_DIR) + "/no-such-folder");
  EXPECT_EQ(QmNPCManager::Get(), nullptr);
  // The good folder is back, yet Get still returns null: the failed load is remembered and not
  // tried again.
  rt::Resources::SetRoot(std::string(QM_SOURCE_DIR) + "/data/resources");
  EXPECT_EQ(QmNPCManager::Get(), nullptr);
}

TEST_F(NpcTest, TheVisitorIsAnNPCInRangeNotOutAsASummonAndComesWhenTheMainMenuShows) {
  // One starting step, numbered one above its group, that stands for 60 s, so a visitor never
  // leaves by itself during the waits below.
  auto stand = [](int32_t id) { return std::vector<QmNPCAIDataPtr>{Step(id + 1, eQmNPCAItype::NPCSpwan, 0, 60, true)}; };
  // Only NPC 7 can be chosen: 8 has no group in range, 9 is out as a summon and 6 has only a quest
  // group. Group 1000 is what qualifies 7.
  Group(1000, 7, Type_AITargetType::NPCVISIT, stand(1000), 0, 0);   // in range
  Group(1100, 7, Type_AITargetType::NPCVISIT, stand(1100), 1, 10);  // out of range, same NPC
  Group(1200, 8, Type_AITargetType::NPCVISIT, stand(1200), 1, 10);  // out of range
  Group(1300, 9, Type_AITargetType::NPCVISIT, stand(1300), 0, 0);   // in range, but out as a summon
  Group(1400, 6, Type_AITargetType::NPCQUEST, stand(1400), 0, 0);   // not a visit
  rt::GameObject* summoned = rt::GameObject::Create("summoned");
  // The entry is put straight into the list under the NPC's id, which is enough to keep NPC 9 from
  // being chosen.
  manager->SpawnedSummonNPCList[9] = summoned->AddComponent<QmNPCAICtrl>();

  manager->StartAutoSpwan();
  EXPECT_TRUE(manager->CheckAbleSpawn) << "another window covers the main menu";
  // Three seconds is well past the one second a choice takes, so the empty list shows that the
  // missing menu holds the visit back, not the timer.
  Seconds(3);
  EXPECT_TRUE(manager->SpawnedNPCList.empty());
  windows->shown.insert(eQmWindowType::Room_Hud_Menu);
  // The menu is noticed within 0.9 s, which clears CheckAbleSpawn, but the visitor follows about a
  // second after the menu appears: nobody at 0.9 s, one at 1.2 s.
  Seconds(0.9);
  EXPECT_FALSE(manager->CheckAbleSpawn);
  EXPECT_TRUE(manager->SpawnedNPCList.empty()) << "chosen a second later";
  Seconds(0.3);
  ASSERT_EQ(manager->SpawnedNPCList.size(), 1u);
  EXPECT_EQ(manager->DisplayNpcID, 7);

  std::set<int32_t> groups;
  // The group is picked at random on each round. If both are equally likely, sixteen rounds miss
  // one of them about once in 32768 runs.
  for (int i = 0; i < 16; ++i) {
    manager->StartAutoSpwan();
    Seconds(1.1);
    ASSERT_EQ(manager->SpawnedNPCList.size(), 1u) << "the same NPC again replaces the one out";
    QmNPCAICtrl* ctrl = manager->SpawnedNPCList.front().Get();
    ASSERT_TRUE(ctrl && ctrl->cAIDataGroup);
    EXPECT_EQ(ctrl->objHandler->DisplayNpcID, 7);
    groups.insert(ctrl->cAIDataGroup->AIGroupId);
  }
  EXPECT_EQ(groups, (std::set<int32_t>{1000, 1100})) << "either group of the chosen NPC, in range or not";

  // The flag is set while the menu shows and NPC 7 still qualifies, so nothing else can explain
  // the empty list. The visitor already out has to be sent away first.
  manager->StopAutoSpwan = true;
  manager->DespawnEveryNPC();
  manager->StartAutoSpwan();
  Seconds(2);
  EXPECT_TRUE(manager->SpawnedNPCList.empty());
}

TEST_F(NpcTest, QuestNPCsQueueInSpawnOrderAndParkAwayFromHome) {
  // The quest script stands at 9991 for 60 s, then 9992 walks to the exit tile (9, 0) and, with no
  // next step, ends.
  auto wait = Step(9991, eQmNPCAItype::NPCSpwan, 9992, 60, true);
  auto out = Step(9992, eQmNPCAItype::MoveToPoints, 0, 0);
  out->Move_Point_TileCoord = {9, 0};
  Group(Constants::NPC_QUEST_AIGRPID, 0, Type_AITargetType::NPCQUEST, {wait, out});

  registry_->SetCurFieldType(FieldType::FriendHome);
  // Parked quests are keyed by quest id, so NPC 9 finds quest 70 taken by NPC 7 and is dropped:
  // three calls leave two entries.
  manager->SpwanQuestNPC(7, 70);
  manager->SpwanQuestNPC(9, 70);
  manager->SpwanQuestNPC(8, 80);
  EXPECT_EQ(manager->tempSpawnNPCList.Count(), 2);
  EXPECT_EQ(manager->tempSpawnNPCList[70], 7) << "the first NPC of a quest is kept";
  EXPECT_TRUE(manager->SpawnedQuestNPCList.empty());

  registry_->SetCurFieldType(FieldType::Dovrel);
  manager->SpawnTempNpc();
  EXPECT_EQ(manager->tempSpawnNPCList.Count(), 0);
  ASSERT_EQ(manager->SpawnedQuestNPCList.size(), 2u);
  // The list runs in queue order, and its first entry is the one whose script is started. A Ref
  // turns false once its NPC is destroyed, which the wait for the departure relies on.
  rt::Ref<QmNPCAICtrl> first = manager->SpawnedQuestNPCList.begin()->second;
  rt::Ref<QmNPCAICtrl> second = std::next(manager->SpawnedQuestNPCList.begin())->second;
  Seconds(0.1);
  EXPECT_EQ(first->mQuestId, 70);
  EXPECT_TRUE(first->isStart);
  EXPECT_EQ(second->mQuestId, 80);
  EXPECT_FALSE(second->isStart);
  EXPECT_TRUE(second->isWandering) << "the second waits, wandering";
  EXPECT_EQ(second->StartAIID, 9991);
  EXPECT_TRUE(manager->CheckNPCSpawned(8));
  // The list form is met by a single match: NPC 1 is not out, but 7 is.
  EXPECT_TRUE(manager->CheckNPCSpawned(std::vector<int32_t>{1, 7}));
  EXPECT_FALSE(manager->CheckNPCSpawned(9));

  // The quest is finished: the first walks out (near its tile, then the exit) and the next starts.
  walks->targets.clear();
  manager->OutQuestNPC(70);
  // Ten seconds is far less than the 60 s of step 9991, so OutQuestNPC must cut that wait short
  // for this to pass.
  ASSERT_TRUE(Until([&] { return !first; }, 10));
  ASSERT_EQ(walks->targets.size(), 2u);
  EXPECT_EQ(walks->targets.back(), TileCoord(9, 0));
  Seconds(0.1);
  ASSERT_EQ(manager->SpawnedQuestNPCList.size(), 1u);
  EXPECT_TRUE(second->isStart);
  EXPECT_FALSE(second->isWandering);
  // The start step held in StartAIID while the NPC wandered has become the running step.
  ASSERT_TRUE(second->cAIData);
  EXPECT_EQ(second->cAIData->AIID, 9991);

  manager->DespawnEveryQuestNPC();
  EXPECT_TRUE(manager->SpawnedQuestNPCList.empty());
  EXPECT_FALSE(manager->CheckNPCSpawned(8));
}

TEST_F(NpcTest, TheSummonBalloonsAreRebuiltWhenNPCsComeAndLeave) {
  auto wait = Step(9991, eQmNPCAItype::NPCSpwan, 0, 60, true);
  Group(Constants::NPC_QUEST_AIGRPID, 0, Type_AITargetType::NPCQUEST, {wait});
  // Noting the list's size at each refresh reveals the order: a refresh sent before the NPC was
  // listed would record 0 and 1 instead of 1 and 2.
  std::vector<size_t> outWhenRefreshed;
  NPCSummonBalloonsSeam().Install(QmRefreshSummonBalloons([&] {
    outWhenRefreshed.push_back(manager->SpawnedQuestNPCList.size());
  }));

  registry_->SetCurFieldType(FieldType::Dovrel);
  manager->SpwanQuestNPC(7, 70);
  manager->SpwanQuestNPC(8, 80);
  // Each spawn refreshes once it is in the lists (the second one queued behind the first).
  EXPECT_EQ(outWhenRefreshed, (std::vector<size_t>{1, 2}));
  manager->DespawnEveryQuestNPC();
  // Two spawns and two departures make four refreshes.
  ASSERT_EQ(outWhenRefreshed.size(), 4u);
  EXPECT_EQ(outWhenRefreshed.back(), 0u) << "the last departure refreshes after leaving the lists";
}

TEST_F(NpcTest, AQuestNPCWithoutTheQuestGroupIsNeitherSpawnedNorParked) {
  registry_->SetCurFieldType(FieldType::FriendHome);
  manager->SpwanQuestNPC(7, 70);
  registry_->SetCurFieldType(FieldType::Dovrel);
  // With a visit group present the table is not empty, so it is the quest group itself that is
  // lacking. SpawnTempNpc then drops the parked quest instead of keeping it for a later try.
  Group(1000, 7, Type_AITargetType::NPCVISIT, {});
  manager->SpawnTempNpc();
  EXPECT_EQ(manager->tempSpawnNPCList.Count(), 0);
  EXPECT_TRUE(manager->SpawnedQuestNPCList.empty());
  registry_->isEditMode = true;
  manager->SpwanQuestNPC(7, 71);
  EXPECT_EQ(manager->tempSpawnNPCList.Count(), 0) << "nothing in edit mode";
}

TEST_F(NpcTest, AnInvitedNPCEatsSpeaksAndLeavesOnceWithItsCallbackRunOnce) {
  struct Case {
    const char* name;
    bool despawnEarly;
  };
  for (const Case c : {Case{"its five seconds", false}, Case{"every NPC sent away first", true}}) {
    SCOPED_TRACE(c.name);
    int left = 0;
    // The callback holds a reference to this round's counter, so the NPC must be gone before the
    // round ends, as the last checks make sure.
    QmObjectHandler* handler = manager->SpawnNPC(5, "eat01", "Yum", nullptr, [&left] { ++left; });
    ASSERT_NE(handler, nullptr);
    rt::Ref<QmNPCAICtrl> ctrl = Ctrl(handler);
    EXPECT_EQ(walks->foods.back(), "eat01");
    EXPECT_EQ(walks->lines.back(), "Yum");
    EXPECT_EQ(manager->GetSpawnedNPCByNpcID(5), handler);
    if (c.despawnEarly) {
      Seconds(2);
      manager->DespawnEveryNPC();
      // The callback runs inside DespawnEveryNPC, with no frame needed.
      EXPECT_EQ(left, 1);
    } else {
      // 4.9 s and then 5.1 s lie on either side of the five seconds.
      Seconds(4.9);
      EXPECT_EQ(left, 0);
      EXPECT_TRUE(ctrl);
      Seconds(0.2);
      EXPECT_EQ(left, 1);
    }
    // This runs past the moment the five-second timer would have ended for the NPC sent away
    // early; a second callback would make the count 2.
    Seconds(10);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(ctrl);
    EXPECT_TRUE(manager->SpawnedNPCList.empty());
  }
}

TEST_F(NpcTest, SendingEveryNPCAwayTakesVisitorsAndInvitedNPCsButKeepsQuestNPCs) {
  auto visit = Group(1000, 7, Type_AITargetType::NPCVISIT, {Step(1001, eQmNPCAItype::NPCSpwan, 0, 60, true)});
  Group(Constants::NPC_QUEST_AIGRPID, 0, Type_AITargetType::NPCQUEST, {Step(9991, eQmNPCAItype::NPCSpwan, 0, 60, true)});
  Visit(visit);
  manager->SpawnNPC(5, "eat01", "Yum", nullptr, nullptr);
  manager->SpwanQuestNPC(8, 80);
  Seconds(0.5);
  ASSERT_EQ(manager->SpawnedNPCList.size(), 2u);
  // Comparing with the earlier count leaves out bodies given back before; the visitor and the
  // invited NPC add two.
  const int before = bodies->returned;
  manager->DespawnEveryNPC();
  EXPECT_TRUE(manager->SpawnedNPCList.empty());
  EXPECT_EQ(bodies->returned, before + 2);
  EXPECT_EQ(manager->SpawnedQuestNPCList.size(), 1u);
  EXPECT_TRUE(manager->CheckNPCSpawned(8));
}

TEST_F(NpcTest, TheStartOfPlayRunsTheManagersSetUpThroughTheWiring) {
  // The wiring must be installed before either seam is asked for its object, as both calls below
  // go through it.
  QmWireFieldAI();
  IQmPlayStartField& field = PlayStartFieldSeam().Get();
  EXPECT_TRUE(field.HasNPCManager());
  registry_->SetCurFieldType(FieldType::FriendHome);
  manager->SpwanQuestNPC(7, 70);
  Group(1000, 7, Type_AITargetType::NPCVISIT, {});
  ASSERT_EQ(manager->tempSpawnNPCList.Count(), 1);
  rt::GameObject* host = rt::GameObject::Create("task");
  // NPCManagerInit only returns a routine; the holder serves here as a component that can run it.
  auto* runner = host->AddComponent<QmNPCAIDataGroupHolder>();
  rt::RoutineHandle init = runner->StartCoroutine(field.NPCManagerInit());
  ASSERT_TRUE(Until([&] { return init.IsDone(); }, 5));
  EXPECT_EQ(manager->NpcAIDataGroupDic.Count(), 0) << "the groups are loaded anew from the (empty) table";
  EXPECT_EQ(manager->GetTransform()->ChildCount(), 0);
  EXPECT_EQ(manager->tempSpawnNPCList.Count(), 0) << "the parked quest without its group is dropped";
  // The contexts' quest hook reaches the manager too.
  registry_->SetCurFieldType(FieldType::FriendHome);
  FieldAISeam().Get().SpwanQuestNPC(9, 90);
  EXPECT_EQ(manager->tempSpawnNPCList.Count(), 1);
}

}  // namespace
}  // namespace npc_test
