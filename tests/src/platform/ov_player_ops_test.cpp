#include <gtest/gtest.h>

#include "../log_capture.h"
#include "platform/ov_log_bucket.h"
#include "platform/ov_player.h"
#include "platform_operations_fixture.h"

namespace {

constexpr const char* kGetList = "profile://v2/player/getList";
constexpr const char* kGetListWithIdp = "profile://v2/player/getListWithIdpId";
constexpr const char* kUpdate = "profile://v2/player/update";
constexpr const char* kLog = "log://v2/writePlayerLogForApp";
constexpr const char* kEventLog = "log://v3/app/writeEventLog";

using Done = std::function<void(const OVResult&)>;
using IdpMap = rt::OrderedMap<std::string, OVPlayer>;

OVDictionaryPtr Json(const std::string& json) { return OVJson::JsonToDictionary(json); }
std::string JsonOf(const OVDictionaryPtr& d) {
  return d ? OVJson::ObjectToJson(OVValue(d)).value_or("?") : "null";
}

class PlayerOperationsTest : public PlatformOperationsTest {
 protected:
  struct Players {
    OVResult result;
    std::optional<std::vector<OVPlayer>> list;
  };
  Players LoadPlayers(const std::vector<std::string>& ids) {
    std::optional<Players> got;
    OVPlayer::LoadPlayers(*core_, &ids, [&](const OVResult& r, const auto& list) {
      got = Players{r, list};
    });
    EXPECT_FALSE(got);
    EXPECT_TRUE(PumpUntil([&] { return got.has_value(); }));
    return got.value_or(Players{});
  }
  struct ByIdp {
    OVResult result;
    std::optional<IdpMap> map;
  };
  ByIdp LoadByIdp(const std::vector<std::string>& ids) {
    std::optional<ByIdp> got;
    OVPlayer::LoadPlayersWithIdpIds(*core_, &ids, [&](const OVResult& r, const auto& map) {
      got = ByIdp{r, map};
    });
    EXPECT_TRUE(PumpUntil([&] { return got.has_value(); }));
    return got.value_or(ByIdp{});
  }
  // Runs an operation that reports a bare result; the result.
  OVResult Run(const std::function<void(Done)>& start) {
    std::optional<OVResult> got;
    start([&](const OVResult& r) { got = r; });
    EXPECT_FALSE(got);
    EXPECT_TRUE(PumpUntil([&] { return got.has_value(); }));
    return got.value_or(OVResult());
  }
};

TEST_F(PlayerOperationsTest, LoadPlayersAsksForTheIdsAndReadsTheProfiles) {
  SignIn();
  LogCapture log;
  server_.SetAnswer(kGetList, Content(R"({"players":[
      {"playerId":"A","customProperty":{"title":"Mayor"}},{"playerId":"B"}]})"));
  Players loaded = LoadPlayers({"A", "B"});
  OVDictionaryPtr body = LastBody(kGetList);
  EXPECT_EQ(Keys(body), (std::vector<std::string>{"appId", "playerIds", "fields"}));
  EXPECT_EQ(Member(body, "playerIds"), R"(["A","B"])");
  EXPECT_EQ(Member(body, "fields"), R"(["playerId","customProperty"])");

  EXPECT_EQ(loaded.result.code(), 200);
  ASSERT_TRUE(loaded.list);
  ASSERT_EQ(loaded.list->size(), 2u);
  EXPECT_EQ((*loaded.list)[0].playerId(), "A");
  EXPECT_EQ((*loaded.list)[0].GetCustomProperty("title"), "Mayor");
  EXPECT_EQ((*loaded.list)[1].playerId(), "B");
  EXPECT_EQ(log.CountContaining("OVPlayer::LoadPlayers result : "), 1);

  server_.SetAnswer(kGetList, Content("{}"));
  Players none = LoadPlayers({"C"});
  EXPECT_EQ(none.result.code(), 200);
  ASSERT_TRUE(none.list);
  EXPECT_TRUE(none.list->empty());

  server_.SetAnswer(kGetList, Failure(500, "down"));
  Players failed = LoadPlayers({"C"});
  EXPECT_EQ(failed.result.code(), 500);
  EXPECT_EQ(failed.result.description(), "down");
  EXPECT_FALSE(failed.list);

  server_.SetAnswer(kGetList, Content(R"({"players":[{"playerId":"A"},"B"]})"));
  Players misshapen = LoadPlayers({"A"});
  EXPECT_EQ(misshapen.result.code(), 4001);
  EXPECT_FALSE(misshapen.list);
}

TEST_F(PlayerOperationsTest, LoadPlayersWithIdpIdsKeysTheFirstProfileOfEachIdpId) {
  SignIn();
  server_.SetAnswer(kGetListWithIdp, Content(R"({"players":[
      {"playerId":"A","idpId":"x"},{"playerId":"B"},{"playerId":"C","idpId":"y"},
      {"playerId":"D","idpId":"x"}]})"));
  ByIdp loaded = LoadByIdp({"x", "y"});
  OVDictionaryPtr body = LastBody(kGetListWithIdp);
  EXPECT_EQ(Keys(body), (std::vector<std::string>{"appId", "idpCode", "idpIds", "fields"}));
  EXPECT_EQ(Member(body, "idpCode"), "\"od3\"");  // the signed-in account's provider
  EXPECT_EQ(Member(body, "idpIds"), R"(["x","y"])");
  EXPECT_EQ(Member(body, "fields"), R"(["playerId","customProperty","idpId"])");

  EXPECT_EQ(loaded.result.code(), 200);
  ASSERT_TRUE(loaded.map);
  EXPECT_EQ(loaded.map->Count(), 2);
  ASSERT_TRUE(loaded.map->Find("x"));
  EXPECT_EQ(loaded.map->Find("x")->playerId(), "A");
  ASSERT_TRUE(loaded.map->Find("y"));
  EXPECT_EQ(loaded.map->Find("y")->playerId(), "C");

  server_.SetAnswer(kGetListWithIdp, Content(R"({"players":[{"playerId":"A","idpId":5}]})"));
  ByIdp misshapen = LoadByIdp({"x"});
  EXPECT_EQ(misshapen.result.code(), 4001);
  EXPECT_FALSE(misshapen.map);
}

TEST_F(PlayerOperationsTest, SavedPropertiesAreMergedOnlyAfterTheServiceAccepted) {
  SignIn();
  FetchLocalPlayer(R"({"playerId":"P1","customProperty":{"a":0,"b":2}})");
  std::shared_ptr<OVLocalPlayer> me = core_->localPlayer();
  LogCapture log;

  // Refused by the service: nothing changes.
  server_.SetAnswer(kUpdate, Failure(500, "no"));
  OVDictionaryPtr update = Json(R"({"a":1})");
  OVResult refused = Run([&](Done done) { me->SaveCustomProperties(*core_, update, done); });
  EXPECT_EQ(refused.code(), 500);
  EXPECT_EQ(refused.description(), "no");
  EXPECT_EQ(JsonOf(me->customProperty()), R"({"a":0,"b":2})");
  EXPECT_EQ(log.CountContaining("OVLocalPlayer::SaveCustomProperties result : "), 1);

  // Accepted: merged over the existing entries. The request and the merge use the entries as
  // they were when called, whatever the caller does with its dictionary afterwards.
  server_.SetAnswer(kUpdate, Content("{}"));
  OVResult saved = Run([&](Done done) {
    me->SaveCustomProperties(*core_, update, done);
    update->Set("c", OVValue(std::string("late")));
  });
  EXPECT_EQ(saved.code(), 200);
  OVDictionaryPtr body = LastBody(kUpdate);
  EXPECT_EQ(Keys(body), (std::vector<std::string>{"appId", "playerId", "customProperty"}));
  EXPECT_EQ(Member(body, "playerId"), "\"P1\"");
  EXPECT_EQ(Member(body, "customProperty"), R"({"a":1})");
  // The replaced entry takes its old place, as the removed slot is reused.
  EXPECT_EQ(JsonOf(core_->localPlayer()->customProperty()), R"({"a":1,"b":2})");

  // One entry: the request carries exactly that entry.
  OVResult one = Run([&](Done done) { me->SaveCustomProperty(*core_, "nick", "Bo", done); });
  EXPECT_EQ(one.code(), 200);
  EXPECT_EQ(Member(LastBody(kUpdate), "customProperty"), R"({"nick":"Bo"})");
  EXPECT_EQ(me->GetCustomProperty("nick"), "Bo");
  EXPECT_EQ(CountOf(kUpdate), 3u);
}

TEST_F(PlayerOperationsTest, ASaveKeepsItsRecordAliveUntilTheReply) {
  SignIn();
  server_.SetAnswer(kUpdate, Content("{}"));
  auto player = std::make_shared<OVLocalPlayer>(Json(R"({"playerId":"P1"})"));
  OVDictionaryPtr view = player->GetDictionary();
  std::optional<OVResult> got;
  player->SaveCustomProperty(*core_, "k", "v", [&](const OVResult& r) { got = r; });
  player.reset();  // the caller lets go before the reply
  ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
  EXPECT_EQ(got->code(), 200);
  EXPECT_EQ(OVPlayer(view).GetCustomProperty("k"), "v");
}

TEST_F(PlayerOperationsTest, LogsCarryTheLocalPlayerAndLeaveOutNullMembers) {
  SignIn();
  FetchLocalPlayer(R"({"playerId":"LP-9"})");
  LogCapture log;
  OVResult sent = Run([&](Done done) {
    OVLogBucket::SendLog(*core_, "C100", std::nullopt, std::string("t2"), Json(R"({"n":1})"),
                         done);
  });
  EXPECT_EQ(sent.code(), 200);
  OVDictionaryPtr body = LastBody(kLog);
  EXPECT_EQ(Keys(body), (std::vector<std::string>{"appId", "playerId", "code", "tag2", "logBody"}));
  EXPECT_EQ(Member(body, "playerId"), "\"LP-9\"");
  EXPECT_EQ(Member(body, "code"), "\"C100\"");
  EXPECT_EQ(Member(body, "tag2"), "\"t2\"");
  EXPECT_EQ(Member(body, "logBody"), R"({"n":1})");
  EXPECT_EQ(log.CountContaining("OVLogBucket::SendLog result : "), 1);

  server_.SetAnswer(kEventLog, Failure(503, "later"));
  OVResult event =
      Run([&](Done done) { OVLogBucket::SendEventLog(*core_, "E1", nullptr, done); });
  EXPECT_EQ(event.code(), 503);
  EXPECT_EQ(event.description(), "later");
  EXPECT_EQ(Keys(LastBody(kEventLog)), (std::vector<std::string>{"appId", "playerId", "eventId"}));
  EXPECT_EQ(log.CountContaining("OVLogBucket::SendEventLog result : "), 1);

  server_.SetAnswer(kEventLog, Content("{}"));
  OVResult withData = Run([&](Done done) {
    OVLogBucket::SendEventLog(*core_, "E2", Json(R"({"k":"v"})"), done);
  });
  EXPECT_EQ(withData.code(), 200);
  EXPECT_EQ(Member(LastBody(kEventLog), "eventData"), R"({"k":"v"})");
  EXPECT_EQ(Member(LastBody(kEventLog), "eventId"), "\"E2\"");
}

TEST_F(PlayerOperationsTest, RefusalsComeOnALaterFrameAndNothingIsSent) {
  static const std::vector<std::string> noIds;
  static const std::vector<std::string> ids = {"A"};
  static OVLocalPlayer player(Json(R"({"playerId":"P1"})"));
  auto players = [](const std::vector<std::string>* list) {
    return [list](OVCore& core, Done done) {
      OVPlayer::LoadPlayers(core, list, [done](const OVResult& r, const auto&) { done(r); });
    };
  };
  auto byIdp = [](const std::vector<std::string>* list) {
    return [list](OVCore& core, Done done) {
      OVPlayer::LoadPlayersWithIdpIds(core, list,
                                      [done](const OVResult& r, const auto&) { done(r); });
    };
  };
  auto saveOne = [](std::string key, std::string value) {
    return [key, value](OVCore& core, Done done) {
      player.SaveCustomProperty(core, key, value, done);
    };
  };
  auto save = [](OVDictionaryPtr properties) {
    return [properties](OVCore& core, Done done) {
      player.SaveCustomProperties(core, properties, done);
    };
  };
  auto sendLog = [](std::string code, OVDictionaryPtr body) {
    return [code, body](OVCore& core, Done done) {
      OVLogBucket::SendLog(core, code, std::string("t1"), std::nullopt, body, done);
    };
  };
  auto sendEvent = [](std::string eventId) {
    return [eventId](OVCore& core, Done done) {
      OVLogBucket::SendEventLog(core, eventId, nullptr, done);
    };
  };
  OVDictionaryPtr some = Json(R"({"a":"b"})");
  const char* const kNo = "Not authorized";
  ExpectRefused(
      {
          {"players, not signed in", false, 3002, kNo, players(&ids)},
          {"players, not signed in, no list", false, 3002, kNo, players(nullptr)},
          {"idp, not signed in", false, 3002, kNo, byIdp(&ids)},
          {"property, not signed in", false, 3002, kNo, saveOne("k", "v")},
          {"properties, not signed in", false, 3002, kNo, save(some)},
          {"log, not signed in", false, 3002, kNo, sendLog("C", some)},
          {"event, not signed in", false, 3002, kNo, sendEvent("E")},
          {"players, null", true, 4000, "playerIds is invalid", players(nullptr)},
          {"players, empty", true, 4000, "playerIds is invalid", players(&noIds)},
          {"idp, null", true, 4000, "idpIds is invalid", byIdp(nullptr)},
          {"idp, empty", true, 4000, "idpIds is invalid", byIdp(&noIds)},
          {"property, empty key", true, 4000, "key is invalid", saveOne("", "v")},
          {"property, empty key and value", true, 4000, "key is invalid", saveOne("", "")},
          {"property, empty value", true, 4000, "value is invalid", saveOne("k", "")},
          {"properties, null", true, 4000, "customProperties is invalid", save(nullptr)},
          {"log, empty code", true, 4000, "code is invalid", sendLog("", some)},
          {"log, empty code, null body", true, 4000, "code is invalid", sendLog("", nullptr)},
          {"log, null body", true, 4000, "body is invalid", sendLog("C", nullptr)},
          {"event, empty id", true, 4000, "eventId is invalid", sendEvent("")},
          // Signed in by the game-server connect, which fetches no local player.
          {"log, no local player", true, 4000, "request is null", sendLog("C", some)},
          {"event, no local player", true, 4000, "request is null", sendEvent("E")},
      },
      {kGetList, kGetListWithIdp, kUpdate, kLog, kEventLog});
  EXPECT_EQ(player.customProperty()->Count(), 0);
}

}  // namespace
