/*
 * Exercises the stack of UI modes behind QmUIMode: beginning a mode puts it on top, ending it
 * uncovers the one below, and the windows follow in batches. The fixture supplies window and mode
 * rows, starts on Room and logs a line for each batch. The first four tests change the stack, call
 * RunBatches to let the window work happen, then compare the stack, the windows shown and the log.
 * The last one reaches the same stack through a button component, with its delay and the
 * tutorial's gate in the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/task/qm_task_steps.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "../../../framework_fixture.h"
#include "runtime/engine/game_object.h"
#include "ui_base/framework/modes/qm_ui_mode_handler.h"
#include "ui_base/shared/qm_ui_tutorial.h"

namespace framework_test {
namespace {

using W = eQmWindowType;
using M = eQmUIMode;

class ModeStackTest : public FrameworkTest {
 protected:
  void SetUp() override {
    UseRows({W::Room_Hud_Top, W::Room_Hud_Menu, W::Room_Hud_Quest, W::Inventory_main, W::Craft_Select,
             W::Craft_Result});
    // The second list holds windows that belong to the mode but stay closed when it begins: Room
    // opens Top and Menu and leaves Quest out, and Inventory leaves out Room_Hud_Top even though
    // Room had it on screen.
    UseModes({Mode(M::Room, {W::Room_Hud_Top, W::Room_Hud_Menu, W::Room_Hud_Quest}, {W::Room_Hud_Quest}),
              Mode(M::Inventory, {W::Inventory_main, W::Room_Hud_Top}, {W::Room_Hud_Top}),
              Mode(M::Craft_Select, {W::Craft_Select}), Mode(M::Craft_Result, {W::Craft_Result}),
              Mode(M::Craft_Ready, {})});
    // A log line reads key, current mode, slash, ended mode, so "Room Room/Inventory" is the batch
    // that shows Room again after Inventory ended.
    before = QmUIGlobalWindowMgr::OnEvent_ShowHideBatchProcessingBefore.Connect(
        [this](const std::string& key, const QmUIModeArgs& a) {
          batches.push_back(key + " " + rt::EnumName(a.CurrentMode) + "/" + rt::EnumName(a.EndMode));
        });
    QmUIMode::Init(M::Room);
    QmUIMode::Begin(M::Room, QmUIMode::useWindowTask);
    RunBatches();
    batches.clear();
  }
  rt::ScopedConnection before;
  std::vector<std::string> batches;
};

TEST_F(ModeStackTest, EndingAModeRestoresTheCoveredModesWindowsThatWereOnScreen) {
  EXPECT_EQ(ShownList(), (std::vector<W>{W::Room_Hud_Top, W::Room_Hud_Menu}));
  Mgr()->ShowWindow(W::Room_Hud_Quest, true);  // opened by hand, not a default of the mode
  RunBatches();

  // Beginning Inventory has to remember what Room had open at this moment, Quest included, because
  // the defaults alone could not bring Quest back.
  EXPECT_TRUE(QmUIMode::Begin(M::Inventory, QmUIMode::useWindowTask));
  RunBatches();
  EXPECT_EQ(ShownList(), std::vector<W>{W::Inventory_main}) << "only the new mode's default windows";
  EXPECT_EQ(QmUIMode::Array(), (std::vector<M>{M::Inventory, M::Room}));

  QmUIMode::End(M::Inventory, QmUIMode::useWindowTask);
  RunBatches();
  EXPECT_EQ(ShownList(), (std::vector<W>{W::Room_Hud_Top, W::Room_Hud_Menu, W::Room_Hud_Quest}));
  EXPECT_EQ(QmUIMode::EndMode(), M::Inventory);
  EXPECT_EQ(QmUIMode::Current(), M::Room);
  EXPECT_EQ(batches, (std::vector<std::string>{"Inventory Inventory/None", "Room Room/Inventory"}));

  // Beginning the mode under the top is ending the top.
  QmUIMode::Begin(M::Inventory, QmUIMode::useWindowTask);
  RunBatches();
  EXPECT_TRUE(QmUIMode::Begin(M::Room, QmUIMode::useWindowTask));
  RunBatches();
  EXPECT_EQ(QmUIMode::Array(), std::vector<M>{M::Room});
  EXPECT_EQ(QmUIMode::EndMode(), M::Inventory);
}

TEST_F(ModeStackTest, ADeeperModeIsBroughtUpWithEverythingAboveItDiscarded) {
  for (M m : {M::Inventory, M::Craft_Select, M::Craft_Result}) QmUIMode::Begin(m, QmUIMode::useWindowTask);
  RunBatches();
  EXPECT_EQ(QmUIMode::Array(), (std::vector<M>{M::Craft_Result, M::Craft_Select, M::Inventory, M::Room}));
  batches.clear();
  // Two modes, Craft_Result and Craft_Select, are popped on the way down, yet the ended mode reads
  // None in the one batch that follows, as it does for an ordinary begin.
  EXPECT_TRUE(QmUIMode::Begin(M::Inventory, QmUIMode::useWindowTask));
  RunBatches();
  EXPECT_EQ(QmUIMode::Array(), (std::vector<M>{M::Inventory, M::Room}));
  EXPECT_EQ(batches, std::vector<std::string>{"Inventory Inventory/None"}) << "the pops show nothing";
  EXPECT_EQ(ShownList(), std::vector<W>{W::Inventory_main});
}

TEST_F(ModeStackTest, EndListRunsOneBatchAndEdgeCasesChangeNothing) {
  QmUIMode::Begin(M::Craft_Select, QmUIMode::useWindowTask);
  QmUIMode::Begin(M::Craft_Ready, QmUIMode::useWindowTask);
  RunBatches();
  batches.clear();
  // The list runs from the top down, matching the stack. Both ends share one batch whose key
  // spells out the list, and its ended mode is the last one taken off, Craft_Select.
  QmUIMode::EndList(0, {M::Craft_Ready, M::Craft_Select});
  RunBatches();
  EXPECT_EQ(QmUIMode::Array(), std::vector<M>{M::Room});
  EXPECT_EQ(batches, std::vector<std::string>{"QmUIMode.EndList<Craft_Ready,Craft_Select> Room/Craft_Select"});

  batches.clear();
  EXPECT_FALSE(QmUIMode::Begin(M::None, QmUIMode::useWindowTask));
  EXPECT_TRUE(QmUIMode::Begin(M::Room, QmUIMode::useWindowTask)) << "the current mode";
  QmUIMode::End(M::Inventory, QmUIMode::useWindowTask);  // not on top
  EXPECT_EQ(QmUIMode::EndMode(), M::Craft_Select);
  QmUIMode::End(M::Room, QmUIMode::useWindowTask);  // the default alone stays
  EXPECT_EQ(QmUIMode::Array(), std::vector<M>{M::Room});
  // Ending the last mode is recorded even though Room is kept, so EndMode can name the mode that
  // is still current.
  EXPECT_EQ(QmUIMode::EndMode(), M::Room);
  EXPECT_TRUE(batches.empty());
}

TEST_F(ModeStackTest, ABlockedModeRefusesTheWholeListAndAQueuedChangeWaitsForItsStep) {
  // The limit blocks Craft_Result alone. Inventory stands before it in the list and could begin,
  // so a list handled one mode at a time would have left Inventory on the stack.
  Mgr()->GetModeData(M::Craft_Result)->LimitOptionOr = eQmUILimitOption::Live;
  EXPECT_FALSE(QmUIMode::BeginList(QmUIMode::useWindowTask, {M::Inventory, M::Craft_Result}));
  EXPECT_EQ(QmUIMode::Array(), std::vector<M>{M::Room});
  EXPECT_FALSE(QmUIMode::IsCanBegin(M::Craft_Result));

  // With useModeTask the stack changes now, the windows when the flow reaches the step.
  ASSERT_TRUE(QmTask::Get()->BeginTaskGroup("flow"));
  // The wait keeps the flow busy for 0.2 s, so the window step queued behind it by the next Begin
  // is still pending after three frames.
  QmTask::Get()->AddTaskAtLast(std::make_shared<QmTask_WaitTime>(0.2f));
  ASSERT_TRUE(QmTask::Get()->PlayTaskGroup("flow"));
  QmUIMode::Begin(M::Inventory, QmUIMode::useModeTask | QmUIMode::useWindowTask);
  EXPECT_EQ(QmUIMode::Current(), M::Inventory);
  h.Step(3);
  EXPECT_FALSE(Shown(W::Inventory_main));
  for (int i = 0; i < 60; ++i) h.Step();
  RunBatches();
  EXPECT_TRUE(Shown(W::Inventory_main));

  // SecondMode opens directly over the default mode, showing only the final set.
  batches.clear();
  // Inventory lies between Room and the new mode here; it is dropped in the same batch, so its
  // windows do not reappear on the way.
  QmUIMode::SecondMode(M::Craft_Select, QmUIMode::useWindowTask);
  RunBatches();
  EXPECT_EQ(QmUIMode::Array(), (std::vector<M>{M::Craft_Select, M::Room}));
  EXPECT_EQ(batches.size(), 1u);
  EXPECT_EQ(ShownList(), std::vector<W>{W::Craft_Select});
}

// The tutorial as the mode handler's gate sees it.
class Tutorial : public QmUINoTutorial {
 public:
  bool running = false;
  bool IsStartTutorial() override { return running; }
  bool HasManager() override { return true; }
  // This is matched against the name of the game object holding the handler, which is why renaming
  // that object to GoShop opens the gate.
  std::string TargetButtonName() override { return "GoShop"; }
};

TEST_F(ModeStackTest, AModeButtonChecksAtTheClickActsAfterItsDelayAndObeysTheTutorial) {
  rt::GameObject* go = rt::GameObject::Create("GoCraft");
  go->SetActive(false);
  auto* handler = go->AddComponent<QmUIModeHandler>();
  handler->modeName = "Craft_Select";
  handler->WaitSeconds = 0.5f;
  go->SetActive(true);  // the name resolves when the object wakes
  ASSERT_EQ(handler->mode, M::Craft_Select);
  handler->BeginMode();
  QmUIMode::Begin(M::Inventory, QmUIMode::useWindowTask);  // something else happens meanwhile
  h.Step(15);
  EXPECT_EQ(QmUIMode::Current(), M::Inventory);
  h.Step(30);
  EXPECT_EQ(QmUIMode::Current(), M::Craft_Select) << "begun half a second later, unchecked again";
  // The whole stack is searched, not just its top: Inventory lies below Craft_Select and is still
  // found.
  EXPECT_TRUE(QmUtil::IsExistModeNow({M::Inventory}));
  EXPECT_FALSE(QmUtil::IsExistModeNow({M::Shop_Main, M::Craft_Result}));

  // During the tutorial only its target button changes the mode.
  auto tutorial = std::make_shared<Tutorial>();
  tutorial->running = true;
  UITutorialSeam().Install(tutorial);
  handler->WaitSeconds = 0;
  handler->EndMode();
  EXPECT_EQ(QmUIMode::Current(), M::Craft_Select) << "not the tutorial's button";
  go->SetName("GoShop");
  handler->EndMode();
  EXPECT_EQ(QmUIMode::Current(), M::Inventory);
  UITutorialSeam().Reset();
}

}  // namespace
}  // namespace framework_test
