/*
 * Tests of the daily-mission state that CDDailyMissionMain derives from server records and the
 * table rows inserted during setup. A record goes in through DataInit, whose second argument
 * selects replacing the held record (true) or merging into it (false). The results are then read
 * from the user's HUD values, from the rewards and steps held by Main(), and from the recorded
 * icon signals. Single missions are filled separately with SetByDB, which combines a step with its
 * table row and the player's inventory.
 */
#include "context/character/cd_char.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/mission/cd_daily_mission.h"
#include "gamedata/world/daily_mission_info_table.h"
#include "gamedata/world/daily_mission_reward_table.h"
#include "gamedata/world/step_type.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "../progression_fixture.h"

namespace player_test {
namespace {

// Missions 1 (have 3 of item 40), 2 (have 1 of the unique item 41), 3 (a zone step without a
// mission text); total rewards of level 10: gold 100, item 40 x 2, heart 5.
class DailyMissionTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    OpenWith<DBC_DailyMissionInfoTable, DBC_DailyMissionRewardTable, DBC_StepType>(
        "INSERT INTO ItemData (ItemId, UseSlot, IsUnique, ItemType) VALUES (40, 1, 0, 0), (41, 1, 1, 0);"
        "INSERT INTO ZoneList (ZoneId, FieldId, IconId) VALUES (900, 1, 'zone_icon');"
        "INSERT INTO DailyMissionInfoTable (MissionId, ReqLevel, StepDesc_Jpn, MissionDesc_Jpn, StepType,"
        " Value1, Value2, RewType1, RewStatusValue1, RewItemId1, RewItemCnt1) VALUES"
        " (1, 5, 'have three', 'collect', 5, 40, 3, 5, 0, 40, 1), (2, 5, 'wear one', 'w', 5, 41, 1, 2, 30, 0, 0),"
        " (3, 5, 'open zone', '', 9, 900, 1, 0, 0, 0, 0);"
        "INSERT INTO DailyMissionRewardTable (RewardLv, RewType1, RewStatusValue1, RewType2, RewItemId2,"
        " RewItemCnt2, RewType3, RewStatusValue3) VALUES (10, 2, 100, 5, 40, 2, 3, 5);"
        "INSERT INTO StepType (StepType, StepTypeIcon, StepValue1Type) VALUES (5, 'have', 0), (9, 'zone', 1);");
    user_ = &NewLogin();
    // Keeps each signalled value in order, so a test can check how often the icon was signalled as
    // well as its last state.
    icon_ = Main().OnShowDailyMissionIcon().Connect([this](bool show) { icons_.push_back(show); });
  }
  // Builds a record keyed by mission id. With withMission false, userDailyMission stays null, like
  // an answer that carries steps alone. The openLevel of 10 matches the RewardLv of the one
  // total-reward row, so changing either alone breaks the reward checks.
  static std::shared_ptr<UserDailyMissionInfo> Info(std::initializer_list<std::pair<int32_t, int32_t>> steps,
                                                    bool withMission = true, int32_t missionState = 0) {
    auto info = std::make_shared<UserDailyMissionInfo>();
    if (withMission) {
      info->userDailyMission = std::make_shared<UserDailyMission>();
      info->userDailyMission->openLevel = 10;
      info->userDailyMission->state = missionState;
      info->userDailyMission->missionTime = 0;
    }
    // Creates the map even when no steps are given, so Info({}) holds an empty map rather than
    // none.
    info->userDailyMissionSteps.emplace();
    for (auto [key, state] : steps) {
      auto step = std::make_shared<UserDailyMissionStep>();
      step->missionId = key;
      step->state = state;
      (*info->userDailyMissionSteps)[key] = step;
    }
    return info;
  }
  CDDailyMissionMain& Main() { return *CDDailyMissionMain::Get(); }
  CDUser* user_ = nullptr;
  std::vector<bool> icons_;
  // Declared after icons_ and therefore destroyed before it, so the handler is disconnected while
  // the vector it writes to still exists.
  rt::ScopedConnection icon_;
};

// Count and complete icon are separate results. States 0, 0, 1 give a count of 2, yet the step at
// 1 brings up the icon and hides the count. States 0, 0 show the count instead. With both steps at
// 2 the count is 0 and the icon shows, the mission itself still being at state 0.
TEST_F(DailyMissionTest, TheHudCountsOpenStepsAndShowsTheCompleteIcon) {
  struct Case {
    std::vector<std::pair<int32_t, int32_t>> steps;
    int64_t count;
    bool completeIcon, countShown;
  };
  for (const Case& c : {Case{{{1, 0}, {2, 0}, {3, 1}}, 2, true, false}, Case{{{1, 0}, {2, 0}}, 2, false, true},
                        Case{{{1, 2}, {2, 2}}, 0, true, false}}) {
    auto info = std::make_shared<UserDailyMissionInfo>(*Info({}));
    for (auto [key, state] : c.steps) {
      // missionId is left unset here; the map key alone tells the steps apart.
      auto step = std::make_shared<UserDailyMissionStep>();
      step->state = state;
      (*info->userDailyMissionSteps)[key] = step;
    }
    Main().DataInit(info, true);
    EXPECT_EQ(user_->DailyMissionCount(), c.count);
    EXPECT_EQ(user_->DailyMissionCompleteIconShow(), c.completeIcon);
    EXPECT_EQ(user_->DailyMissionCountShow(), c.countShown);
    EXPECT_EQ(QmDailyMissionNeighbours::DAILYMISSON_ISUPDATED, c.completeIcon);
  }
  // Still three entries after three DataInit calls: the list is rebuilt each time, not appended
  // to. Its order is that of the row's reward slots.
  ASSERT_EQ(Main().TotalRewards.size(), 3u);
  EXPECT_EQ(Main().TotalRewards[0]->statusValue, 100);
  EXPECT_EQ(Main().TotalRewards[1]->itemId, 40);
  EXPECT_EQ(Main().TotalRewards[1]->itemCnt, 2);
  EXPECT_EQ(Main().TotalRewards[2]->statusValue, 5);
  EXPECT_EQ(icons_, (std::vector<bool>{true, true, true}));
}

TEST_F(DailyMissionTest, AChangedRecordMergesItsStepsAndAddsNewOnes) {
  auto login = Info({{1, 0}, {2, 0}});
  Main().DataInit(login, true);
  // A response's change: step 2 done, and a mission the held record does not know yet.
  Main().DataInit(Info({{2, 1}, {3, 0}}, false), false);
  const auto& steps = *Main().CurrentDailyMissionInfo->userDailyMissionSteps;
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps.find(2)->second->state, 1);
  EXPECT_EQ(steps.find(3)->second->state, 0);
  // Missions 1 and 3 are at state 0 and mission 2 has moved to 1, which leaves two open.
  EXPECT_EQ(user_->DailyMissionCount(), 2);
  EXPECT_EQ(login->userDailyMissionSteps->size(), 2u);  // the login's record is left as it came
  EXPECT_EQ(Main().missionOpenUserLevel, 10);           // no mission part: the level stays
  EXPECT_EQ(icons_.size(), 1u);                         // only the replacing record shows the icon

  Main().DataInit(Info({}), false);  // no steps: ignored
  EXPECT_EQ(Main().CurrentDailyMissionInfo->userDailyMissionSteps->size(), 3u);
  Main().DataInit(Info({{1, 2}}, true, 1), true);  // a login replaces the record
  EXPECT_EQ(Main().CurrentDailyMissionInfo->userDailyMissionSteps->size(), 1u);
  EXPECT_TRUE(Main().IsEnableComplete());
}

// Each of the six DataInit and CheckMissionOpenLevel calls signals once, while SetUserLevel
// signals nothing. In order: no record yet, false; record set, true; level 9 below 10, false;
// level 10 reached, true; record with mission state 2, true; the check after it, false.
TEST_F(DailyMissionTest, TheIconFollowsTheOpenLevelUntilTheTotalRewardIsTaken) {
  Main().CheckMissionOpenLevel();
  Main().DataInit(Info({{1, 0}}), true);
  user_->LevelInfo->SetUserLevel(9);
  Main().CheckMissionOpenLevel();
  user_->LevelInfo->SetUserLevel(10);
  Main().CheckMissionOpenLevel();
  Main().DataInit(Info({{1, 2}}, true, 2), true);
  Main().CheckMissionOpenLevel();
  EXPECT_EQ(icons_, (std::vector<bool>{false, true, false, true, true, false}));
}

// Progress comes from the inventory, not from the step's val, and is capped at the target: 5 of
// item 40 against a target of 3 reads 3.
TEST_F(DailyMissionTest, ItemStepsCountTheBagAndLeaveOutTheWornCopy) {
  UserDailyMissionStep step;
  step.missionId = 1;
  step.val = 0;
  user_->Inventory->AddStackItem(40, 5);
  CDDailyMission have;
  have.SetByDB(step);
  EXPECT_EQ(have.progressValue, 3);
  EXPECT_EQ(have.targetValue, 3);
  EXPECT_EQ(have.CurrentState, DailyMissionState::COMPLETED);
  EXPECT_EQ(have.mission_Desc, "collect");
  // Three entries, although mission 1's row fills only its first reward slot; the size does not
  // tell how many rewards there are.
  ASSERT_EQ(have.givenRewards.size(), 3u);
  EXPECT_EQ(have.givenRewards[0]->itemId, 40);
  EXPECT_EQ(have.StepTypeIcon, "have");

  step.missionId = 2;
  user_->Inventory->AddUniqItem(7001, 41);
  auto worn = std::make_shared<CDEquipItem>();
  worn->SetByItemId(41);
  // The bag holds one item 41 and one is worn, so 1 - 1 = 0 of the required 1.
  user_->Char->AddEquip(eEquip::Accessory1, worn);
  CDDailyMission wear;
  wear.SetByDB(step);
  EXPECT_EQ(wear.progressValue, 0);
  EXPECT_EQ(wear.CurrentState, DailyMissionState::PROGRESSING);

  step.state = 2;  // rewarded: full whatever the bag holds
  CDDailyMission rewarded;
  rewarded.SetByDB(step);
  EXPECT_EQ(rewarded.progressValue, 1);

  // Clears the state 2 left from the rewarded case, which would otherwise carry over into the zone
  // mission.
  step = {};
  step.missionId = 3;
  CDDailyMission zone;
  zone.SetByDB(step);
  // Mission 3 has an empty MissionDesc_Jpn, so the step text serves as both title and description.
  // Its icon comes from the ZoneList row that Value1 (900) points to.
  EXPECT_EQ(zone.mission_Desc, zone.mission_Title);
  EXPECT_EQ(zone.mission_Title, "open zone");
  EXPECT_EQ(zone.IconName, "zone_icon");
}

TEST_F(DailyMissionTest, AStepRewardAppliesItsItemsAndTheServersLevelButNotItsMoney) {
  ReceiveEachMissionRewardRes res;
  res.userLevel = 4;
  res.userExp = 77;
  res.givenRewards.emplace();
  auto item = std::make_shared<GivenReward>();
  item->reward = std::make_shared<Reward>();
  item->reward->rewardType = 5;
  item->addingUserItemResult = std::make_shared<AddingUserItemResult>();
  item->addingUserItemResult->itemId = 40;
  item->addingUserItemResult->itemCnt = 2;
  auto gold = std::make_shared<GivenReward>();
  gold->reward = std::make_shared<Reward>();
  gold->reward->rewardType = 2;
  gold->reward->statusValue = 500;  // already in the money the response carries elsewhere
  res.givenRewards->push_back(item);
  res.givenRewards->push_back(gold);
  // Read beforehand so that the check holds for whatever gold a new login starts with.
  const int64_t goldBefore = user_->Profile->Gold();
  Main().SetMissionEachReward(res);
  EXPECT_EQ(user_->Inventory->GetItemCount(40), 2);
  EXPECT_EQ(user_->Profile->Gold(), goldBefore);
  EXPECT_EQ(user_->LevelInfo->UserLevel(), 4);
  EXPECT_EQ(user_->LevelInfo->UserExp(), 77);
}

}  // namespace
}  // namespace player_test
