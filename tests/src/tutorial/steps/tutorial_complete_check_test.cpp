// The completion check: each kind completes on what the hooks and the world show, the check
// is polled every frame, the skip flag makes it pass through, a save ends it, and the action
// record is cleared when it ends.

#include <memory>
#include <string>

#include "context/edit/cd_edit_mode.h"
#include "context/qm_context_tutorial.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_tutorial.h"
#include "network/messages/shop_messages.h"
#include "tutorial/qm_tutorial_answers.h"
#include "tutorial/steps/qm_task_tutorial_step_complete_check.h"
#include "../tutorial_steps_fixture.h"

namespace tutorial_steps_test {
namespace {

using Check = QmTask_TutorialStep_CompleteCheck;
using C = TCompleteType;

// Every test here begins with the tutorial already started. The base SetUp has to run first,
// because StartTutorial is called on the manager that the base fixture provides.
class CompleteCheckTest : public TutorialStepsTest {
 protected:
  void SetUp() override {
    TutorialStepsTest::SetUp();
    m_->StartTutorial();
  }
  // The fields come in by value, so adding the id does not touch the caller's json. The fixed id
  // 101 overwrites a TutorialStepId given by a test.
  std::shared_ptr<Check> MakeCheck(nlohmann::json fields) {
    fields["TutorialStepId"] = 101;
    return Make<Check>("QmTask_TutorialStep_CompleteCheck", fields);
  }
};

// Each case runs one step through two actions: the wrong one must leave it waiting, the right one
// must end it. For the counted kinds the wrong action is a correct one too few: two harvests of
// item 5 against a target of 3, then the third.
TEST_F(CompleteCheckTest, EachKindCompletesOnlyOnItsOwnRecord) {
  struct Case {
    const char* name;
    nlohmann::json fields;
    std::function<void(QmTutorialManager&)> wrong, right;
  };
  // Some lambdas write the manager's record directly, others go through the hook that game code
  // would call. The farm case needs two plots, so the purchase at (1, 1) counts as wrong and the
  // one at (2, 1) brings the count to 2.
  const Case cases[] = {
      {"tap", {{"completeType", 0}, {"Target_ObjectId", 40}}, [](auto& m) { m.TouchedItemId = 41; },
       [](auto& m) { m.TouchedItemId = 40; }},
      {"long touch", {{"completeType", 1}, {"Target_ObjectId", 40}}, [](auto& m) { m.TouchedItemId = 40; },
       [](auto& m) { m.LongTouchedItemId = 40; }},
      {"buy", {{"completeType", 4}, {"Target_ObjectId", 40}}, [](auto& m) { m.SellItemId = 40; },
       [](auto& m) { m.CheckTutorialItemBuy(40); }},
      {"harvest three", {{"completeType", 7}, {"Target_ObjectId", 5}, {"Target_Amount", 3}},
       [](auto& m) { m.CheckTutorialItemHarvestOne(5); m.CheckTutorialItemHarvestOne(5); },
       [](auto& m) { m.CheckTutorialItemHarvestOne(5); }},
      {"harvest now", {{"completeType", 8}, {"Target_ObjectId", 5}}, [](auto& m) { m.CheckTutorialItemHarvestNow(6); },
       [](auto& m) { m.CheckTutorialItemHarvestNow(5); }},
      {"farms bought", {{"completeType", 12}, {"Target_Amount", 2}},
       [](auto& m) { m.CheckTutorialFarmBuy(Constants::Farm_Id, 1, TileCoord(1, 1)); },
       [](auto& m) { m.CheckTutorialFarmBuy(Constants::Farm_Id, 1, TileCoord(2, 1)); }},
      {"button", {{"completeType", 14}, {"TargetButtonName", "Btn_Shop"}},
       [](auto& m) { m.CheckTutorial_ButtonClick("Btn_Back"); }, [](auto& m) { m.CheckTutorial_ButtonClick("Btn_Shop"); }},
      {"drop", {{"completeType", 16}, {"Target_ObjectId", 12}}, [](auto& m) { m.Drop_TargetId = 13; },
       [](auto& m) { m.Drop_TargetId = 12; }},
  };
  // The cases share one manager. A record left over from one case would be seen by the next, so
  // the clearing tested at the end of the loop also keeps the cases apart.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto step = MakeCheck(c.fields);
    rt::RoutineHandle h = Start(step);
    // The step gets time to reach its wait, so that the awaited type is published and the wrong
    // action falls into the polling.
    Frames(30);
    EXPECT_EQ(m_->CurrentCompleteType, step->completeType) << "awaited while it runs";
    c.wrong(*m_);
    Frames(5);
    // This is an ASSERT because a step that has already ended would make the right action and the
    // Finish below meaningless. A failure leaves the whole test, so later cases do not run.
    ASSERT_TRUE(h.IsRunning()) << "a record of something else does not complete it";
    c.right(*m_);
    EXPECT_GE(Finish(h, 5), 0) << "polled once a frame";
    EXPECT_EQ(m_->CurrentCompleteType, C::None);
    // The list also covers fields that the case's own kind does not look at. In the buy case the
    // wrong action leaves 40 in SellItemId, and that has to be gone too.
    for (int32_t v : {m_->TouchedItemId, m_->LongTouchedItemId, m_->BuyItemId, m_->SellItemId, m_->Harvest_Item_Count,
                      m_->BuyFarmCount, m_->Drop_TargetId})
      EXPECT_EQ(v, 0) << "the record is cleared when the check ends";
    EXPECT_EQ(m_->Click_Button_Name, "");
    // Dragging is locked again once the check is over, whatever the kind. The planting test below
    // shows the lock taken off while that kind waits.
    EXPECT_TRUE(m_->LockItemDrag);
  }
}

// Here the tap takes the whole route from the placed object through the installed answers to the
// manager, where the table above writes TouchedItemId by hand.
TEST_F(CompleteCheckTest, APlacedObjectsTapReachesTheCheckThroughTheGate) {
  ContextTutorialSeam().Install(std::make_shared<QmTutorialContextAnswers>());
  QmPlacementObject* chair = Place(40, TileCoord(2, 2));
  QmPlacementObject* lamp = Place(41, TileCoord(5, 5));
  Constants::TUTO_TargetItemId = 40;  // armed by the arrow before
  auto step = MakeCheck({{"completeType", 0}, {"Target_ObjectId", 40}});
  rt::RoutineHandle h = Start(step);
  Frames(30);
  EXPECT_FALSE(lamp->OnReleaseObject(false)) << "the gate lets only the target through";
  // The tap made while this flag is set is on the right item, yet it is lost and not kept for
  // later. That is why the chair has to be released a second time once the flag is off.
  m_->OnCameraMoving = true;
  chair->OnReleaseObject(false);
  Frames(3);
  EXPECT_TRUE(h.IsRunning()) << "a tap while the camera moves for the tutorial does not count";
  m_->OnCameraMoving = false;
  chair->OnReleaseObject(false);
  EXPECT_GE(Finish(h, 3), 0);
  // The armed item lives outside the fixture's objects, so it is put back by hand. Left at 40, it
  // could still be seen by a later test in the same process.
  Constants::TUTO_TargetItemId = 0;

  // The check has ended and its target was 40, so recording 41 shows that a long touch needs
  // neither a waiting step nor a matching item.
  ContextTutorialSeam().Get().RecordObjectTouch(41, true);
  EXPECT_EQ(m_->LongTouchedItemId, 41) << "a long touch is always recorded";
}

// The sale is recorded before the step even exists. A check that cleared the record on entry, and
// not only at its end, would lose it and wait for a second sale.
TEST_F(CompleteCheckTest, ASaleBeforeTheCheckCountsAndTheClickMaskWaitsForTheDelay) {
  m_->CheckTutorialItemSell(40);
  auto step = MakeCheck({{"completeType", 5}, {"Target_ObjectId", 40}, {"HideClickMask_Delay", 0.3}});
  // The lower bound shows that the delay of 0.3 is really waited out. The upper bound shows that
  // nothing more is waited for after it.
  const int frames = Run(step);
  EXPECT_GE(frames, 15) << "the mask lifts after its delay first";
  EXPECT_LE(frames, 20) << "then the first evaluation holds";
}

// The area is given by two corners and both belong to it. With x from 3 to 5 and y from 3 to 4,
// the start tile (6, 4) fits in y but is one too far in x, while (5, 4) sits on both upper limits.
TEST_F(CompleteCheckTest, TheAvatarMustStandInsideTheArea) {
  QmObjectHandler* me = Character(TileCoord(6, 4), QmObjectHandler::eDisplay::MyChar, /*unique=*/true);
  ASSERT_EQ(QmObjectHandler::UniqueRoomCharHandler(), me);
  auto step = MakeCheck({{"completeType", 2}, {"Target_TileCoord_X", 3}, {"Target_TileCoord_Y", 3},
                         {"Target_TileCoordEnd_X", 5}, {"Target_TileCoordEnd_Y", 4}});
  rt::RoutineHandle h = Start(step);
  Frames(30);
  EXPECT_TRUE(h.IsRunning()) << "(6, 4) is outside (3, 3)-(5, 4)";
  // No hook reports this move, so the step can end only by reading the avatar's position again
  // while it waits.
  me->CharObj()->SetPositionByTileCoord(TileCoord(5, 4), false);
  EXPECT_GE(Finish(h, 5), 0) << "the far corner belongs to the area";
}

TEST_F(CompleteCheckTest, PlantingCountsEachCropAndTakesTheEditWallet) {
  CDEditMode* edit = CDEditMode::Get();
  ASSERT_NE(edit, nullptr);
  // The edit profile gets its own amounts before the step starts. The same 700 and 9 are looked
  // for in the user's profile once the third crop has ended the check.
  edit->EditProfile = std::make_shared<CDEditModeProfile>();
  edit->EditProfile->SetGold(700);
  edit->EditProfile->SetHeart(9);
  auto step = MakeCheck({{"completeType", 6}, {"Target_ObjectId", 7}, {"Target_Amount", 3}});
  rt::RoutineHandle h = Start(step);
  Frames(30);
  EXPECT_TRUE(objects_->IgnoreTimer) << "the hold timer is off while planting";
  EXPECT_FALSE(m_->LockItemDrag);
  m_->CheckTutorialItemFarming(7);
  // The same crop id is reported twice and counts twice, so the record is a running count and not
  // a set of ids: 2 of 3 here, 3 after the next call.
  m_->CheckTutorialItemFarming(7);
  Frames(5);
  EXPECT_TRUE(h.IsRunning()) << "two of three";
  m_->CheckTutorialItemFarming(7);
  EXPECT_GE(Finish(h, 5), 0);
  const CDProfile& wallet = *ClientData::MyUser()->Profile;
  EXPECT_EQ(wallet.Gold(), 700);
  EXPECT_EQ(wallet.Heart(), 9);
  EXPECT_FALSE(objects_->IgnoreTimer);
}

// The step opens the window lock and publishes the awaited button name for the length of its wait
// only. Both must be back when it ends, or the next step would start with windows unlocked and an
// old target.
TEST_F(CompleteCheckTest, AButtonClickLeavesTheWindowLockOn) {
  auto step = MakeCheck({{"completeType", 14}, {"TargetButtonName", "Btn_Ok"}});
  rt::RoutineHandle h = Start(step);
  Frames(30);
  EXPECT_EQ(m_->Click_Target_Button_Name, "Btn_Ok");
  EXPECT_FALSE(m_->Lock_UI_Open) << "the target's window may open";
  m_->CheckTutorial_ButtonClick("Btn_Ok");
  EXPECT_GE(Finish(h, 5), 0);
  EXPECT_TRUE(m_->Lock_UI_Open);
  EXPECT_EQ(m_->Click_Target_Button_Name, "");
}

// One step object is run twice, so it must be able to start afresh. In the second run
// Target_ObjectId is still 301 while 300 is dropped, so the match cannot rest on Target_ObjectId
// alone.
TEST_F(CompleteCheckTest, ADroppedClothMatchesEitherGendersItem) {
  ClientData::MyUser()->Profile->SetGender(1);
  auto step = MakeCheck({{"completeType", 17}, {"Target_ClothId_Male", 300}, {"Target_ClothId_Female", 301}});
  // This object is never handed the step, yet its answers change when the step starts, so they
  // come from shared tutorial state.
  QmTutorialUIAnswers ui;
  EXPECT_FALSE(ui.IsDropClothStep());
  EXPECT_TRUE(ui.KeepsTargetNames()) << "nothing awaited keeps the armed names";
  for (int32_t dropped : {301, 300}) {
    rt::RoutineHandle h = Start(step);
    Frames(30);
    EXPECT_TRUE(ui.IsDropClothStep()) << "the dress room lets its slots be dragged";
    EXPECT_FALSE(ui.KeepsTargetNames());
    EXPECT_EQ(step->Target_ObjectId, 301) << "a female player's item";
    m_->Drop_TargetId = dropped;
    EXPECT_GE(Finish(h, 5), 0) << dropped;
  }
}

TEST_F(CompleteCheckTest, KindsThatNeverHold) {
  struct Case {
    const char* name;
    nlohmann::json fields;
  };
  for (const Case& c : {Case{"window check of no UI type", {{"completeType", 10}, {"Target_UI_Type", 0}}},
                        Case{"crafting slider without the crafting window", {{"completeType", 9}}},
                        Case{"sell slider without the sell window", {{"completeType", 18}}},
                        Case{"None", {{"completeType", 19}}}}) {
    auto step = MakeCheck(c.fields);
    // Run gives -1 when the step has not ended within the frames allowed, here 120.
    EXPECT_EQ(Run(step, 120), -1) << c.name;
    // A step that never completes has to be stopped by hand, or it would still be waiting beside
    // the one of the next case.
    m_->StopAllRoutines();
  }
}

// Nothing is tapped, so ending within two frames can only come from the skip. The sale of item 3
// is put in beforehand to give the clearing something to remove.
TEST_F(CompleteCheckTest, TheSkipFlagPassesThroughWithoutWaitingOrSaving) {
  m_->ignoreUntilNextSavePoint = true;
  m_->SellItemId = 3;
  auto step = MakeCheck({{"completeType", 0}, {"Target_ObjectId", 40}, {"NeedSave", true}, {"SavePointId", 1}});
  EXPECT_LE(Run(step), 2);
  EXPECT_EQ(m_->SellItemId, 0) << "the record is still cleared";
  EXPECT_TRUE(m_->ignoreUntilNextSavePoint) << "no save: the flag stays";
}

TEST_F(CompleteCheckTest, TheNetworkWaitEndsOnTheExpectedAnswerOrAtOnceOffline) {
  auto step = MakeCheck({{"completeType", 4}, {"Target_ObjectId", 40}, {"NeedCheck_Network_Sucess", true},
                         {"CheckResType", 1}});
  // The purchase is recorded up front, so the action is already fulfilled and only the missing
  // answer can hold the step back.
  m_->CheckTutorialItemBuy(40);
  rt::RoutineHandle h = Start(step);
  Frames(40);
  EXPECT_TRUE(h.IsRunning()) << "no answer yet";
  m_->SetResStatus(&SellItemRes::StaticTypeInfo(), 200);
  Frames(5);
  EXPECT_TRUE(h.IsRunning()) << "another answer";
  // The answer is of the expected type, but status 110 counts as a failure where 200 counts as
  // success. The record is emptied, so only the next answer can end the wait.
  m_->SetResStatus(&ContinuousBuyGoodsRes::StaticTypeInfo(), 110);
  EXPECT_EQ(m_->CheckResType, nullptr) << "a failed answer clears the record";
  m_->SetResStatus(&ContinuousBuyGoodsRes::StaticTypeInfo(), 200);
  EXPECT_GE(Finish(h, 5), 0);

  QmNetwork::Kind = eQmNetworkKind::Client;
  m_->SetResStatus(nullptr, 200);
  // The first run cleared the purchase when it ended, so it is recorded again. The previous answer
  // is wiped as well, so it cannot be what ends this run.
  m_->CheckTutorialItemBuy(40);
  const int frames = Run(step);
  EXPECT_GE(frames, 0) << "the local mode waits one frame";
  EXPECT_LE(frames, 22);
}

TEST_F(CompleteCheckTest, AnAlreadySavedPointIsNotSavedAgain) {
  ClientData::MyUser()->Tutorial->Complete_SavePointList = {4};
  // With the skip flag on, the step would pass through and never come to the question of saving,
  // so the flag is turned off explicitly.
  m_->ignoreUntilNextSavePoint = false;
  auto step = MakeCheck({{"completeType", 5}, {"Target_ObjectId", 40}, {"NeedSave", true}, {"SavePointId", 4}});
  m_->CheckTutorialItemSell(40);
  // The value serves as a marker: beginning a save sets it to false, so finding it still true
  // shows that none was begun.
  m_->IsSaveComplete = true;
  EXPECT_GE(Run(step), 0);
  EXPECT_TRUE(m_->IsSaveComplete) << "no save request cleared it";
}

}  // namespace
}  // namespace tutorial_steps_test
