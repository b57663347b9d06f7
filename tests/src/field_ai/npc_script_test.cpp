// The NPC step interpreter: a script through a walk with its arrival line, a talk step whose
// button and answers time out or are tapped, walks around placed objects, touch links, and
// the script's end taking the NPC off the field.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "field/grid/constants.h"
#include "npc_fixture.h"
#include "runtime/ui/events/event_delegate.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/qm_ui_button.h"

namespace npc_test {
namespace {

// 1001 walks to (5, 5) and greets; 1002 offers the talk button for 3 s and waits 4 s for an
// answer; each answer k goes to 1010 + k, no answer to 1020.
std::vector<QmNPCAIDataPtr> TalkScript() {
  // Step takes an id, a kind, the next id, the seconds to rest and whether the script starts
  // there. The walk names 1002 as its next step, while the talk step has 0 there because its
  // answer, or the lack of one, decides where to go.
  auto walk = Step(1001, eQmNPCAItype::MoveToPoints, 1002, 1, true);
  walk->Move_Point_TileCoord = {5, 5};
  walk->Move_ArriveText_Eng = "Hello";
  auto talk = Step(1002, eQmNPCAItype::Talking, 0, 3);
  talk->Talk_AskText_Eng = "Tea?";
  talk->Talk_ReplyTextList_Eng = {"a", "b", "c", "d", "e"};
  // This list runs parallel to the reply texts: answer "c", the third, leads to 1013.
  talk->Talk_Reply_AI_Id_List = {1011, 1012, 1013, 1014, 1015};
  talk->Talk_RestTime = 4;
  talk->Talk_NoReplyAIID = 1020;
  // The target steps stand for one second and have no next step, so the script ends there and the
  // last step run tells which branch was taken.
  std::vector<QmNPCAIDataPtr> steps = {walk, talk, Step(1020, eQmNPCAItype::NPCSpwan, 0, 1)};
  for (int32_t k = 1; k <= 5; ++k) steps.push_back(Step(1010 + k, eQmNPCAItype::NPCSpwan, 0, 1));
  return steps;
}

TEST_F(NpcTest, AScriptWalksGreetsAsksAndFollowsTheAnswerOrItsTimeOut) {
  struct Case {
    const char* name;
    bool tapButton;
    int answer;  // 0: none
    int32_t last;
  };
  const Case cases[] = {
      {"button never tapped", false, 0, 1020},
      {"question left unanswered", true, 0, 1020},
      {"third answer", true, 3, 1013},
      {"fifth answer", true, 5, 1015},
  };
  int visit = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case takes a new group id, 2000, 2100 and so on, because a repeated id would keep the
    // group already registered.
    auto group = Group(2000 + 100 * visit++, 7, Type_AITargetType::NPCVISIT, TalkScript());
    rt::Ref<QmNPCAICtrl> ctrl = Visit(group);
    ASSERT_TRUE(ctrl);
    EXPECT_EQ(ctrl->StartAIID, 1001);
    ASSERT_TRUE(Until([&] { return windows->talk->IsShowWindow(); }, 5)) << "the arrival line shows";
    EXPECT_EQ(windows->talk->Lable_Question->text(), "Hello");
    EXPECT_EQ(Body(ctrl.Get())->MyCoord(), TileCoord(5, 5));
    ASSERT_TRUE(Until([&] { return ctrl->TalkButtonObj.Get() != nullptr; }, 5));
    EXPECT_FALSE(windows->talk->IsShowWindow()) << "the arrival line closed before the talk";
    EXPECT_EQ(ctrl->cAIData->AIID, 1002);
    std::vector<int32_t> after;
    if (c.tapButton) {
      // Running the button's own click handlers stands in for a tap, with no need for a camera or
      // touch input.
      rt::ui::EventDelegate::Execute(ctrl->talkButton->onClick);
      EXPECT_FALSE(ctrl->TalkButtonObj) << "the question replaces the button";
      Seconds(0.5);
      ASSERT_TRUE(windows->talk->IsShowWindow());
      EXPECT_EQ(windows->talk->Lable_Question->text(), "Tea?");
      // Answers are counted from 1 and buttons from 0, so answer 3 taps Btn_Answer[2]. With 0
      // nothing is tapped, and the 4 s of Talk_RestTime run out.
      if (c.answer) rt::ui::EventDelegate::Execute(windows->talk->Btn_Answer[c.answer - 1]->onClick);
    } else {
      // The check falls half a second before the button's three seconds are over.
      Seconds(2.5);
      EXPECT_TRUE(ctrl->TalkButtonObj) << "the button stays its 3 s";
    }
    // Eight seconds cover the longest path left: up to 4 s for an answer, then 1 s at the final
    // step.
    after = StepsRun(ctrl, 8);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back(), c.last);
    EXPECT_FALSE(ctrl) << "the script's end takes the NPC off the field";
    EXPECT_TRUE(manager->SpawnedNPCList.empty());
    EXPECT_FALSE(windows->talk->IsShowWindow());
  }
  // One body for each of the four cases.
  EXPECT_EQ(bodies->returned, 4);
}

TEST_F(NpcTest, AWalkToATargetGoesAroundAPlacedObjectOrSkipsToTheRightStep) {
  struct Case {
    const char* name;
    int32_t item;
    bool place;
    bool blockAround;
    std::vector<TileCoord> walks;
    int32_t next;
  };
  // An object that is found but cannot be reached still leads to the ordinary next step 1032; 1031
  // is kept for when there is no object to walk to, or no item is named.
  const Case cases[] = {
      {"no object of the item", 100, false, false, {}, 1031},
      {"every tile around blocked", 100, true, true, {}, 1032},
      {"all three tiles around", 100, true, false, {{5, 4}, {4, 5}, {3, 3}}, 1032},
      {"no item named", 0, true, false, {}, 1031},
  };
  int visit = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The object is placed once and stays for the later cases, so the case without one has to run
    // first.
    if (c.place && !registry_->GetFurnitureByClientKey(1)) Add(100, 1, 11, {4, 4});
    // The tile states also outlast a case, so each round sets all three again, to walkable or to
    // 0, which blocks them.
    for (TileCoord t : {TileCoord(5, 4), TileCoord(4, 5), TileCoord(3, 3)})
      mgr_->GetTileInfo(t)->Status = c.blockAround ? 0 : Bits(eQmTileStatus::Walkable);
    // The path finder has to be refreshed after the tile states change, or the walks would be
    // planned on the old ones.
    mgr_->SettingPathFinder_Walkables(false);
    walks->targets.clear();
    auto go = Step(1030, eQmNPCAItype::MoveToTarget, 1032, 0.2f, true);
    go->ToTarget_Obj_ItemID = c.item;
    go->NoTarget_NextAIID = 1031;
    auto group = Group(3000 + 100 * visit++, 8, Type_AITargetType::NPCVISIT,
                       {go, Step(1031, eQmNPCAItype::NPCSpwan, 0, 1), Step(1032, eQmNPCAItype::NPCSpwan, 0, 1)});
    rt::Ref<QmNPCAICtrl> ctrl = Visit(group);
    ASSERT_TRUE(ctrl);
    const std::vector<int32_t> run = StepsRun(ctrl, 12);
    EXPECT_EQ(run, (std::vector<int32_t>{1030, c.next}));
    // The order counts too: the walks go to (5, 4), then (4, 5), then (3, 3).
    EXPECT_EQ(walks->targets, c.walks);
  }
}

TEST(NpcTargetPick, EveryPlacedObjectCanBeTheOneWalkedAround) {
  // A fixed seed makes the draws the same on every run.
  Quenmar::Network::QmNetRandom::Seed(3);
  EXPECT_EQ(QmPickTargetIndex(1), 0);
  for (int32_t count : {2, 3, 5}) {
    std::map<int32_t, int> picks;
    // With even odds among five, 400 draws miss a given index with a chance of 0.8 to the power
    // 400, which is practically nil. The map is sorted, so its first and last keys are the lowest
    // and highest index picked.
    for (int i = 0; i < 400; ++i) ++picks[QmPickTargetIndex(count)];
    EXPECT_EQ(static_cast<int32_t>(picks.size()), count) << "the last object too";
    EXPECT_EQ(picks.begin()->first, 0);
    EXPECT_EQ(picks.rbegin()->first, count - 1);
  }
}

TEST_F(NpcTest, ATapFollowsTheLinkOfTheStepKind) {
  // A walk's own link is 0, so a tap during it does nothing even with the other link set; a
  // standing step takes the other link at once.
  auto walk = Step(1001, eQmNPCAItype::MoveToPoints, 1002, 3, true);
  walk->Move_Point_TileCoord = {1, 0};
  walk->Totarget_TouchLinkAIID = 1050;
  auto stand = Step(1002, eQmNPCAItype::NPCSpwan, 0, 30);
  stand->Totarget_TouchLinkAIID = 1050;
  auto group = Group(4000, 9, Type_AITargetType::NPCVISIT, {walk, stand, Step(1050, eQmNPCAItype::NPCSpwan, 0, 30)});
  rt::Ref<QmNPCAICtrl> ctrl = Visit(group);
  ASSERT_TRUE(ctrl);
  Seconds(1);
  Body(ctrl.Get())->OnClickNPC();
  Seconds(0.1);
  EXPECT_EQ(ctrl->cAIData->AIID, 1001);
  EXPECT_TRUE(ctrl->HasScriptRoutine());
  // The script reaches 1002 through the walk's ordinary next step, which shows that the earlier
  // tap left it undisturbed.
  ASSERT_TRUE(Until([&] { return ctrl->cAIData && ctrl->cAIData->AIID == 1002; }, 10));
  Body(ctrl.Get())->OnClickNPC();
  Seconds(0.1);
  EXPECT_EQ(ctrl->cAIData->AIID, 1050);
  // The jump keeps a script running at 1050, where it stands for 30 s, instead of just stopping
  // the old one.
  EXPECT_TRUE(ctrl->HasScriptRoutine());
}

TEST_F(NpcTest, AWalkCutShortByATapSaysNothingForTheStepItLeft) {
  auto walk = Step(1001, eQmNPCAItype::MoveToPoints, 0, 1, true);
  // The target is far enough away that the NPC is still walking when it is tapped after 0.3 s.
  walk->Move_Point_TileCoord = {9, 9};
  walk->Move_ArriveText_Eng = "Arrived";
  // This is the link a tap follows during a walk, unlike Totarget_TouchLinkAIID.
  walk->Move_TouchLinkAIID = 1050;
  auto group = Group(4100, 9, Type_AITargetType::NPCVISIT, {walk, Step(1050, eQmNPCAItype::NPCSpwan, 0, 30)});
  rt::Ref<QmNPCAICtrl> ctrl = Visit(group);
  ASSERT_TRUE(ctrl);
  Seconds(0.3);
  ASSERT_NE(Body(ctrl.Get())->MyCoord(), TileCoord(9, 9)) << "still walking";
  Body(ctrl.Get())->OnClickNPC();
  // Three seconds are watched in slices of 0.2 s, since one look at the end could miss a line that
  // had shown and closed again.
  for (int i = 0; i < 15; ++i) {
    Seconds(0.2);
    ASSERT_FALSE(windows->talk->IsShowWindow()) << "the left walk's arrival line never shows";
  }
  EXPECT_EQ(ctrl->cAIData->AIID, 1050);
  EXPECT_FALSE(ctrl->isShowPopupNPCTalk);
}

TEST_F(NpcTest, AScriptStartedWhileTheExitFlagIsSetEndsAtOnceAndAQuestTapOpensNothing) {
  // Nothing sets the flag, but a set flag keeps its two effects.
  auto group = Group(Constants::NPC_QUEST_AIGRPID, 7, Type_AITargetType::NPCQUEST,
                     {Step(9991, eQmNPCAItype::NPCSpwan, 0, 30, true)});
  manager->SpwanQuestNPC(7, 70);
  // currentNPCHandler leads to the quest NPC just spawned, as it is the only one out.
  rt::Ref<QmNPCAICtrl> ctrl = Ctrl(manager->currentNPCHandler.Get());
  ASSERT_TRUE(ctrl);
  Seconds(0.1);
  Body(ctrl.Get())->OnClickNPC();
  // The tap opens the quest window with the quest's id, 70, not the NPC's id, 7.
  EXPECT_EQ(windows->quests, (std::vector<int32_t>{70}));
  EXPECT_EQ(ctrl->cAIData->AIID, 9991) << "a quest NPC's tap never changes its script";
  // The running script is stopped first so that the new start is what meets the flag.
  ctrl->StopNPCAI();
  ctrl->StartedExit = true;
  ctrl->StartNPCAI(group, 9991);
  Seconds(0.1);
  EXPECT_FALSE(ctrl->HasScriptRoutine());
  EXPECT_FALSE(ctrl->isStart);
  Body(ctrl.Get())->OnClickNPC();
  // The one entry is from the first tap; the second added none.
  EXPECT_EQ(windows->quests.size(), 1u);
}

}  // namespace
}  // namespace npc_test
