/*
 * Builds player records from JSON text and feeds service replies to the static readers directly,
 * so nothing here sends a request. Each reader takes a result and a body and returns a pair: the
 * result to report and the players, which are null when the reply failed or could not be read. The
 * local-player tests add two kinds of state that outlast a call: custom properties merged after a
 * save, and the process-wide current player, which has to be cleared again by whoever set it.
 */
#include "platform/ov_player.h"

#include <gtest/gtest.h>

#include "../log_capture.h"
#include "platform/ov_json.h"

namespace {

OVDictionaryPtr Json(const char* text) { return OVJson::JsonToDictionary(text); }

// A missing customProperty and a stored null read differently: the first gives a fresh empty
// dictionary, the second a null pointer. GetCustomProperty yields text only, so the number under
// "n" reads as nullopt although ToString still prints it.
TEST(OVPlayerTest, CustomPropertyReads) {
  OVPlayer bare(Json(R"({"playerId":"p1"})"));
  OVDictionaryPtr properties = bare.customProperty();
  ASSERT_TRUE(properties);
  EXPECT_EQ(properties->Count(), 0);
  (*properties)["x"] = OVValue("lost");
  EXPECT_EQ(bare.GetCustomProperty("x"), std::nullopt);  // the read was not stored

  EXPECT_FALSE(OVPlayer(Json(R"({"customProperty":null})")).customProperty());
  OVPlayer full(Json(R"({"playerId":"p2","customProperty":{"a":"1","n":2}})"));
  EXPECT_EQ(full.GetCustomProperty("a"), "1");
  EXPECT_EQ(full.GetCustomProperty("n"), std::nullopt);
  EXPECT_EQ(full.ToString(), R"({"playerId":"p2","customProperty":{"a":"1","n":2}})");
  EXPECT_EQ(OVPlayer(Json(R"({"playerId":5})")).playerId(), std::nullopt);
}

TEST(OVPlayerTest, ListReplies) {
  auto [result, players] = OVPlayer::ReadPlayersReply(
      OVResult(200), Json(R"({"players":[{"playerId":"a"},{"playerId":"b"}]})"));
  EXPECT_EQ(result.code(), 200);
  ASSERT_TRUE(players);
  ASSERT_EQ(players->size(), 2u);
  EXPECT_EQ((*players)[1].playerId(), "b");

  // A success without a "players" key counts as no players, which gives an empty list and not a
  // null one.
  auto empty = OVPlayer::ReadPlayersReply(OVResult(200), Json("{}"));
  ASSERT_TRUE(empty.second);
  EXPECT_TRUE(empty.second->empty());

  auto failed = OVPlayer::ReadPlayersReply(OVResult(2001), nullptr);
  EXPECT_EQ(failed.first.code(), 2001);
  EXPECT_FALSE(failed.second);

  LogCapture log(OVDebugLevel::Error);
  // One element that is not an object spoils the whole reply: the 200 becomes 4001 and no partial
  // list is handed out.
  auto bad = OVPlayer::ReadPlayersReply(OVResult(200), Json(R"({"players":[1]})"));
  EXPECT_EQ(bad.first.code(), 4001);
  EXPECT_FALSE(bad.second);
}

TEST(OVPlayerTest, IdpMapKeepsTheFirstProfileOfAnIdpId) {
  auto [result, map] = OVPlayer::ReadPlayersWithIdpIdsReply(
      OVResult(200), Json(R"({"players":[{"playerId":"a","idpId":"x"},
          {"playerId":"b","idpId":"x"},{"playerId":"c"},{"playerId":"d","idpId":"y"}]})"));
  ASSERT_TRUE(map);
  // Of four players, "b" repeats the idpId "x" and "c" has none, which leaves the entries for "a"
  // and "d".
  EXPECT_EQ(map->Count(), 2);
  EXPECT_EQ(map->Find("x")->playerId(), "a");
  EXPECT_EQ(map->Find("y")->playerId(), "d");

  LogCapture log(OVDebugLevel::Error);
  auto bad = OVPlayer::ReadPlayersWithIdpIdsReply(
      OVResult(200), Json(R"({"players":[{"playerId":"a","idpId":3}]})"));
  EXPECT_EQ(bad.first.code(), 4001);
  EXPECT_FALSE(bad.second);
}

TEST(OVPlayerTest, SaveMergesOnlyAfterTheServiceAccepts) {
  OVLocalPlayer player(Json(R"({"playerId":"me","customProperty":{"a":0,"b":2}})"));
  OVDictionaryPtr saved = Json(R"({"a":1})");
  EXPECT_EQ(player.ApplySaveReply(OVResult(2001), saved).code(), 2001);
  EXPECT_EQ(*player.customProperty()->Find("a")->AsInt64(), 0);

  EXPECT_EQ(player.ApplySaveReply(OVResult(200), saved).code(), 200);
  EXPECT_EQ(*player.customProperty()->Find("a")->AsInt64(), 1);
  EXPECT_EQ(*player.customProperty()->Find("b")->AsInt64(), 2);

  // With a stored null there is no dictionary to merge into, so the save has to put one in place
  // before "k" can be read.
  OVLocalPlayer fresh(Json(R"({"playerId":"me","customProperty":null})"));
  fresh.ApplySaveReply(OVResult(200), Json(R"({"k":"v"})"));
  EXPECT_EQ(fresh.GetCustomProperty("k"), "v");
}

TEST(OVPlayerTest, CurrentPlayerAndLogBucketLines) {
  OVLocalPlayer::SetCurrentPlayer(nullptr);
  EXPECT_FALSE(OVLocalPlayer::currentPlayer());
  auto me = std::make_shared<OVLocalPlayer>(Json(R"({"playerId":"me"})"));
  OVLocalPlayer::SetCurrentPlayer(me);
  EXPECT_EQ(OVLocalPlayer::currentPlayer(), me);
  OVLocalPlayer::SetCurrentPlayer(nullptr);

  LogCapture log(OVDebugLevel::Error);
  EXPECT_EQ(OVLogBucketReply::Read("SendLog", OVResult(500)).code(), 500);
  // A 200 is reported below error level, which is why the capture counts one line for the 500 and
  // none for this call.
  EXPECT_EQ(OVLogBucketReply::Read("SendEventLog", OVResult(200)).code(), 200);
  EXPECT_EQ(log.CountContaining("OVLogBucket::SendLog result : "), 1);
  EXPECT_EQ(log.CountContaining("OVLogBucket::SendEventLog result : "), 0);  // debug level
}

}  // namespace
