// The local achievements and quests: what is offered or opened, how actions advance the steps,
// claiming and completing, the hand-over of items and the extra-reward groups.

#include <gtest/gtest.h>

#include <string>

#include "network/qm_network.h"
#include "offline/qm_db_achievement.h"
#include "offline/qm_db_char.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_db_user.h"
#include "src/offline/local_fixture.h"

namespace offline_test {
namespace {

// The entry of a protocol map, which must be there.
template <class Map>
const typename Map::mapped_type& At(const Map& map, int32_t key) {
  // Static because the function returns a reference: the fallback has to outlive the call.
  static const typename Map::mapped_type none;
  auto found = map.find(key);
  // EXPECT rather than ASSERT, since a failing gtest ASSERT returns without a value and so cannot
  // stand in a function that returns one. The key is printed to tell which entry was absent.
  EXPECT_TRUE(found != map.end()) << key;
  return found == map.end() ? none : found->second;
}

// Items: 50 and 51 materials, 52 another material; 60 and 61 upgrades of group 9 (grades 1, 2).
constexpr const char* kItems =
    "INSERT INTO UserPreset (UserLevel, UserExp) VALUES (1, 0);"
    "INSERT INTO ItemData (ItemId, ItemType, ItemGroupId, Grade) VALUES (50, 0, 0, 0), (51, 0, 0, 0),"
    " (52, 0, 0, 0), (60, 0, 9, 1), (61, 0, 9, 2);"
    "INSERT INTO GroupItemData (ItemGroupId, ItemId, Grade) VALUES (9, 60, 1), (9, 61, 2);";

// Fixture for a user whose achievements and quests are driven directly. A test first calls Use,
// which makes the user, then sets the inventory with Hold and calls the check, add and complete
// methods itself.
class LocalProgressTest : public LocalTest {
 protected:
  // The rows go in before the user is made because the constructor already offers achievements
  // from the tables; rows added later would not be among those offered at the start.
  void Use(const std::string& rows) {
    Tables(std::string(kItems) + rows);
    user_ = std::make_shared<QmDBUser>(true, "me", 3000);
  }
  // Sets the held count instead of adding to it: a second call replaces the record, and a count of
  // 0 leaves an entry with an empty stack. No progress is updated here, so a step sees the new
  // count only when something counts the inventory again.
  void Hold(int32_t itemId, int32_t count) {
    auto item = std::make_shared<QmDBItem>();
    item->Item_ID = itemId;
    item->ItemStackCount = count;
    user_->Inventory->m_InventoryItemDict[itemId] = item;
  }
  // The clock as the table dates read it, moved by seconds.
  static std::string TableTime(double seconds) {
    // The format stops at whole seconds, so any fraction of the current second is dropped.
    return QmNetwork::CalculateServerLocalNow().AddSeconds(seconds).ToString("yyyy-MM-dd HH:mm:ss");
  }
  // A and Q go through user_ at each call, so they need Use to have run and follow user_ when it
  // is replaced.
  QmDBAchievement& A() { return *user_->Achievement; }
  QmDBQuest& Q() { return *user_->Quest; }
  std::shared_ptr<QmDBUser> user_;
};

// ---- achievements ----

TEST_F(LocalProgressTest, ANewUserIsOfferedWhatIsEligibleByPrerequisiteAndDateWindow) {
  const std::string now = TableTime(0), later = TableTime(3600), earlier = TableTime(-3600);
  Use("INSERT INTO AchieveInfoTable (AchieveId, ReqAchieveId, StepType, Value1, Value2, LimitTimeStart,"
      " LimitTimeEnd) VALUES"
      " (1, 0, 6, 0, 3, '', ''), (2, 1, 6, 0, 3, '', ''),"
      " (3, 0, 6, 0, 3, '" + now + "', '" + now + "'),"   // bounds equal to now: open
      " (4, 0, 6, 0, 3, '" + later + "', ''),"            // not started
      " (5, 0, 6, 0, 3, '', '" + earlier + "'),"          // over
      " (6, 0, 6, 0, 3, 'not a date', '');");
  // No search was asked for: making the user has already offered these two. 2 waits for 1, 4 and 5
  // lie outside their windows, and 6 stays closed because its start date cannot be read.
  EXPECT_EQ(A().AchieveInfoProgressDict.size(), 2u);
  EXPECT_TRUE(A().AchieveInfoProgressDict.contains(1));
  EXPECT_TRUE(A().AchieveInfoProgressDict.contains(3));
  ASSERT_NE(A().GetStepTypeList(6), nullptr);
  EXPECT_EQ(*A().GetStepTypeList(6), (std::vector<int32_t>{1, 3}));

  // Completing 1 is not enough for 2: only its claim is.
  QmDBAchievement::InfoMap changes;
  // A sale of 5 against a target of 3 completes both 1 and 3, yet they stay in the progress map
  // until claimed.
  A().CheckAchievement(0, 5, changes, *user_, {6});
  EXPECT_TRUE(A().AchieveInfoProgressDict.at(1)->StepInfo->IsComplete);
  A().FindEnableAchievement(*user_, &changes);
  EXPECT_FALSE(A().AchieveInfoProgressDict.contains(2));
  EXPECT_TRUE(A().AchievementComplete(1));
  // Emptied so that the entry for 2 can come only from the search after the claim.
  changes.clear();
  A().FindEnableAchievement(*user_, &changes);
  EXPECT_TRUE(A().AchieveInfoProgressDict.contains(2));
  EXPECT_TRUE(changes.contains(2));
  EXPECT_TRUE(A().AchieveInfoCompleteDict.at(1)->RewardComplete);
}

TEST_F(LocalProgressTest, AchievementStepsFollowTheirTypeAndTheActionsThing) {
  // Value1 names the thing a step is about, with 0 for any, and Value2 is the target count. For
  // the upgrade step Value1 is the item whose group and grade are asked for.
  Use("INSERT INTO AchieveInfoTable (AchieveId, StepType, Value1, Value2) VALUES"
      " (1, 6, 50, 4),"   // sell item 50
      " (2, 6, 0, 4),"    // sell anything
      " (3, 42, 7, 2),"   // farms of kind 7
      " (4, 11, 0, 2),"   // NPC purchases count one each
      " (5, 5, 51, 3),"   // hold item 51
      " (6, 14, 60, 0),"  // own an upgrade of 60's group at its grade or above
      " (7, 24, 0, 1);"); // a market purchase: nothing counts it
  // The rows share one user, so the expected numbers are running totals and the order of rows
  // matters. Achievement 1 goes 0, 2, 2 + 1 = 3, and then stays, as the last action is not a sale.
  struct Case {
    int32_t id, value;
    std::vector<int32_t> types;
    int32_t a1, a2, a3, a4;
  };
  // Progress of achievements 1 to 4 after each action.
  const Case cases[] = {
      {52, 3, {6}, 0, 3, 0, 0},      // another item: only "anything" moves
      {50, 2, {6}, 2, 5, 0, 0},      // item 50 moves both; progress may pass the target (2 is done)
      {0, 1, {6, 42, 11}, 3, 5, 0, 1},  // id 0 counts for every sale, never for a farm kind
      {7, 2, {42}, 3, 5, 2, 1},
  };
  QmDBAchievement::InfoMap changes;
  for (const Case& c : cases) {
    A().CheckAchievement(c.id, c.value, changes, *user_, c.types);
    // Uses at(), which throws if the entry has gone, so this also shows that a completed
    // achievement stays in progress while unclaimed.
    auto progress = [&](int32_t id) { return A().AchieveInfoProgressDict.at(id)->StepInfo->ProgressValue; };
    EXPECT_EQ(progress(1), c.a1) << c.id;
    EXPECT_EQ(progress(2), c.a2) << c.id;
    EXPECT_EQ(progress(3), c.a3) << c.id;
    EXPECT_EQ(progress(4), c.a4) << c.id;
  }
  EXPECT_FALSE(A().AchieveInfoProgressDict.at(1)->StepInfo->IsComplete);  // 3 of 4
  // Complete at 5, which is why the third row's sale of one more left it at 5 and not 6.
  EXPECT_TRUE(A().AchieveInfoProgressDict.at(2)->StepInfo->IsComplete);
  EXPECT_TRUE(A().AchieveInfoProgressDict.at(3)->StepInfo->IsComplete);   // equal to the target
  EXPECT_FALSE(changes.contains(7));

  // A held-item step counts the inventory; an upgrade step looks only at items of its group.
  Hold(51, 3);
  // 61 is grade 2 of group 9, enough for a step asking for 60, which is grade 1 of the same group.
  Hold(61, 1);
  changes.clear();
  // 61 is already held here, but the action is about 52, which is outside group 9, so the upgrade
  // step is not looked at.
  A().CheckAchievement(52, 0, changes, *user_, {5, 14});
  EXPECT_FALSE(A().AchieveInfoProgressDict.at(6)->StepInfo->IsComplete);
  EXPECT_FALSE(changes.contains(5));  // 52 is not the held step's item
  // Id 0 has the held-item step counted whatever its item. The value passed is 0, as the result
  // comes from the inventory: 3 held of 3 asked.
  A().CheckAchievement(0, 0, changes, *user_, {5});
  // Naming 60 makes its group the one looked at, and the held 61 then meets the step.
  A().CheckAchievement(60, 0, changes, *user_, {14});
  EXPECT_TRUE(A().AchieveInfoProgressDict.at(5)->StepInfo->IsComplete);
  EXPECT_TRUE(A().AchieveInfoProgressDict.at(6)->StepInfo->IsComplete);
  EXPECT_TRUE(changes.contains(5) && changes.contains(6));
}

TEST_F(LocalProgressTest, AHeldItemAchievementIsCompleteWhenOfferedAndClaimingKeepsTheOthersIndexed) {
  Tables(std::string(kItems) +
         "INSERT INTO AchieveInfoTable (AchieveId, StepType, Value1, Value2) VALUES (1, 5, 50, 2), (2, 5, 0, 2),"
         " (3, 5, 51, 2);");
  user_ = std::make_shared<QmDBUser>(true, "me", 3000);
  Hold(50, 2);
  // A separate record is used because the user's own achievements were offered while the inventory
  // was still without item 50. InitByServer on this one counts the 2 now held.
  QmDBAchievement fresh;
  fresh.InitByServer(*user_);
  ASSERT_TRUE(fresh.AchieveInfoProgressDict.at(1)->StepInfo->IsComplete);
  EXPECT_TRUE(fresh.AchieveInfoProgressDict.at(1)->IsEnableComplete);
  EXPECT_EQ(fresh.GetAchievementStepInfo(1), nullptr);  // complete: no longer checked
  // Dropping to 0 afterwards must not undo a completed step: it has left the index, so the next
  // check neither changes it nor reports it.
  Hold(50, 0);
  QmDBAchievement::InfoMap changes;
  fresh.CheckAchievement(0, 0, changes, *user_, {5});
  EXPECT_TRUE(fresh.AchieveInfoProgressDict.at(1)->StepInfo->IsComplete);
  EXPECT_FALSE(changes.contains(1));

  EXPECT_TRUE(fresh.AchievementComplete(1));
  EXPECT_TRUE(fresh.AchievementComplete(99));  // nothing in progress: nothing changes
  // Claiming 1 must leave the other ids of the same step type findable. The check of item 51 below
  // proves it by completing 3, the last in the list.
  EXPECT_EQ(*fresh.GetStepTypeList(5), (std::vector<int32_t>{2, 3}));
  Hold(51, 5);
  fresh.CheckAchievement(51, 0, changes, *user_, {5});
  EXPECT_TRUE(fresh.AchieveInfoProgressDict.at(3)->StepInfo->IsComplete);
  EXPECT_FALSE(fresh.AchieveInfoProgressDict.contains(1));
  // The claim also clears the mark that said the achievement could be claimed.
  EXPECT_FALSE(fresh.AchieveInfoCompleteDict.at(1)->IsEnableComplete);
}

// ---- quests ----

TEST_F(LocalProgressTest, QuestsOpenByPrerequisiteLevelRangeAndDateWindow) {
  const std::string earlier = TableTime(-60);
  Use("INSERT INTO QuestInfoTable (QuestId, ReqQuestId, ReqMinLv, ReqMaxLv, LimitTimeStart, LimitTimeEnd) VALUES"
      " (1, 0, 10, 20, '', ''), (2, 0, 0, 20, '', ''), (3, 1, 0, 0, '', ''), (4, 0, 0, 0, '', '" + earlier + "');"
      "INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value1, Value2) VALUES (101, 1, 6, 0, 1);");
  struct Case {
    int32_t level;
    bool opensRange, opensCap;
  };
  // Levels on and just outside each bound: 10 and 20 are both inside the range. Quest 2 has a
  // minimum of 0, which sets no lower limit, so it is open at 9 and closes only at 21.
  for (Case c : {Case{9, false, true}, Case{10, true, true}, Case{20, true, true}, Case{21, false, false}}) {
    // New quests for each level, so that one opened at an earlier level cannot still be there at
    // the next.
    QmDBQuest quests;
    quests.InitByServer();
    user_->LevelInfo->UserLevel = c.level;
    quests.FindEnableQuest(*user_);
    EXPECT_EQ(quests.QuestInfoProgressDict.contains(1), c.opensRange) << c.level;
    EXPECT_EQ(quests.QuestInfoProgressDict.contains(2), c.opensCap) << c.level;
    EXPECT_FALSE(quests.QuestInfoProgressDict.contains(3)) << "prerequisite only open";
    EXPECT_FALSE(quests.QuestInfoProgressDict.contains(4)) << "window over";
  }
  user_->LevelInfo->UserLevel = 15;
  QmDBQuest::ChangeMap changes;
  Q().FindEnableQuest(*user_, &changes);
  EXPECT_TRUE(changes.contains(1) && changes.contains(2));
  Q().CheckQuest(0, 1, changes, *user_, {6});
  // The only step is met by one sale, so the quest may be completed, but it remains in progress
  // with state 1 until QuestComplete is called.
  EXPECT_TRUE(At(Q().QuestInfoProgressDict, 1)->IsEnableComplete);
  EXPECT_EQ(At(Q().QuestInfoProgressDict, 1)->m_State, 1);
  ASSERT_TRUE(Q().QuestComplete(1, *user_));
  Q().FindEnableQuest(*user_);
  // Quest 3 opens at level 15 although its maximum is 0: zero sets no upper limit. The search has
  // to run after the completion, since that is what meets the prerequisite.
  EXPECT_TRUE(Q().QuestInfoProgressDict.contains(3));
  // When the last step of a type leaves, the lookup gives null and not an empty map, so callers
  // have to test for it.
  EXPECT_EQ(Q().GetStepTypeDict(6), nullptr);  // the completed quest's step left the index
}

TEST_F(LocalProgressTest, AHandOverStepShowsTheCountAndTakesTheItemsOnlyWhenTheQuestCompletes) {
  Use("INSERT INTO QuestInfoTable (QuestId) VALUES (7);"
      "INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value1, Value2) VALUES (701, 7, 58, 50, 3),"
      " (702, 7, 6, 0, 1);");
  Hold(50, 2);
  auto quest = Q().QuestAdd(7, *user_);
  ASSERT_TRUE(quest);
  // Adding the quest counts the inventory at once: 2 of the 3 asked.
  EXPECT_EQ(At(quest->StepInfoDict, 701)->ProgressValue, 2);
  Hold(50, 4);
  QmDBQuest::ChangeMap changes;
  Q().CheckQuest(0, 1, changes, *user_, {6});  // a sale; hand-over counts are taken again too
  // The count shown may pass the target of 3, and even then the step is not complete; only
  // completing the quest settles a hand-over step.
  EXPECT_EQ(At(quest->StepInfoDict, 701)->ProgressValue, 4);
  EXPECT_FALSE(At(quest->StepInfoDict, 701)->IsComplete);
  EXPECT_TRUE(At(quest->StepInfoDict, 702)->IsComplete);

  // Too few held: the quest stays open and nothing is taken.
  Hold(50, 2);
  // The step was last counted at 4, but completing goes by what is held now, 2, which is short of
  // 3.
  EXPECT_FALSE(Q().QuestComplete(7, *user_));
  EXPECT_TRUE(Q().QuestInfoProgressDict.contains(7));
  EXPECT_EQ(user_->Inventory->m_InventoryItemDict.at(50)->ItemStackCount, 2);

  Hold(50, 5);
  ASSERT_TRUE(Q().QuestComplete(7, *user_));
  // 5 held less the 3 handed over. The 4 that was shown earlier plays no part.
  EXPECT_EQ(user_->Inventory->m_InventoryItemDict.at(50)->ItemStackCount, 2);
  EXPECT_TRUE(Q().QuestInfoCompleteDict.contains(7));
  EXPECT_EQ(Q().GetStepTypeDict(58), nullptr);

  // Reopening gives fresh steps and an open quest again.
  auto again = Q().QuestAdd(7, *user_);
  // Adding a completed quest moves it back, so it is in one map at a time.
  EXPECT_TRUE(Q().QuestInfoProgressDict.contains(7));
  EXPECT_FALSE(Q().QuestInfoCompleteDict.contains(7));
  EXPECT_FALSE(At(again->StepInfoDict, 702)->IsComplete);
  EXPECT_TRUE(again->IsNew);
}

TEST_F(LocalProgressTest, QuestStepsFollowTheCharactersTargetAndTheActionsThing) {
  // With IsGenderCheck set, the target depends on the character: Value1 (50) for 100 and Value6
  // (51) for 200. Without it Value1 alone counts, and its 0 accepts any item.
  Use("INSERT INTO QuestInfoTable (QuestId) VALUES (1), (2);"
      "INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value1, Value2, Value6, IsGenderCheck) VALUES"
      " (101, 1, 6, 50, 5, 51, 1), (201, 2, 6, 0, 5, 0, 0);");
  struct Case {
    int32_t character, id;
    int32_t genderStep, anyStep;
  };
  // The last row passes id 0, which counts even for a step that names an item.
  for (Case c : {Case{100, 50, 1, 1}, Case{100, 51, 0, 1}, Case{200, 51, 1, 1}, Case{200, 50, 0, 1},
                 Case{200, 0, 1, 1}}) {
    // Set before the quests are made and checked, so that each row runs wholly under its own
    // character.
    user_->Char->Char_ID = c.character;
    QmDBQuest quests;
    quests.InitByServer();
    quests.QuestAdd(1, *user_);
    quests.QuestAdd(2, *user_);
    QmDBQuest::ChangeMap changes;
    quests.CheckQuest(c.id, 1, changes, *user_, {6});
    EXPECT_EQ(At(At(quests.QuestInfoProgressDict, 1)->StepInfoDict, 101)->ProgressValue, c.genderStep)
        << c.character << " " << c.id;
    EXPECT_EQ(At(At(quests.QuestInfoProgressDict, 2)->StepInfoDict, 201)->ProgressValue, c.anyStep);
  }
}

TEST_F(LocalProgressTest, AStepsPassPriceShrinksWithItsProgressRoundedUp) {
  Use("INSERT INTO QuestInfoTable (QuestId) VALUES (1);"
      "INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value1, Value2, PassPriceValue, PassValueFixed)"
      " VALUES (101, 1, 6, 0, 4, 9, 0), (102, 1, 6, 0, 4, 9, 1);");
  auto quest = Q().QuestAdd(1, *user_);
  QmDBQuest::ChangeMap changes;
  Q().CheckQuest(0, 2, changes, *user_, {6});
  // 2 of 4 done leaves half the price, 4.5, which becomes 5.
  EXPECT_EQ(quest->GetStepPassPrice(101), 5);  // half of 9, rounded up
  EXPECT_EQ(quest->GetStepPassPrice(102), 9);  // fixed
  // An unknown step costs 0 and is not an error.
  EXPECT_EQ(quest->GetStepPassPrice(999), 0);
}

TEST_F(LocalProgressTest, AQuestOfAnOpenExtraRewardGroupWaitsForItsGroup) {
  Use("INSERT INTO QuestRewardExtraTable (RewExtraGroupId) VALUES (5);"
      "INSERT INTO QuestInfoTable (QuestId, IsRewExtra, RewExtraGroupId) VALUES (1, 1, 5), (2, 1, 5), (3, 0, 0);"
      "INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value1, Value2) VALUES (101, 1, 58, 50, 1),"
      " (201, 2, 6, 0, 1);");
  Hold(50, 1);
  ASSERT_TRUE(Q().QuestAdd(1, *user_));
  // Opens the other quests of quest 1's extra-reward group: 2 shares group 5, while 3 has no
  // group.
  Q().QuestRewardExtraAdd(1, *user_);
  EXPECT_TRUE(Q().QuestInfoProgressDict.contains(2));
  EXPECT_FALSE(Q().QuestInfoProgressDict.contains(3));

  ASSERT_TRUE(Q().QuestComplete(1, *user_));
  const auto& waiting = At(Q().QuestInfoProgressDict, 1);
  // State 2 marks a quest that is done but kept in progress because its group is still open.
  EXPECT_EQ(waiting->m_State, 2);
  EXPECT_TRUE(At(waiting->StepInfoDict, 101)->IsComplete);
  // The count stays at 1 although the item has been taken, so a finished hand-over step is not
  // counted again from the inventory.
  EXPECT_EQ(At(waiting->StepInfoDict, 101)->ProgressValue, 1);
  // Handing over the last one removes the entry itself, so a lookup must allow for its absence.
  EXPECT_FALSE(user_->Inventory->m_InventoryItemDict.contains(50));  // handed over

  const std::vector<int32_t> group{1, 2};
  // Closes the group as a whole: quest 2 moves to the completed ones too, though its sale step
  // made no progress.
  EXPECT_TRUE(Q().QuestRewardExtraComplete(&group, *user_));
  EXPECT_TRUE(Q().QuestInfoCompleteDict.contains(1) && Q().QuestInfoCompleteDict.contains(2));
  EXPECT_TRUE(Q().QuestInfoProgressDict.empty());
  EXPECT_EQ(At(Q().QuestInfoCompleteDict, 2)->m_QuestRewardExtra->m_State, 2);
}

TEST_F(LocalProgressTest, QuestsAndAchievementsSurviveTheCopyAndTheFile) {
  Use("INSERT INTO AchieveInfoTable (AchieveId, StepType, Value1, Value2) VALUES (1, 6, 0, 3);"
      "INSERT INTO QuestInfoTable (QuestId) VALUES (1);"
      "INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value1, Value2) VALUES (101, 1, 6, 0, 3);");
  Q().QuestAdd(1, *user_);
  // The copy must have its own steps: they are reached through pointers, and sharing them would
  // let the copy's progress show in the original.
  auto copy = user_->Clone();
  QmDBQuest::ChangeMap quests;
  QmDBAchievement::InfoMap achievements;
  copy->Quest->CheckQuest(0, 2, quests, *copy, {6});
  copy->Achievement->CheckAchievement(0, 2, achievements, *copy, {6});
  // The stored user is untouched by its copy's progress.
  EXPECT_EQ(At(At(Q().QuestInfoProgressDict, 1)->StepInfoDict, 101)->ProgressValue, 0);
  EXPECT_EQ(A().AchieveInfoProgressDict.at(1)->StepInfo->ProgressValue, 0);

  const auto json = QmNetFunction::ToJson(*copy);
  ASSERT_TRUE(json);
  auto read = QmNetFunction::ToObject<QmDBUser>(*json);
  ASSERT_TRUE(read);
  EXPECT_EQ(At(At(read->Quest->QuestInfoProgressDict, 1)->StepInfoDict, 101)->ProgressValue, 2);
  EXPECT_EQ(read->Achievement->AchieveInfoProgressDict.at(1)->StepInfo->ProgressValue, 2);
  // The lookup by step type has to work after reading as well, because the checks find their steps
  // through it; without it, progress would stop after a reload.
  EXPECT_EQ(*read->Achievement->GetStepTypeList(6), (std::vector<int32_t>{1}));
  EXPECT_NE(read->Quest->GetStepTypeDict(6), nullptr);
}

}  // namespace
}  // namespace offline_test
