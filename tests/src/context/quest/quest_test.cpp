/*
 * Drives the quest log, its windows and the tutorial flags through a logged-in user, with table
 * rows loaded from SQL, a clock that the test moves and recorded calls to the screens. The log
 * tests build server records or local-mode records, feed them in through SetByDB or SetQuestInfo,
 * and read back counts, tags, extra-reward groups and step progress. Several rules depend on
 * order: the tutorial flag has to be set before a new quest can spawn its NPC, and a refill
 * updates quest objects that a test already holds.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "context/field/qm_field_ai.h"
#include "context/character/cd_char.h"
#include "context/inventory/cd_inventory.h"
#include "context/quest/cd_quest.h"
#include "context/quest/qm_quest_neighbours.h"
#include "context/quest/cd_quest_windows.h"
#include "context/quest/cd_tutorial.h"
#include "engine_harness.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/world/quest_rules.h"
#include "network/messages/account_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "network/messages/push_messages.h"
#include "network/messages/shared_records.h"
#include "network/json/json_mapper.h"
#include "network/qm_network.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_db_tutorial.h"
#include "offline/qm_db_user.h"
#include "../../player_fixture.h"
#include "runtime/base/clock.h"

namespace player_test {
namespace {

// Quest 1 is a main quest; 2 gives item 40 (3 wanted); 3 has a level step with a pass price, a
// step without a target and a fixed-price step; 4 gives cloth 30 (2 wanted); 10 and 11 are
// retention quests whose table windows end at 13:00 and 12:30 (the clock starts at 12:00), 12
// one without a window; 20 names a step without a row; 5 asks to have 3 of item 40.
constexpr const char* kQuestTables = R"(
INSERT INTO ItemData (ItemId, ItemType, UseSlot, IsUnique, MaxStack) VALUES (40, 0, 1, 0, 99), (30, 3, 1, 1, 1);
INSERT INTO ItemType (Value, SortIndex) VALUES (0, 1), (3, 3);
INSERT INTO QuestInfoTable (QuestId, QuestType, ReqNpcId, IsVisitNpc, IsRewExtra, LimitTimeStart, LimitTimeEnd) VALUES
  (1, 0, 0, 0, 0, '', ''), (2, 1, 7, 1, 0, '', ''), (3, 2, 0, 0, 0, '', ''), (4, 1, 0, 0, 0, '', ''),
  (10, 5, 0, 0, 1, '2026-04-30 00:00:00', '2026-05-01 13:00:00'),
  (11, 5, 0, 0, 1, '2026-04-30 00:00:00', '2026-05-01 12:30:00'), (12, 5, 0, 0, 1, '', ''), (20, 1, 0, 0, 0, '', ''),
  (5, 1, 0, 0, 0, '', '');
INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value1, Value2, Value6, IsGenderCheck, IsPass, PassPriceValue,
  PassValueFixed) VALUES
  (101, 1, 12, 0, 5, 0, 0, 0, 0, 0), (201, 2, 58, 40, 3, 0, 0, 0, 0, 0), (301, 3, 12, 0, 10, 0, 0, 1, 5, 0),
  (302, 3, 12, 0, 0, 0, 0, 1, 5, 0), (303, 3, 12, 0, 4, 0, 0, 1, 7, 1), (401, 4, 58, 30, 2, 0, 0, 0, 0, 0),
  (1001, 10, 12, 0, 1, 0, 0, 0, 0, 0), (1101, 11, 12, 0, 1, 0, 0, 0, 0, 0), (1201, 12, 12, 0, 1, 0, 0, 0, 0, 0),
  (501, 5, 5, 40, 3, 0, 0, 1, 10, 0);
INSERT INTO TutorialData (TutorialId) VALUES (1), (2), (3);
INSERT INTO GameString (String_ID, Name_Jpn) VALUES (1068, 'Expired');
INSERT INTO TutorialSavePoint (SavePointId, TutorialId) VALUES (11, 1), (12, 1), (21, 2);
)";

// The quest windows (listening to the log) and the field AI, recording what the quest log told
// or asked of them.
struct QuestScreens : QmNoFieldAI {
  // Every icon signal is kept, not only the last, so a test can check how often the log reported
  // as well as what it reported.
  std::vector<bool> icon;
  int listRebuilds = 0;
  std::vector<std::pair<int32_t, int32_t>> spawned;
  std::vector<rt::ScopedConnection> heard;
  // The handlers hold a raw pointer to this object. The scoped connections in `heard` tie the
  // listening to its lifetime, so no handler outlives it.
  void ListenTo(CDQuest& log) {
    heard.emplace_back(log.OnShowRetentionQuestIcon().Connect([this](bool show) { icon.push_back(show); }));
    heard.emplace_back(log.OnUpdateQuestList().Connect([this] { ++listRebuilds; }));
  }
  void SpwanQuestNPC(int32_t npc, int32_t quest) override { spawned.emplace_back(npc, quest); }
};

class QuestTest : public PlayerTest {
 protected:
  // The order matters: the tables, the server time and the field AI are in place before the login
  // creates the user, and the listening comes last because the log belongs to the user that
  // NewLogin returns.
  void SetUp() override {
    PlayerTest::SetUp();
    OpenAllTables(kQuestTables);
    QmNetwork::PacketRecvServerTime = Now();
    FieldAISeam().Install(screens_);
    user_ = &NewLogin();
    screens_->ListenTo(*user_->Quest);
  }
  void TearDown() override {
    PlayerTest::TearDown();
    // Table rows are reached through static accessors such as DBC_QuestStepTable::GetData, so they
    // are cleared here to keep the rows of one test out of the next.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
  }
  rt::DateTime Now() const { return calendar_->UtcNow(); }
  std::shared_ptr<QuestScreens> screens_ = std::make_shared<QuestScreens>();
  // Moves the device clock, the engine harness, the server time and the running timers by the same
  // amount; leaving one behind would make remaining times disagree. The timers come last, when
  // both clocks already show the new time. The multiplication is done in double before the cast,
  // so 7199.5 seconds keeps its half second.
  void Sleep(double seconds) {
    calendar_->Advance(rt::TimeSpan::FromTicks(static_cast<int64_t>(seconds * rt::TimeSpan::TicksPerSecond)));
    h_.Jump(seconds);
    QmNetwork::PacketRecvServerTime = Now();
    CDTimer::AdjustTimers(seconds);
  }
  // Builds a quest record as the server sends it. The step type is looked up in the step table,
  // and a step id without a row falls back to LEVELUP, which lets a test build a quest with an
  // unknown step. One stepState applies to all the steps, and progress is left at its default for
  // the caller to set.
  static proto::Obj<UserQuest> Quest(int32_t id, int32_t state, std::vector<int32_t> steps, int32_t stepState = 0,
                                     int32_t readState = 1) {
    auto q = std::make_shared<UserQuest>();
    q->questId = id;
    q->state = state;
    q->readState = readState;
    q->userQuestSteps.emplace();
    for (int32_t stepId : steps) {
      auto s = std::make_shared<UserQuestStep>();
      s->questId = id;
      s->stepId = stepId;
      s->stepType = static_cast<int32_t>(DBC_QuestStepTable::GetData(stepId, false)
                                             ? DBC_QuestStepTable::GetData(stepId, false)->StepType
                                             : Ref_StepType::LEVELUP);
      s->state = stepState;
      q->userQuestSteps->push_back(s);
    }
    return q;
  }
  static void InGroup(UserQuest& q, int32_t groupId, int32_t state = 0) {
    auto e = std::make_shared<UserQuestRewardExtra>();
    e->questId = q.questId;
    e->rewExtraGroupId = groupId;
    e->state = state;
    // This replaces the whole list, so a quest made here belongs to one group at most and a second
    // call would drop the first group.
    q.userQuestRewardExtras.emplace();
    q.userQuestRewardExtras->push_back(e);
  }
  static proto::Map<int32_t, proto::Obj<UserQuest>> Log(std::vector<proto::Obj<UserQuest>> quests) {
    proto::Map<int32_t, proto::Obj<UserQuest>> map;
    // Makes the map present, so Log({}) means a log with no quests rather than a record without a
    // log. A repeated quest id keeps the last quest given.
    map.emplace();
    for (auto& q : quests) (*map)[q->questId] = q;
    return map;
  }
  // Sets the held amount rather than adding to it: Hold(40, 2) after Hold(40, 5) leaves 2, which
  // the have-item cases rely on.
  void Hold(int32_t itemId, int32_t count) {
    UserStackItem stack;
    stack.itemId = itemId;
    stack.count = count;
    user_->Inventory->SetByModifiedInfo(&stack);
  }

  // Declared above `scoped_`, which is built from it. Both exist before SetUp runs, so the
  // fixture's set-up already reads 12:00 UTC.
  std::shared_ptr<rt::ManualClock> calendar_ =
      std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scoped_{calendar_};
  testing_support::EngineHarness h_;
  CDUser* user_ = nullptr;
};

TEST_F(QuestTest, EmptyLogShowsTheCountAndNoRetentionGroup) {
  std::vector<bool>& icon = screens_->icon;
  icon.clear();
  CDQuest& quest = *user_->Quest;
  quest.SetByDB(Log({}));
  EXPECT_EQ(quest.ProgressQuestCount(), 0);
  EXPECT_FALSE(quest.IsTagNew());
  EXPECT_FALSE(quest.IsTagClear());
  EXPECT_TRUE(quest.IsVisibleCount());
  EXPECT_EQ(quest.RetentionQuestRewGroupId(), 0);
  EXPECT_FALSE(quest.QuestRetentionIconShow());
  // Exactly one entry: a fill reports the icon state once, even when there is nothing to show.
  EXPECT_EQ(icon, std::vector<bool>{false});
  EXPECT_FALSE(quest.IsRegistered());  // no coming end: the log's own timer completed at once
}

TEST_F(QuestTest, TagsCountOnlyQuestsOutsideUnfinishedGroups) {
  CDQuest& quest = *user_->Quest;
  auto unreadDone = Quest(1, 1, {101}, 1, 0);  // unread and completable: only the clear tag
  auto open = Quest(3, 0, {301});
  // This quest is unread, yet it raises no new tag because group 7 is unfinished (state 0). It is
  // left out of the count for the same reason: three quests go in and ProgressQuestCount gives 2.
  auto grouped = Quest(12, 0, {1201}, 0, 0);
  InGroup(*grouped, 7);
  quest.SetByDB(Log({unreadDone, open, grouped}));
  EXPECT_TRUE(quest.IsTagClear());
  EXPECT_FALSE(quest.IsTagNew());
  EXPECT_FALSE(quest.IsVisibleCount());
  EXPECT_EQ(quest.ProgressQuestCount(), 2);
  auto q1 = quest.GetQuestInfo(1);
  ASSERT_TRUE(q1);
  EXPECT_TRUE(q1->bNewAnim);
  EXPECT_EQ(q1->questSortState(), QuestSortState::MainStory);
  EXPECT_EQ(quest.GetQuestInfo(3)->questSortState(), QuestSortState::Event);
  // The home-screen list leaves extra-reward quests out and orders by sort state, then id.
  EXPECT_EQ(quest.GetRoomQuestOrder(), (std::vector<int32_t>{1, 3}));
  CDQuestMain& main = *CDQuestMain::Get();
  main.SetPrevNext(1, quest.GetRoomQuestOrder());
  // The neighbours come from the order {1, 3}. Past either end the answer is 0; the list does not
  // wrap around.
  EXPECT_EQ(main.PrevQuestID(), 0);
  EXPECT_EQ(main.NextQuestID(), 3);
  main.SetPrevNext(3, quest.GetRoomQuestOrder());
  EXPECT_EQ(main.PrevQuestID(), 1);
  EXPECT_EQ(main.NextQuestID(), 0);
}

TEST_F(QuestTest, GiveItemStepsCountTheInventoryUpToTheTarget) {
  CDQuest& quest = *user_->Quest;
  Hold(40, 5);
  quest.SetQuestInfo(Quest(2, 0, {201}).get());
  // The same object is read to the end of the test. The recount and the later refill both change
  // it in place, so a window that holds it sees the new values.
  auto q = quest.GetQuestInfo(2);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->QuestStepInfoList[0]->ProgressValue, 3);  // beyond the target shows the target
  EXPECT_TRUE(q->IsEnableComplete);
  EXPECT_FLOAT_EQ(q->GetProgressValue(), 1.0f);
  // Selling down to one: the recount after the response lowers the step and the quest.
  UserStackItem less;
  less.itemId = 40;
  less.count = 1;
  user_->Inventory->SetByModifiedInfo(&less);
  int& listRebuilds = screens_->listRebuilds;
  listRebuilds = 0;
  quest.UpdateStepTypeGiveItem();
  EXPECT_EQ(q->QuestStepInfoList[0]->ProgressValue, 1);
  EXPECT_FALSE(q->IsEnableComplete);
  EXPECT_EQ(listRebuilds, 1);
  quest.UpdateStepTypeGiveItem();  // nothing changed: no refresh
  EXPECT_EQ(listRebuilds, 1);
  // A rewarded quest shows its give step full but cannot be completed again.
  quest.SetQuestInfo(Quest(2, 2, {201}).get());
  // The bag still holds one, so this 3 comes from the quest being rewarded (state 2) and not from
  // a count of items.
  EXPECT_EQ(q->QuestStepInfoList[0]->ProgressValue, 3);
  EXPECT_FALSE(q->IsEnableComplete);
}

// A have-item step whose count the server reported as what the bag holds: the recount after
// the reply finds nothing to change in the count, yet the step is done and the quest can end.
TEST_F(QuestTest, HaveItemStepsAreDoneWhenTheBagHoldsEnoughWhateverCountTheServerSent) {
  CDQuest& quest = *user_->Quest;
  struct Case {
    int32_t held, serverCount;
    bool done;
  };
  // The bag decides, not the server's count. Holding 5 with a server count of 1 is done, with
  // progress min(5, 3) = 3, while holding 1 with a server count of 3 falls back to 1 and stays
  // open. The cases share one log, so the fourth also checks that a done flag from the third is
  // taken back.
  for (const Case& c : {Case{5, 3, true}, Case{3, 3, true}, Case{5, 1, true}, Case{2, 2, false}, Case{1, 3, false}}) {
    SCOPED_TRACE(testing::Message() << "held " << c.held << ", server count " << c.serverCount);
    Hold(40, c.held);
    auto record = Quest(5, 0, {501});
    (*record->userQuestSteps)[0]->val = c.serverCount;
    quest.SetQuestInfo(record.get());
    quest.UpdateStepTypeGiveItem();
    auto q = quest.GetQuestInfo(5);
    ASSERT_TRUE(q);
    const CDQuestStepInfo& step = *q->QuestStepInfoList[0];
    EXPECT_EQ(step.IsGiveTypeComplete, c.done);
    EXPECT_EQ(step.ProgressValue, std::min(c.held, 3));
    EXPECT_EQ(q->IsEnableComplete, c.done);
  }
}

TEST_F(QuestTest, AWornCopyIsNotTakenOffTheGiveCountTwice) {
  // The two copies have different unique keys, so they count as two items although they share one
  // item id.
  for (int64_t key : {1, 2}) {
    UserDressroomItem cloth;
    cloth.id = key;
    cloth.itemId = 30;
    user_->Inventory->SetByModifiedInfo(&cloth);
  }
  // The worn copy has key 3 and is not one of the two put in the inventory. Subtracting it from
  // them would give 1 of 2 and leave the quest open.
  auto worn = std::make_shared<CDEquipItem>();
  worn->Item_UniqueKey = 3;
  worn->SetByItemId(30);
  user_->Char->AddEquip(eEquip::Clothes, worn);
  ASSERT_TRUE(user_->Char->IsEquipItemId(30));
  user_->Quest->SetQuestInfo(Quest(4, 0, {401}).get());
  auto q = user_->Quest->GetQuestInfo(4);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->QuestStepInfoList[0]->ProgressValue, 2);  // the two unworn copies
  EXPECT_TRUE(q->IsEnableComplete);
}

TEST_F(QuestTest, PassPriceScalesWithWhatIsLeftAndIsNotOfferedWithoutATarget) {
  CDQuest& quest = *user_->Quest;
  auto q3 = Quest(3, 0, {301, 302, 303});
  (*q3->userQuestSteps)[0]->val = 3;
  quest.SetQuestInfo(q3.get());
  auto q = quest.GetQuestInfo(3);
  ASSERT_EQ(q->QuestStepInfoList.size(), 3u);
  const CDQuestStepInfo& scaled = *q->QuestStepInfoList[0];
  const CDQuestStepInfo& noTarget = *q->QuestStepInfoList[1];
  const CDQuestStepInfo& fixed = *q->QuestStepInfoList[2];
  EXPECT_EQ(scaled.GetPassPriceValue(), 4);  // ceil((10 - 3) * 5 / 10)
  EXPECT_TRUE(scaled.IsPassOffered());
  // The scaled price divides by the target, which is 0 for this step, so the price is 0 and no
  // pass is offered.
  EXPECT_EQ(noTarget.GetPassPriceValue(), 0);
  EXPECT_FALSE(noTarget.IsPassOffered());
  EXPECT_EQ(fixed.GetPassPriceValue(), 7);
  EXPECT_EQ(q->CompleteValue, 10 + 1 + 4);  // an open step without a target counts 1
  CDQuestStep& row = *CDQuestMain::Get()->GetQuestStep(1);
  // One row is filled three times, so each fill must also undo the last. The third passes the very
  // step that had just offered a price of 4, now with the clear flag set, and the offer has to
  // disappear.
  row.SetClearAndPass(noTarget, false);
  EXPECT_FALSE(row.IsPass());
  row.SetClearAndPass(scaled, false);
  EXPECT_TRUE(row.IsPass());
  EXPECT_EQ(row.PassPriceValue(), 4);
  row.SetClearAndPass(scaled, true);  // a clear step offers no payment
  EXPECT_FALSE(row.IsPass());
  // An index without a step row gives null instead of failing.
  EXPECT_EQ(CDQuestMain::Get()->GetQuestStep(3), nullptr);
}

TEST_F(QuestTest, AQuestWithAnUnknownStepEntersNeitherTheLogNorItsGroup) {
  CDQuest& quest = *user_->Quest;
  // Quest 20 has a table row but its step 2001 has none. The whole quest is refused, and so is its
  // entry in group 8, which would otherwise list a quest that the log cannot find.
  auto broken = Quest(20, 0, {2001});
  InGroup(*broken, 8);
  quest.SetQuestInfo(broken.get());
  EXPECT_EQ(quest.GetQuestInfo(20), nullptr);
  EXPECT_EQ(quest.GetQuestRewardExtra(8), nullptr);
  EXPECT_FALSE(quest.RemoveQuest(20));
}

TEST_F(QuestTest, RetentionGroupWithTheEarliestTableEndIsShownUntilItEnds) {
  std::vector<bool>& icon = screens_->icon;
  icon.clear();
  CDQuest& quest = *user_->Quest;
  auto q10 = Quest(10, 0, {1001});
  InGroup(*q10, 5);
  auto q11 = Quest(11, 0, {1101});
  InGroup(*q11, 6);
  auto q12 = Quest(12, 0, {1201});
  InGroup(*q12, 7);
  quest.SetByDB(Log({q10, q11, q12}));
  // The table windows give absolute ends, so the group ends at 12:30 rather than in 1970.
  EXPECT_EQ(quest.GetQuestInfo(11)->endLimitTime,
            QmUtil::DateTimeToUnixTimeStamp(rt::DateTime(2026, 5, 1, 12, 30, 0, rt::DateTimeKind::Utc)));
  // Group 6 ends at 12:30, group 5 at 13:00 and group 7 has no end, so over the test the choice
  // moves from 6 to 5 to 7. A group without an end must rank last, not first.
  EXPECT_EQ(quest.RetentionQuestRewGroupId(), 6);
  EXPECT_TRUE(quest.QuestRetentionIconShow());
  EXPECT_NEAR(quest.RetentionQuestEndTimer().RemainSeconds(), 1800.0f, 1.0f);
  EXPECT_FALSE(quest.IsRetentionTagClear());
  // One second beyond the 1800 left, so the group's timer has certainly run out and the log has
  // moved on without an explicit update.
  Sleep(1801);
  // The group ended: it and its quest are gone; the group ending at 13:00 is shown next.
  EXPECT_EQ(quest.GetQuestRewardExtra(6), nullptr);
  EXPECT_EQ(quest.GetQuestInfo(11), nullptr);
  EXPECT_EQ(quest.RetentionQuestRewGroupId(), 5);
  // From 12:30:01 this leads to 13:00:01, one second after quest 10 ends.
  Sleep(1800);
  // Past 13:00 quest 10 is expired: its group no longer qualifies; the unlimited one remains.
  quest.UpdateRetentionQuestState();
  EXPECT_EQ(quest.RetentionQuestRewGroupId(), 7);
  EXPECT_EQ(icon.back(), true);
}

TEST_F(QuestTest, RetentionPeriodEndCapsTheGroupsAndRewardedGroupsCanBeCollected) {
  // Quest 12 has no table window of its own, so the 600 seconds read back below can only come from
  // this period end.
  QmServerConstants::Get()->SetNEW_RETURN_USER_EVAL_END_TIME(
      QmUtil::DateTimeToUnixTimeStamp(Now().AddSeconds(600)));
  CDQuest& quest = *user_->Quest;
  auto q12 = Quest(12, 2, {1201}, 1);
  InGroup(*q12, 7);
  quest.SetByDB(Log({q12}));
  EXPECT_EQ(quest.RetentionQuestRewGroupId(), 7);
  EXPECT_TRUE(quest.IsRetentionTagClear());  // every quest rewarded: the extra reward waits
  EXPECT_NEAR(quest.RetentionQuestEndTimer().RemainSeconds(), 600.0f, 1.0f);
  // A grouped quest whose completion is confirmed stays, rewarded, until its group goes.
  EXPECT_TRUE(quest.RemoveQuest(12));
  EXPECT_NE(quest.GetQuestInfo(12), nullptr);
  quest.RemoveQuestRewardExtra(7);
  EXPECT_EQ(quest.GetQuestInfo(12), nullptr);
  EXPECT_EQ(quest.RetentionQuestRewGroupId(), 0);
  // A period already over shows no group at all.
  QmServerConstants::Get()->SetNEW_RETURN_USER_EVAL_END_TIME(QmUtil::DateTimeToUnixTimeStamp(Now()));
  // The period end equals the present moment, which already counts as over. The quest first enters
  // without a group and then gets one through SetQuestInfo, so the rule is also checked for a
  // single update outside a full fill.
  quest.SetByDB(Log({Quest(12, 0, {1201})}));
  auto again = Quest(12, 0, {1201});
  InGroup(*again, 7);
  quest.SetQuestInfo(again.get());
  EXPECT_EQ(quest.RetentionQuestRewGroupId(), 0);
  EXPECT_FALSE(quest.QuestRetentionIconShow());
}

TEST_F(QuestTest, RetentionWindowCountsDownToTheEarliestLimitWithinThePeriod) {
  CDQuest& quest = *user_->Quest;
  auto q10 = Quest(10, 0, {1001});
  InGroup(*q10, 5);
  auto q11 = Quest(11, 2, {1101}, 1);
  InGroup(*q11, 5);
  quest.SetByDB(Log({q10, q11}));
  auto group = quest.GetQuestRewardExtra(5);
  ASSERT_TRUE(group);
  ASSERT_EQ(group->QuestInfoList.size(), 2u);
  EXPECT_EQ(group->QuestInfoList[0]->m_QuestId, 11);  // the earlier end first
  std::vector<std::shared_ptr<CDQuestRetention>> rows;
  // The rows keep the group's order, so row 0 is quest 11, which is already rewarded, and row 1 is
  // the open quest 10.
  for (const auto& info : group->QuestInfoList) rows.push_back(std::make_shared<CDQuestRetention>(info));
  EXPECT_TRUE(rows[0]->IsRewardComplete());
  CDQuestRetentionMain& window = *CDQuestRetentionMain::Get();
  int closes = 0;
  window.UpdateListStatus(rows, [&] { ++closes; });
  EXPECT_FALSE(window.IsEnableComplete());
  // 1800 seconds lead to 12:30, the end of quest 11. Its limit counts although the quest is
  // already rewarded; quest 10 alone would give 3600.
  EXPECT_NEAR(window.RemainSeconds(), 1800.0f, 1.0f);
  Sleep(1801);
  EXPECT_EQ(closes, 1);
  // With no rows nothing is left unrewarded, so the reward counts as complete, yet there is
  // nothing to complete either. The call also accepts a null close callback.
  window.UpdateListStatus({}, nullptr);
  EXPECT_TRUE(window.IsRewardComplete());
  EXPECT_FALSE(window.IsEnableComplete());
}

TEST_F(QuestTest, PeriodicTimesMatchOnlyQuestsInTheLog) {
  CDQuest& quest = *user_->Quest;
  quest.SetByDB(Log({Quest(3, 0, {301})}));
  proto::List<proto::Obj<PeriodicEvent>> events;
  events.emplace();
  // Only quest 3 is in the log. The time sent for 99 is dropped and must not create a quest.
  for (int32_t id : {3, 99}) {
    auto e = std::make_shared<PeriodicEvent>();
    e->id = id;
    e->endTime = QmUtil::DateTimeToUnixTimeStamp(Now().AddHours(2));
    events->push_back(e);
  }
  quest.SetByDB(events);
  auto q = quest.GetQuestInfo(3);
  EXPECT_TRUE(q->HasLimitTime());
  EXPECT_EQ(q->endDateTime, Now().AddHours(2));
  EXPECT_FALSE(q->IsExpired());
  EXPECT_EQ(quest.GetQuestInfo(99), nullptr);
  CDQuestMain& window = *CDQuestMain::Get();
  window.UpdateLimitTime(*q);
  EXPECT_TRUE(window.IsLimitTime());
  EXPECT_EQ(window.RemainTime(), QmUtil::GetLabelTime(7200, false));
  quest.SetQuestInfo(Quest(10, 0, {1001}).get());  // a table window ending at 13:00
  auto q10 = quest.GetQuestInfo(10);
  // The event limit is 7200 seconds away, so half a second remains, which counts as no time left.
  // The window of quest 10 ended an hour before, at 13:00.
  Sleep(7199.5);  // under a second left
  window.UpdateLimitTime(*q);
  EXPECT_FALSE(window.IsLimitTime());  // an event limit without time left is no limit shown
  window.UpdateLimitTime(*q10);
  EXPECT_TRUE(window.IsLimitTime());  // the table's window stays shown, as expired
  EXPECT_EQ(window.RemainTime(), "Expired");
  EXPECT_TRUE(q10->IsExpired());
  // The second argument is a position in the quest's step list, not a step id. The quest was
  // filled with one step, so 0 gives that step and 4 gives null.
  quest.SetShortCut(3, 0);
  EXPECT_EQ(quest.GetShortCutInfo(), q->QuestStepInfoList[0]);
  quest.SetShortCut(3, 4);
  EXPECT_EQ(quest.GetShortCutInfo(), nullptr);
}

TEST_F(QuestTest, NewQuestSpawnsItsNpcOnlyAfterTheHomeTutorial) {
  std::vector<std::pair<int32_t, int32_t>>& spawned = screens_->spawned;
  spawned.clear();
  // The last argument marks the quest unread, and its table row names NPC 7. Nothing spawns yet
  // because the home tutorial flag is still false.
  user_->Quest->SetQuestInfo(Quest(2, 0, {201}, 0, 0).get());
  EXPECT_TRUE(spawned.empty());
  user_->Tutorial->isTutorialComplete_MainRoom = true;
  user_->Quest->SetQuestInfo(Quest(2, 0, {201}, 0, 0).get());  // already held: no spawn
  // A spawn belongs to a quest's entry into the log, so the quest must leave before it can count
  // as new again. Of the three fills in this test only the last one spawns, as (NPC 7, quest 2).
  user_->Quest->RemoveQuest(2);
  user_->Quest->SetQuestInfo(Quest(2, 0, {201}, 0, 0).get());
  EXPECT_EQ(spawned, (std::vector<std::pair<int32_t, int32_t>>{{7, 2}}));
}

TEST_F(QuestTest, TheLoginFillsTheTutorialFlagsBeforeTheQuests) {
  std::vector<std::pair<int32_t, int32_t>>& spawned = screens_->spawned;
  spawned.clear();
  UserInfo info;
  info.gameData = std::make_shared<UserGameData>();
  info.gameData->completedAllTutorial = 1;
  info.quests = Log({Quest(2, 0, {201}, 0, 0)});
  UserFieldData fields;
  // One call carries both the tutorial status and the quest. The spawn below proves the order
  // inside it: had the quest entered first, the home flag would still be false and `spawned` would
  // be empty.
  user_->SetByDB(info, &fields, nullptr);
  EXPECT_EQ(spawned, (std::vector<std::pair<int32_t, int32_t>>{{7, 2}}));
  EXPECT_TRUE(user_->Quest->IsTagNew());
}

TEST_F(QuestTest, TutorialFlagsAndSavePoints) {
  CDTutorial& tutorial = *user_->Tutorial;
  UserInfo info;
  info.gameData = std::make_shared<UserGameData>();
  info.gameData->completedAllTutorial = 1;
  tutorial.SetByOrvik(&info);
  // Status 1 sets the home-room flag only; the flag for all tutorials stays false.
  EXPECT_TRUE(tutorial.isTutorialComplete_MainRoom);
  EXPECT_FALSE(tutorial.isCompletedAllTutorial);
  info.gameData->completedAllTutorial = 3;  // unknown: the flags stay
  tutorial.SetByOrvik(&info);
  EXPECT_TRUE(tutorial.isTutorialComplete_MainRoom);

  int events = 0;
  TutorialCompleteTrackingSeam().Install(QmTutorialCompleteTracking([&] { ++events; }));
  SaveTutorialRes res;
  res.completedAllTutorial = 1;
  res.savePointId = 11;
  tutorial.SetByOrvik(res);
  tutorial.SetByOrvik(res);
  EXPECT_EQ(events, 1);  // a second save with status 1 reports nothing again
  // The completion is reported when the status changes to 1. Putting it back to 0 makes the next
  // save report again, for two events in three saves.
  tutorial.CompleteTutorialStatus = 0;
  tutorial.SetByOrvik(res);
  EXPECT_EQ(events, 2);
  EXPECT_EQ(tutorial.Saved_SavePointId, 11);
  // Save point 11 was saved three times and is listed once.
  EXPECT_EQ(tutorial.Complete_SavePointList, std::vector<int32_t>{11});

  // Tutorial 1 has save points 11 and 12: a record repeating 11 does not finish it; tutorial 3
  // has none and no records, so it counts as finished.
  auto record = [](int32_t tutorialId, int32_t savePoint, int32_t reward) {
    auto r = std::make_shared<UserTutorial>();
    r->tutorialId = tutorialId;
    r->savePointId = savePoint;
    r->rewardId = reward;
    return r;
  };
  proto::List<proto::Obj<UserTutorial>> push;
  push.emplace();
  push->push_back(record(1, 11, 5));
  push->push_back(record(1, 11, 5));
  push->push_back(record(2, 21, 0));
  tutorial.SetByOrvik(push);
  EXPECT_FALSE(tutorial.CheckTutorialBaseComplete(1));
  EXPECT_TRUE(tutorial.CheckTutorialBaseComplete(2));
  EXPECT_TRUE(tutorial.CheckTutorialBaseComplete(3));
  // Reward 5 arrives twice and is kept once, and the record with reward 0 adds nothing.
  EXPECT_EQ(tutorial.RewardedDic, std::vector<int32_t>{5});
  EXPECT_EQ(tutorial.Saved_SavePointId, 21);
  push->push_back(record(1, 12, 0));
  tutorial.SetByOrvik(push);
  EXPECT_TRUE(tutorial.CheckTutorialBaseComplete(1));
  // The order is that of completion: 2 through its one save point, 3 because it has none, then 1
  // once point 12 joins 11. The second push repeats the earlier records, yet 2 and 3 are not
  // listed again.
  EXPECT_EQ(tutorial.Complete_TutorialBaseList, (std::vector<int32_t>{2, 3, 1}));
}

TEST_F(QuestTest, GuideBookSearchLineAndRewardSlots) {
  CDGuidebookMain& guide = *CDGuidebookMain::Get();
  guide.SetSearchInfo(CDGuidebookMain::eSearchInfoState::SearchFail);
  EXPECT_TRUE(guide.IsShowSearchInfo());
  EXPECT_FALSE(guide.IsSearchResult());
  const auto failText = guide.SeachInfoMessage();
  guide.SetSearchInfo(CDGuidebookMain::eSearchInfoState::SearchSuccess);
  EXPECT_FALSE(guide.IsShowSearchInfo());
  EXPECT_FALSE(guide.IsSearchResult());  // kept, only hidden
  EXPECT_EQ(guide.SeachInfoMessage(), failText);

  CDQuestMain& main = *CDQuestMain::Get();
  main.DataInit();
  for (int32_t id : {1, 2, 3, 4}) {
    QmTableReward item;
    item.type = Ref_RewardType::ITEM;
    item.itemId = id;
    item.itemCount = id * 10;
    // The three item slots fill in the order of the calls, and the result tells whether a slot was
    // free: ids 1 to 3 return true, id 4 returns false.
    EXPECT_EQ(main.AddReward(item), id < 4);  // a fourth item is not shown
  }
  QmTableReward zone;
  zone.type = Ref_RewardType::ZONE;
  zone.zoneId = 900;
  // A zone goes to a field of its own, so it is accepted even though the three item slots are
  // full.
  main.AddReward(zone);
  EXPECT_EQ(main.RewItemId3(), 3);
  EXPECT_EQ(main.RewItemCnt3(), 30);
  EXPECT_EQ(main.Field1(), 900);
  // Starts the slots again from the first and empties them; without it item 8 would find no free
  // slot and slot 2 would still show item 2.
  main.DataInit();
  QmTableReward next;
  next.type = Ref_RewardType::ITEM;
  next.itemId = 8;
  main.AddReward(next);
  EXPECT_EQ(main.RewItemId1(), 8);  // the next quest starts in slot 1
  EXPECT_EQ(main.RewItemId2(), 0);

  CDQuestCutScene& scene = *CDQuestCutScene::Get();
  scene.Npc1.SetIsVisible(true);
  scene.SetScene({}, {"a", "b", "c", "d", "e", "f", "g"});
  // An empty first list shows the avatar, while the filled list in the last call hides it. The
  // strings go to the emotions by position, so Emotion5 is the sixth, "f".
  EXPECT_TRUE(scene.IsShowMyAvata());
  EXPECT_EQ(scene.Emotion5(), "f");
  // Clears the emotions and the NPC's visibility, so nothing from one scene shows in the next.
  scene.Init();
  EXPECT_EQ(scene.Emotion0(), "");
  EXPECT_FALSE(scene.Npc1.IsVisible());
  scene.SetScene({100, 3}, {});
  EXPECT_FALSE(scene.IsShowMyAvata());
}

// ---- the local mode's records

// A local quest with steps (id -> progress, done) and, optionally, its extra-reward group.
std::shared_ptr<QmDBQuestInfo> LocalQuest(int32_t id, std::vector<std::tuple<int32_t, int32_t, bool>> steps,
                                          int32_t groupId = 0, int32_t groupState = 0) {
  auto q = std::make_shared<QmDBQuestInfo>();
  q->m_QuestId = id;
  q->IsNew = false;
  q->IsEnableComplete = true;  // stale: the steps decide
  for (const auto& [stepId, progress, done] : steps) {
    auto step = std::make_shared<QmDBQuestStepInfo>();
    step->StepId = stepId;
    step->ProgressValue = progress;
    step->IsComplete = done;
    q->StepInfoDict[stepId] = step;
  }
  // Group id 0 leaves the extra reward null, which is how a local quest outside any group looks.
  if (groupId != 0) {
    q->m_QuestRewardExtra = std::make_shared<QmDBQuestRewardExtra>();
    q->m_QuestRewardExtra->m_RewExtraGroupId = groupId;
    q->m_QuestRewardExtra->m_QuestId = id;
    q->m_QuestRewardExtra->m_State = groupState;
  }
  return q;
}

// Level steps at 4 of 10, one without a target, a done one; the give step of 3 roses, all held;
// two retention quests in group 5 (10 with a table window, 12 without); 20 with an unknown step.
QmDBQuest LocalLog() {
  // Inserted as 3, 2, 10, 12, 20 and deliberately not sorted, so a test can tell the record's
  // order from an order by id.
  QmDBQuest record;
  record.QuestInfoProgressDict[3] = LocalQuest(3, {{301, 4, false}, {302, 0, false}, {303, 1, true}});
  record.QuestInfoProgressDict[2] = LocalQuest(2, {{201, 3, false}});
  record.QuestInfoProgressDict[10] = LocalQuest(10, {{1001, 0, false}}, 5);
  record.QuestInfoProgressDict[12] = LocalQuest(12, {{1201, 0, false}}, 5);
  record.QuestInfoProgressDict[20] = LocalQuest(20, {{2001, 0, false}}, 6);
  // This one lies in the completed map, so the fill must not bring it into the log.
  record.QuestInfoCompleteDict[1] = LocalQuest(1, {{101, 5, true}});
  return record;
}

TEST_F(QuestTest, ALocalLogFillsStepsSumsAndExtraRewardGroups) {
  CDQuest& log = *user_->Quest;
  // A null record is accepted and leaves a log with no quests.
  log.SetByDB(nullptr);
  EXPECT_EQ(log.QuestInfoDict().Count(), 0);
  const QmDBQuest record = LocalLog();
  log.SetByDB(&record);
  std::vector<int32_t> ids;
  for (const auto& [id, quest] : log.QuestInfoDict()) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 2, 10, 12})) << "open quests only, in the record's order";

  auto levels = log.GetQuestInfo(3);
  ASSERT_TRUE(levels);
  EXPECT_FALSE(levels->IsEnableComplete);
  // Step 301 adds its 4 and step 302 adds 0. Step 303 adds its full target of 4 because it is
  // done, although its stored progress is 1. The wanted sum is 10, plus 1 for the step without a
  // target, plus 4.
  EXPECT_EQ(levels->ProgressValue, 4 + 0 + 4);
  EXPECT_EQ(levels->CompleteValue, 10 + 1 + 4);
  ASSERT_EQ(levels->QuestStepInfoList.size(), 3u);
  EXPECT_EQ(levels->QuestStepInfoList[0]->StepType, static_cast<int32_t>(Ref_StepType::LEVELUP));
  EXPECT_TRUE(levels->bNewAnim);

  auto give = log.GetQuestInfo(2);
  ASSERT_TRUE(give);
  EXPECT_TRUE(give->IsEnableComplete) << "enough held counts as done for a give step";
  EXPECT_TRUE(give->QuestStepInfoList[0]->IsGiveTypeComplete);
  EXPECT_FALSE(give->QuestStepInfoList[0]->IsComplete) << "handed over only on completion";
  // This test puts nothing in the bag, so the 3 comes from the record's own progress.
  EXPECT_EQ(give->ProgressValue, 3);

  // The table window ends at 13:00 Korea standard time, 04:00 UTC.
  auto limited = log.GetQuestInfo(10);
  ASSERT_TRUE(limited);
  // The local fill reads the table text as Korean time, nine hours ahead of UTC. The server fill
  // takes such text as UTC: there quest 11 ends at 12:30 UTC. The clock stands at 12:00 UTC, so
  // this limit has already passed and the quest is still entered.
  EXPECT_EQ(limited->endDateTime, rt::DateTime(2026, 5, 1, 4, 0, 0, rt::DateTimeKind::Utc));
  EXPECT_EQ(limited->endLimitTime, QmUtil::DateTimeToUnixTimeStamp(limited->endDateTime));
  EXPECT_EQ(log.GetQuestInfo(12)->endLimitTime, 0);
  EXPECT_EQ(limited->RewExtraGroupIds, std::vector<int32_t>{5});

  auto group = log.GetQuestRewardExtra(5);
  ASSERT_TRUE(group);
  ASSERT_EQ(group->QuestInfoList.size(), 2u);
  EXPECT_EQ(group->QuestInfoList[0]->m_QuestId, 12) << "no limit sorts first";
  EXPECT_EQ(group->QuestInfoList[1]->m_QuestId, 10);
  EXPECT_EQ(log.GetQuestRewardExtra(6), nullptr) << "a quest kept out lists in no group";
  // Quests 3 and 2 are counted; 10 and 12 are left out because their group 5 is unfinished. The
  // clear tag comes from quest 2, whose give step has enough.
  EXPECT_EQ(log.ProgressQuestCount(), 2);
  EXPECT_TRUE(log.IsTagClear());

  // A granted group lists the quest but gives it no unfinished group.
  QmDBQuest granted;
  // Group state 2 means granted. The group is still listed under its id, but the quest no longer
  // counts as belonging to an unfinished one.
  granted.QuestInfoProgressDict[11] = LocalQuest(11, {{1101, 1, true}}, 7, 2);
  log.SetByDB(&granted);
  EXPECT_EQ(log.QuestInfoDict().Count(), 1) << "a fill replaces the log";
  EXPECT_FALSE(log.GetQuestInfo(11)->HasRewardExtra());
  ASSERT_TRUE(log.GetQuestRewardExtra(7));
  EXPECT_EQ(log.GetQuestRewardExtra(7)->m_State, 2);
}

TEST_F(QuestTest, ChangedLocalQuestsRefillInPlaceAndTheRecordReadsBack) {
  CDQuest& log = *user_->Quest;
  QmDBQuest record = LocalLog();
  log.SetByDB(&record);
  auto levels = log.GetQuestInfo(3);
  // Lowered by hand, so the check below can only pass if the refill raises it when the quest
  // becomes completable.
  levels->bClearAnim = false;
  CDQuest::LocalQuestMap changed;
  changed[3] = LocalQuest(3, {{301, 10, true}, {302, 1, true}, {303, 1, true}});
  log.SetQuestInfo(changed);
  EXPECT_EQ(log.GetQuestInfo(3), levels) << "refilled in place";
  EXPECT_TRUE(levels->IsEnableComplete);
  EXPECT_TRUE(levels->bClearAnim);
  // Both sums are 15: 10 for step 301, 1 for step 302 and the full target of 4 for step 303, whose
  // stored progress is still 1.
  EXPECT_EQ(levels->ProgressValue, levels->CompleteValue);

  const std::optional<std::string> json = LitJsonDovrel::JsonMapper::ToJson(record);
  ASSERT_TRUE(json);
  const auto read = LitJsonDovrel::JsonMapper::ToObject<QmDBQuest>(*json);
  ASSERT_TRUE(read);
  // All five open quests are written, including 20, which the log refused: a fill leaves the
  // record as it was.
  ASSERT_EQ(read->QuestInfoProgressDict.size(), 5u);
  // Quest 3 still comes first, so the text and the reading keep the order of insertion.
  EXPECT_EQ(read->QuestInfoProgressDict.begin()->first, 3);
  ASSERT_TRUE(read->QuestInfoProgressDict.contains(10) && read->QuestInfoProgressDict.contains(3));
  const QmDBQuestInfo& ten = *read->QuestInfoProgressDict.find(10)->second;
  ASSERT_TRUE(ten.m_QuestRewardExtra);
  EXPECT_EQ(ten.m_QuestRewardExtra->m_RewExtraGroupId, 5);
  // The record still says 4, because the change to 10 went to the log alone.
  EXPECT_EQ(read->QuestInfoProgressDict.find(3)->second->StepInfoDict.find(301)->second->ProgressValue, 4);
}

TEST_F(QuestTest, TheLocalTutorialRecordIsCopiedWithItsLists) {
  CDTutorial& tutorial = *user_->Tutorial;
  QmDBTutorial record;
  record.isTutorialComplete_MainRoom = true;
  record.Saved_SavePointId = 21;
  record.Complete_TutorialBaseList = {2};
  record.RewardedDic = {5};
  record.Complete_SavePointList = {11, 21};
  tutorial.SetByDB(&record);
  EXPECT_TRUE(tutorial.isTutorialComplete_MainRoom);
  EXPECT_EQ(tutorial.Saved_SavePointId, 21);
  EXPECT_TRUE(tutorial.CheckTutorialBaseComplete(2));
  // Tutorial 1 is not in the copied list of finished tutorials; having save point 11 alone is not
  // enough.
  EXPECT_FALSE(tutorial.CheckTutorialBaseComplete(1));
  EXPECT_TRUE(tutorial.CheckRewardComplete(5));
  EXPECT_TRUE(tutorial.CheckSavePointComplete(11));
  // These sizes come from the tables, three tutorials and three save points, not from the record.
  EXPECT_EQ(tutorial.TutorialDBCDatas.size(), 3u);
  EXPECT_EQ(tutorial.SavePointDBCDatas.size(), 3u);
  // Added after the copy, so the check on the record shows that the two lists are separate.
  tutorial.AddRewardComplete(6);
  EXPECT_EQ(record.RewardedDic, std::vector<int32_t>{5}) << "the record keeps its own list";
  tutorial.SetByDB(nullptr);
  EXPECT_TRUE(tutorial.CheckRewardComplete(6)) << "no record leaves the flags as they are";
}

TEST_F(QuestTest, TheLocalUserRecordFillsQuestsBeforeTheTutorial) {
  std::vector<std::pair<int32_t, int32_t>>& spawned = screens_->spawned;
  spawned.clear();
  QmDBUser dbUser;
  dbUser.Quest = std::make_shared<QmDBQuest>();
  auto unread = LocalQuest(2, {{201, 0, false}});
  unread->IsNew = true;
  dbUser.Quest->QuestInfoProgressDict[2] = unread;
  dbUser.Tutorial = std::make_shared<QmDBTutorial>();
  dbUser.Tutorial->isTutorialComplete_MainRoom = true;
  // This fill runs in the opposite order to the server login, where the tutorial flags come first
  // and the same unread quest spawns its NPC at once.
  user_->SetByDB(dbUser);
  ASSERT_TRUE(user_->Quest->GetQuestInfo(2));
  EXPECT_TRUE(user_->Quest->IsTagNew());
  EXPECT_TRUE(user_->Tutorial->isTutorialComplete_MainRoom);
  // The tutorial comes last in the local fill: its home flag is not yet set when the quests enter.
  EXPECT_TRUE(spawned.empty());
  // The home flag is set by now, so leaving and entering the log again gives the spawn that the
  // fill did not.
  user_->Quest->RemoveQuest(2);
  user_->Quest->SetQuestInfo(unread.get(), true);
  EXPECT_EQ(spawned, (std::vector<std::pair<int32_t, int32_t>>{{7, 2}}));
}

}  // namespace
}  // namespace player_test
