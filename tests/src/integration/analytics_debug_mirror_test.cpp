// The analytics debug mirror: each operation logs its line and records through its own
// recorder by name; names the recorder lacks answer -1, an absent optional stays absent.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine_log_capture.h"
#include "integration/zozaz_play_debug_mirror.h"
#include "runtime/base/global_reset.h"
#include "runtime/sdk/player_analytics.h"

#if QM_DEVELOPMENT_BUILD

// Feeds the mirror lists of variant arguments and compares three results of each call: the return
// code, the captured log line and the events kept by the analytics store. That store outlives a
// single test, so the fixture resets the global state on both sides. Within one test events pile
// up in call order, which is why the second operation is looked for at index 1.
class AnalyticsDebugMirrorTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::ResetGlobalState(); }
  void TearDown() override { rt::ResetGlobalState(); }
  TPStashEvent_Debug mirror_;
};

TEST_F(AnalyticsDebugMirrorTest, AnOperationLogsItsArgumentsAndRecordsThroughItsRecorder) {
  testing_support::EngineLogCapture log;
  EXPECT_EQ(mirror_.LoginApp({std::string("player-1"), std::string("1.2.3")}), 0);
  EXPECT_TRUE(log.Has(rt::LogType::Log, "StashEvent->LoginApp( player-1 , 1.2.3 )"));
  auto recorded = rt::sdk::PlayerAnalytics::Recorded();
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0].Kind, "LoginApp");
  EXPECT_EQ(*recorded[0].Find("app_version"), "1.2.3");

  // An optional number left absent: empty in the line, absent in the event.
  EXPECT_EQ(mirror_.LevelUpCharacter({std::string("player-1"), std::string("c-1"), int64_t{5}, std::monostate{}}), 0);
  EXPECT_TRUE(log.Has(rt::LogType::Log, "StashEvent->LevelUpCharacter( player-1 , c-1 , 5 ,  )"));
  // The list is fetched again because the earlier one was taken before this call and holds one
  // event.
  recorded = rt::sdk::PlayerAnalytics::Recorded();
  ASSERT_EQ(recorded.size(), 2u);
  EXPECT_EQ(*recorded[1].Find("level_to"), "5");
  EXPECT_EQ(recorded[1].Find("level_from"), nullptr);
}

TEST_F(AnalyticsDebugMirrorTest, NamesTheRecorderLacksAndArgumentsThatDoNotFitAnswerMinusOne) {
  testing_support::EngineLogCapture log;
  // The line is written even though the call is refused, so -1 says nothing about the log.
  EXPECT_EQ(mirror_.subWinPvEStage({std::string("p"), std::vector<std::string>{"c-1", "c-2"}}), -1);
  EXPECT_TRUE(log.Has(rt::LogType::Log, "StashEvent->subWinPvEStage( p , [c-1,c-2] )"));
  EXPECT_EQ(mirror_.Record({std::string("m"), std::string("pairs")}), -1);
  EXPECT_EQ(mirror_.LoginApp({std::string("player-1")}), -1) << "one argument short";
  // All three refused calls are covered here: none of them may leave a partial event behind.
  EXPECT_TRUE(rt::sdk::PlayerAnalytics::Recorded().empty());

  const std::vector<std::string>& names = TPStashEvent_Debug::OperationNames();
  EXPECT_EQ(names.size(), 103u);
  // A set drops duplicates, so equal sizes prove that no name is listed twice.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 103u);
  int unrecorded = 0;
  // A name without a parameter list adds 1, so 30 of 103 means that 73 names have a recorder.
  for (const std::string& name : names) unrecorded += TPStashEventRecorder::Parameters(name) ? 0 : 1;
  EXPECT_EQ(unrecorded, 30);
}

#endif  // QM_DEVELOPMENT_BUILD
