// What every game-server reply's sub-information does to the player's progression in play: the
// quest and achievement changes land on the player's own contexts before the handler, the open
// quest and achievement windows refresh after it; and the play start's map request follows the
// size of the player's real achievement map.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../player_fixture.h"
#include "context/achievement/cd_achievement.h"
#include "context/quest/cd_quest.h"
#include "engine_harness.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_flow_start_of_play.h"
#include "flow/qm_global_game_status_mgr.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/world/quest_rules.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "requests/qm_request_quest.h"

namespace player_test {
namespace {

// Quest 2 gives item 40; achievements 1 to 12 each count to 10.
constexpr const char* kTables = R"(
INSERT INTO ItemData (ItemId, ItemType, UseSlot, IsUnique, MaxStack) VALUES (40, 0, 1, 0, 99);
INSERT INTO QuestInfoTable (QuestId, QuestType, ReqNpcId, IsVisitNpc, IsRewExtra, LimitTimeStart, LimitTimeEnd) VALUES
  (2, 1, 0, 0, 0, '', '');
INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value1, Value2, Value6, IsGenderCheck, IsPass, PassPriceValue,
  PassValueFixed) VALUES (201, 2, 58, 40, 3, 0, 0, 0, 0, 0);
INSERT INTO AchieveInfoTable (AchieveId, SortIndex, StepType, Value1, Value2, AchieveName_Jpn) VALUES
  (1, 1, 1, 0, 10, 'a'), (2, 2, 1, 0, 10, 'b'), (3, 3, 1, 0, 10, 'c'), (4, 4, 1, 0, 10, 'd'), (5, 5, 1, 0, 10, 'e'),
  (6, 6, 1, 0, 10, 'f'), (7, 7, 1, 0, 10, 'g'), (8, 8, 1, 0, 10, 'h'), (9, 9, 1, 0, 10, 'i'), (10, 10, 1, 0, 10, 'j'),
  (11, 11, 1, 0, 10, 'k'), (12, 12, 1, 0, 10, 'l');
)";

// One object fills both flow ports. Each method that takes a callback runs it before returning,
// with Reconnect reporting true, so a flow that waits on a reconnect, log-out or user deletion
// goes on within the same call.
struct NoPorts : IQmFlowPlatform, IQmFlowRequests {
  void Init() override {}
  void StartSignIn() override {}
  void Reconnect(std::function<void(bool)> done) override { done(true); }
  void LogOut(std::function<void()> done) override { done(); }
  void DeleteUser(std::function<void()> done) override { done(); }
  void InitValue() override {}
  void Do_Login() override {}
  QmFlowLoginData LoginData() override { return {}; }
  void DropLoginData() override {}
  void SetWaitExtraData(bool) override {}
};

// The quest and achievement windows: what they were asked to refresh. They listen to the quest
// log and the achievements as the shown home list, quest, retention and achievement windows do.
struct Windows final {
  // Names are appended in the order the events arrive, so a comparison with an expected list
  // checks order and repeats as well as presence.
  std::vector<std::string> calls;
  // Holds the achievement connection too. The connected lambdas keep a raw `this`, so the object
  // has to stay at one address while they are connected; the fixture keeps it behind a shared_ptr.
  std::vector<rt::ScopedConnection> quests;
  void ListenTo(CDQuest& log) {
    quests.emplace_back(log.OnUpdateQuestList().Connect([this] { calls.push_back("room quest list"); }));
    // Two listeners sit on the same event, so one quest info update adds two entries, "quest main"
    // and then "retention quests".
    quests.emplace_back(log.OnUpdateQuestInfo().Connect([this] { calls.push_back("quest main"); }));
    quests.emplace_back(log.OnUpdateQuestInfo().Connect([this] { calls.push_back("retention quests"); }));
  }
  // The achievement book listens to the player's achievements.
  void ListenTo(CDAchievement& book) {
    quests.emplace_back(book.OnAchieveListChanged().Connect([this] { calls.push_back("achievement list"); }));
  }
};

class ProgressHooksTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The rows have to be in place before a test calls Quests(), which looks up its step type in
    // them.
    OpenAllTables(kTables);
    ports_ = std::make_shared<NoPorts>();
    FlowPlatformSeam().Install(ports_);
    FlowRequestsSeam().Install(ports_);
    user_ = &NewLogin();
    // The listeners attach to this login's own contexts; a second NewLogin() in a test would need
    // its own ListenTo calls to be recorded.
    windows_->ListenTo(*user_->Quest);
    windows_->ListenTo(*user_->Achievement);
    QmNetwork::Kind = eQmNetworkKind::Orvik;
    mgr_ = QmGlobalGameStatusMgr::Get();
    harness_.Step();  // the status manager's hooks are registered before its first frame
  }
  void TearDown() override {
    PlayerTest::TearDown();
    // Runs after the base teardown and goes over every table, not just the four filled by kTables,
    // so that rows do not carry over into the next test.
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
  }

  // Builds the change list as a reply carries it, one step per quest. An id needs a QuestStepTable
  // row numbered id * 100 + 1, because the lookup result is dereferenced directly: quest 2 needs
  // step 201, which kTables provides.
  static proto::Map<int32_t, proto::Obj<UserQuest>> Quests(std::vector<int32_t> ids) {
    proto::Map<int32_t, proto::Obj<UserQuest>> map;
    // Makes the map present though still empty; with no ids it is returned that way, which differs
    // from a map that was never set.
    map.emplace();
    for (int32_t id : ids) {
      auto q = std::make_shared<UserQuest>();
      q->questId = id;
      q->readState = 1;
      q->userQuestSteps.emplace();
      auto step = std::make_shared<UserQuestStep>();
      step->questId = id;
      step->stepId = id * 100 + 1;
      step->stepType = static_cast<int32_t>(DBC_QuestStepTable::GetData(step->stepId, false)->StepType);
      q->userQuestSteps->push_back(step);
      (*map)[id] = q;
    }
    return map;
  }
  // Achievements 1..count, each at `progress` of 10.
  static proto::Map<int32_t, proto::Obj<UserAchievement>> Achievements(int32_t count, int64_t progress) {
    proto::Map<int32_t, proto::Obj<UserAchievement>> map;
    map.emplace();
    for (int32_t id = 1; id <= count; ++id) {
      auto a = std::make_shared<UserAchievement>();
      a->achieveId = id;
      // Mirrors the tables' target of 10: progress 10 gives state 1, progress 1 gives state 0.
      a->state = progress >= 10 ? 1 : 0;
      a->progressValue = progress;
      (*map)[id] = a;
    }
    return map;
  }
  // Plays the two common steps around a reply's handler, with no handler in between. Both get the
  // same sub-information: the pre step is where changes reach the contexts, the post step where
  // windows refresh.
  void Reply(const Res_OrvikSubInfo* sub) {
    QmNetwork::Get()->ExecuteBasePreCommonResponse(nullptr, sub, false);
    QmNetwork::Get()->ExecuteBasePostCommonResponse(nullptr, sub, false);
  }

  testing_support::EngineHarness harness_;
  std::shared_ptr<NoPorts> ports_;
  std::shared_ptr<Windows> windows_ = std::make_shared<Windows>();
  // Borrowed pointers, set anew in SetUp; the fixture does not delete them.
  CDUser* user_ = nullptr;
  QmGlobalGameStatusMgr* mgr_ = nullptr;
};

TEST_F(ProgressHooksTest, ChangesLandOnThePlayersQuestsAndAchievementsAndRefreshTheWindowsOnlyInPlay) {
  Res_OrvikSubInfo sub;
  sub.changeQuest = Quests({2});
  sub.changeAchieve = Achievements(1, 10);
  // The same reply is sent in both statuses, so the status alone accounts for the different
  // outcome.
  mgr_->SetCurrentStatus(eQmGameStatus::LoadingHome);
  Reply(&sub);
  EXPECT_EQ(user_->Quest->GetQuestInfo(2), nullptr) << "not applied while the home loads";
  EXPECT_TRUE(user_->Achievement->AchievementInfoDict().empty());
  EXPECT_TRUE(windows_->calls.empty());

  mgr_->SetCurrentStatus(eQmGameStatus::Playing);
  Reply(&sub);
  ASSERT_NE(user_->Quest->GetQuestInfo(2), nullptr);
  ASSERT_NE(user_->Achievement->GetAchievementInfo(1), nullptr);
  EXPECT_TRUE(user_->Achievement->GetAchievementInfo(1)->IsEnableComplete);
  // The full comparison also fails on a doubled refresh: one reply with one quest and one
  // achievement gives exactly these four calls, quests first.
  EXPECT_EQ(windows_->calls,
            (std::vector<std::string>{"room quest list", "quest main", "retention quests", "achievement list"}));

  // Empty change lists refresh no window.
  Res_OrvikSubInfo empty;
  // Both lists are set but hold nothing, so this covers the empty case rather than the absent one.
  empty.changeQuest.emplace();
  empty.changeAchieve.emplace();
  // Drops the four calls of the previous reply, which would otherwise fail the check below.
  windows_->calls.clear();
  Reply(&empty);
  EXPECT_TRUE(windows_->calls.empty());
}

TEST_F(ProgressHooksTest, ThePlayStartAsksForTheMapBelowTenAchievementsAndForTheCollectionBookFromTen) {
  struct Case {
    int32_t achievements;
    const char* request;
  };
  // 9 and 10 stand on either side of the threshold, while 0 covers a player with no achievements
  // and 12 one well past it.
  for (const Case& c : {Case{0, "QmRequest.GetAchievementMap"}, Case{9, "QmRequest.GetAchievementMap"},
                        Case{10, "QmRequest.GetUserCollectionBookItems"},
                        Case{12, "QmRequest.GetUserCollectionBookItems"}}) {
    SCOPED_TRACE(c.achievements);
    // Progress 1 of 10 leaves every achievement unfinished, so the choice of request can only come
    // from how many there are. The size check then confirms that the previous case's entries do
    // not distort the count.
    user_->Achievement->SetAchievementInfo(Achievements(c.achievements, 1), false);
    ASSERT_EQ(user_->Achievement->AchievementInfoDict().size(), static_cast<size_t>(c.achievements));
    QmFlowStartOfPlay::RequestProgressData();
    QmTaskGroup* group = QmTask::Get()->RequestTaskGroup();
    ASSERT_NE(group, nullptr);
    // The request of the opposite branch, so each case proves that one was made and the other was
    // not.
    const std::string other = std::string(c.request) == "QmRequest.GetAchievementMap"
                                  ? "QmRequest.GetUserCollectionBookItems"
                                  : "QmRequest.GetAchievementMap";
    EXPECT_TRUE(group->IsHaveSameRequestName(c.request));
    EXPECT_FALSE(group->IsHaveSameRequestName(other));
    // Each case needs a fresh group: a map request left from the case of 9 would break the check
    // for its absence in the case of 10.
    QmTask::Reset();
  }
}

}  // namespace
}  // namespace player_test
