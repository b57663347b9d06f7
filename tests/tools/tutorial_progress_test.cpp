// The loopback's tutorial records: a save is stored per player and answered with the state it
// leaves, a repeated or unknown save point is refused with its code, and the login reply and its
// push carry what was stored.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "build_paths.h"
#include "tools/loopback_platform_server/tutorial_progress.h"

using loopback::TutorialProgress;
using Json = TutorialProgress::Json;

namespace {

// The sample table: save point 2 finishes the home's tutorial.
TutorialProgress Sample() {
  TutorialProgress progress;
  progress.Configure(Json::parse(R"({"savePoints": {"1": {"tutorialId": 1, "rewardId": 1},
                                                     "2": {"tutorialId": 1, "rewardId": 2, "completes": 1},
                                                     "5": {"tutorialId": 3, "completes": 2}}})"));
  return progress;
}

Json Login() {
  return Json::parse(R"({"data": {"userInfo": {"gameData": {"playerId": "p", "level": 7}}}})");
}

}  // namespace

TEST(TutorialProgressTest, SavesAreKeptPerPlayerAndAnsweredWithTheStateTheyLeave) {
  TutorialProgress progress = Sample();
  EXPECT_TRUE(progress.Hosting());
  struct Case {
    const char* player;
    Json body;
    int64_t status;
    int completed;  // the answer's state (200 only)
  };
  const Case cases[] = {
      {"a", {{"savePointId", 1}}, 200, 0},
      {"a", {{"savePointId", 1}}, TutorialProgress::kAlreadyCompletedTutorial, 0},
      {"b", {{"savePointId", 1}}, 200, 0},  // another player's records are apart
      {"a", {{"savePointId", 2}}, 200, 1},
      {"a", {{"savePointId", 9}}, TutorialProgress::kUnknownTutorial, 0},
      {"a", {{"savePointId", "2"}}, TutorialProgress::kUnknownTutorial, 0},
      {"a", Json::object(), TutorialProgress::kUnknownTutorial, 0},
      {"a", {{"savePointId", 5}}, 200, 2},
  };
  int64_t now = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.player << " " << c.body.dump());
    TutorialProgress::Outcome outcome = progress.Save(c.player, c.body, ++now);
    ASSERT_EQ(outcome.status, c.status);
    if (c.status != 200) continue;
    EXPECT_EQ(outcome.data["savePointId"], c.body["savePointId"]);
    EXPECT_EQ(outcome.data["completedAllTutorial"], c.completed);
    EXPECT_EQ(outcome.data["popUp"], false);
  }
  // What was refused left nothing behind.
  const Json a = progress.RecordsPush("a")["userTutorials"];
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0], Json::parse(R"({"playerId": "a", "savePointId": 1, "tutorialId": 1, "rewardId": 1, "regTime": 1001})"));
  EXPECT_EQ(a[1]["savePointId"], 2);
  EXPECT_EQ(a[2]["tutorialId"], 3);
  EXPECT_EQ(progress.RecordsPush("b")["userTutorials"].size(), 1u);
  EXPECT_EQ(progress.Find("a")->completedAllTutorial, 2);
  EXPECT_EQ(progress.Find("b")->completedAllTutorial, 0);
}

TEST(TutorialProgressTest, TheLoginCarriesTheStoredStateAndAStartStateServesNewPlayers) {
  TutorialProgress progress = Sample();
  progress.Configure(Json::parse(R"({"start": {"completedAllTutorial": 2, "savePoints": [1, 2]},
                                     "players": {"fresh": {}}})"));
  Json login = Login();
  progress.FillLogin("new", login);
  EXPECT_EQ(login["data"]["userInfo"]["gameData"]["completedAllTutorial"], 2);
  EXPECT_EQ(login["data"]["userInfo"]["gameData"]["level"], 7) << "the rest of the record stays";
  EXPECT_EQ(progress.RecordsPush("new")["userTutorials"].size(), 2u);
  login = Login();
  progress.FillLogin("fresh", login);
  EXPECT_EQ(login["data"]["userInfo"]["gameData"]["completedAllTutorial"], 0);
  EXPECT_EQ(progress.RecordsPush("fresh"), Json::parse(R"({"userTutorials": []})"));
  // A player is seen once: a later start state does not change a player already met.
  progress.Configure(Json::parse(R"({"start": {}})"));
  login = Login();
  progress.FillLogin("new", login);
  EXPECT_EQ(login["data"]["userInfo"]["gameData"]["completedAllTutorial"], 2);
  // A reply without a player record (a refusal's) is left as it is.
  Json refusal = Json::parse(R"({"txNo": 3})");
  progress.FillLogin("new", refusal);
  EXPECT_EQ(refusal, Json::parse(R"({"txNo": 3})"));
}

TEST(TutorialProgressTest, AMalformedSectionChangesNothing) {
  TutorialProgress progress = Sample();
  for (const char* bad : {R"([])", R"({"savePoints": {"x": {}}})", R"({"savePoints": {"0": {}}})",
                          R"({"savePoints": {"4": {"tutorialId": "1"}}})", R"({"start": {"savePoints": [7]}})",
                          R"({"players": {"p": {"savePoints": 1}}})", R"({"savePoints": {"4": {}}, "players": []})",
                          R"({"savePoints": {"4": {"reply": [1]}}})"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(progress.Configure(Json::parse(bad)), std::invalid_argument);
  }
  EXPECT_EQ(progress.Save("p", {{"savePointId", 4}}, 0).status, TutorialProgress::kUnknownTutorial);
  EXPECT_EQ(progress.Save("p", {{"savePointId", 1}}, 0).status, 200);
  EXPECT_EQ(TutorialProgress().Hosting(), false);
}

// The embedded default's records: a new player has the home's tutorial to do, which its second
// save point finishes.
TEST(TutorialProgressTest, TheEmbeddedDefaultsPlayerStartsWithTheHomesTutorialToDo) {
  std::ifstream in(std::string(QM_SOURCE_DIR) + "/data/loopback/tutorial_replies.json");
  std::stringstream text;
  text << in.rdbuf();
  TutorialProgress progress;
  progress.Configure(Json::parse(text.str()).at("tutorial"));
  Json login = Login();
  progress.FillLogin("p", login);
  EXPECT_EQ(login["data"]["userInfo"]["gameData"]["completedAllTutorial"], 0);
  const Json first = progress.Save("p", {{"savePointId", 1}}, 0).data;
  EXPECT_EQ(first["completedAllTutorial"], 0);
  // The first save answers with the tutorial's one reward, shown in the reward window.
  EXPECT_EQ(first["popUp"], true);
  EXPECT_EQ(first["money"]["gold"], 5010);
  EXPECT_EQ(first["stackItemInventory"]["updated"]["601"]["count"], 13);
  // The finish shows nothing and pays nothing.
  const Json second = progress.Save("p", {{"savePointId", 2}}, 0).data;
  EXPECT_EQ(second["completedAllTutorial"], 1);
  EXPECT_EQ(second["popUp"], false);
  EXPECT_FALSE(second.contains("money"));
  EXPECT_FALSE(second.contains("stackItemInventory"));
}
