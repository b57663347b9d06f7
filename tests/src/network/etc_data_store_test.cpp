// The etc-data store against the loopback server, and on the stored preferences off the live
// path.

#include <string>
#include <vector>

#include "network/messages/account_messages.h"
#include "network/qm_network_etc_data.h"
#include "../network_loopback_fixture.h"
#include "runtime/engine/preferences.h"

namespace {

constexpr const char* kMap = "dovrel_game://v1/user/getEtcDataMap";
constexpr const char* kDatum = "dovrel_game://v1/user/getEtcDatum";
constexpr const char* kSetDatum = "dovrel_game://v1/user/setEtcDatum";
constexpr const char* kReplace = "dovrel_game://v1/user/replaceEtcData";

// The tests set what the store answers beside the request bodies the loopback server received, so
// a cache hit shows as a body count that does not grow.
class EtcDataStoreTest : public NetworkLoopbackTest {
 protected:
  void TearDown() override {
    // Get() makes a store when there is none, as the preferences test relies on after its destroy,
    // so this check keeps the teardown from creating one just to destroy it. Destroying the object
    // drops the cache with it; a store left alive would answer the next test from values this one
    // put in.
    if (QmNetworkEtcData::IsInstancing())
      rt::Object::DestroyImmediate(QmNetworkEtcData::Get()->GetGameObject());
    NetworkLoopbackTest::TearDown();
  }
  QmNetworkEtcData* Store() { return QmNetworkEtcData::Get(); }
  // Frames without game time: replies are awaited on the wire, never outrun by a watchdog.
  bool Finish(const rt::RoutineHandle& handle) {
    // The result tells whether the routine ended, which is why callers wrap it in ASSERT_TRUE: the
    // expectations after it read state that is settled only once the routine is done.
    return PumpUntil([&] { return handle.IsDone(); });
  }
};

TEST_F(EtcDataStoreTest, MapLoadAsksForEachTypeOnceAndFillsTheCacheFromTheRecords) {
  Replies(R"({"replies": {"dovrel_game://v1/user/getEtcDataMap": {"data": {"userEtcDataMap": {
      "MarketKeyword": [{"key1": "MarketKeyword", "key2": "P1", "val": "rose|tulip"}],
      "x": [{"key1": "ShopNewTag", "key2": "101", "val": "0"}]}}}}})");
  ASSERT_TRUE(Finish(Store()->RequestGetEtcData(std::vector<eEtcDataType>{
      eEtcDataType::MarketKeyword, eEtcDataType::ShopNewTag, eEtcDataType::MarketKeyword})));
  auto bodies = Bodies(kMap);
  ASSERT_EQ(bodies.size(), 1u);
  // MarketKeyword was passed twice, at the first and third place, yet the body lists it once, in
  // order of first appearance.
  EXPECT_EQ(OVJson::Write(*bodies[0]->Find("key1s")), R"(["MarketKeyword","ShopNewTag"])");
  std::string value;
  EXPECT_TRUE(Store()->TryGetLoadedEtcData(eEtcDataType::MarketKeyword, "P1", &value));
  EXPECT_EQ(value, "rose|tulip");
  // The reply files this record under the outer key "x", while its key1 says ShopNewTag. The hit
  // shows that the type comes from the record and not from the key of the map around it.
  EXPECT_TRUE(Store()->HasLoadedValue(eEtcDataType::ShopNewTag, "101"));
}

TEST_F(EtcDataStoreTest, GetOneAnswersFromTheCacheAndAMissingServerValueReadsEmpty) {
  Replies(R"({"replies": {"dovrel_game://v1/user/getEtcDatum": {"data": {}}}})");
  std::vector<std::string> got;
  ASSERT_TRUE(Finish(Store()->RequestGetEtcData(eEtcDataType::FavoriteItem, "7",
                                                [&](const QmEtcDataResultData* d) {
                                                  // The brackets keep two answers apart: "[]" is a
                                                  // result whose value is empty, "none" is no result
                                                  // at all. The reply has no datum, and the caller
                                                  // must still get a result.
                                                  got.push_back(d ? "[" + d->m_val + "]" : "none");
                                                })));
  EXPECT_EQ(got, std::vector<std::string>{"[]"});
  // SetValue writes the cache directly and sends nothing, so the next request for key 8 finds its
  // value there.
  ASSERT_TRUE(Store()->SetValue("FavoriteItem", "8", std::string("x"), "test"));
  rt::RoutineHandle cached = Store()->RequestGetEtcData(
      eEtcDataType::FavoriteItem, "8", [&](const QmEtcDataResultData* d) { got.push_back(d->m_val); });
  // Checked without Finish: no frame is pumped after the request, so the callback must have run
  // inside the call itself.
  EXPECT_TRUE(cached.IsDone());  // at once, nothing sent
  EXPECT_EQ(got.back(), "x");
  EXPECT_EQ(Bodies(kDatum).size(), 1u);
}

TEST_F(EtcDataStoreTest, SetResentByTheEngineCallsBackOnceAndCachesOnlyOnSuccess) {
  LoadCmdResults("(1001, 'k', 2, 'e', 'j', 0)");
  // A list answers successive requests in turn: the first attempt gets result 1001, the resent one
  // gets the success.
  Replies(R"({"replies": {"dovrel_game://v1/user/setEtcDatum": [{"result": 1001}, {"data": {}}]}})");
  int calls = 0;
  rt::RoutineHandle set = Store()->RequestSetEtcData(eEtcDataType::NPCBookTagInfo, "5", "true",
                                                     [&] { ++calls; });
  // The value is not cached when the request is made. It enters the cache with the successful
  // reply, so a reader in between does not see a value the server may still refuse.
  EXPECT_FALSE(Store()->HasLoadedValue(eEtcDataType::NPCBookTagInfo, "5"));
  // The failure is in; the engine resends 1.1 s after the attempt started.
  ASSERT_TRUE(PumpUntil([&] { return QmNetwork::Get()->IsRecvResponse<SetEtcDatumRes>(); }));
  // The first failure has arrived, but the request is still open, so its callback must wait for
  // the outcome of the resend.
  EXPECT_EQ(calls, 0);
  harness_.Step(3, 0.0);
  // Five steps of 0.25 s give 1.25 s of game time, just past the 1.1 s the engine waits.
  harness_.Step(5, 0.25);
  ASSERT_TRUE(Finish(set));
  EXPECT_EQ(Bodies(kSetDatum).size(), 2u);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Store()->GetValue("NPCBookTagInfo", "5"), "true");

  // A failure that is not resent: the callback still runs, the cache keeps what it had.
  Replies(R"({"replies": {"dovrel_game://v1/user/setEtcDatum": {"result": 302004}}})");
  ASSERT_TRUE(Finish(Store()->RequestSetEtcData(eEtcDataType::NPCBookTagInfo, "5", "false",
                                                [&] { ++calls; })));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Store()->GetValue("NPCBookTagInfo", "5"), "true");
}

TEST_F(EtcDataStoreTest, ValuesTheCacheWouldRefuseAreNeverSent) {
  Replies(R"({"replies": {"dovrel_game://v1/user/setEtcDatum": {"data": {}}}})");
  // The limit itself is allowed: kMaxValueUnits characters are sent and cached, one more is
  // refused before anything goes out.
  const std::string longest(QmNetworkEtcData::kMaxValueUnits, 'a');
  int calls = 0;
  ASSERT_TRUE(Finish(Store()->RequestSetEtcData(eEtcDataType::GameOption, "Json", longest + "a",
                                                [&] { ++calls; })));
  // The callback runs for the refused value too, so a caller that waits for it goes on; that the
  // value was dropped does not show in the call.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Bodies(kSetDatum).empty());
  ASSERT_TRUE(Finish(Store()->RequestSetEtcData(eEtcDataType::GameOption, "Json", longest,
                                                [&] { ++calls; })));
  EXPECT_EQ(Bodies(kSetDatum).size(), 1u);
  EXPECT_EQ(Store()->GetValue("GameOption", "Json"), longest);
  // An empty name on either level is refused, the type as well as the key below it.
  EXPECT_FALSE(Store()->SetValue("", "k", std::string("v"), "test"));
  EXPECT_FALSE(Store()->SetValue("GameOption", "", std::string("v"), "test"));
}

TEST_F(EtcDataStoreTest, ReplaceKeepsCachedKeysTheMapLacks) {
  Replies(R"({"replies": {"dovrel_game://v1/user/replaceEtcData": {"data": {}}}})");
  // "old" is put in the cache alone and is missing from the pairs sent below. A successful replace
  // merges the pairs into the cache instead of clearing the type first, so both keys are there
  // afterwards.
  ASSERT_TRUE(Store()->SetValue("ShopNpcItems", "old", std::string("1"), "test"));
  QmNetworkEtcData::Pairs pairs;
  pairs["IsRefreshInfo"] = "1";
  ASSERT_TRUE(Finish(Store()->RequestReplaceEtcDatas(eEtcDataType::ShopNpcItems, pairs, {})));
  EXPECT_EQ(Bodies(kReplace).size(), 1u);
  EXPECT_EQ(Store()->GetValue("ShopNpcItems", "IsRefreshInfo"), "1");
  EXPECT_EQ(Store()->GetValue("ShopNpcItems", "old"), "1");
}

TEST_F(EtcDataStoreTest, LocalPathKeepsValuesInThePreferences) {
  // Any request below now takes the local path because of this kind; it must be set before the
  // first of them.
  QmNetwork::Kind = eQmNetworkKind::Client;
  QmNetworkEtcData::Pairs pairs;
  pairs["1"] = "";
  pairs["2"] = "";
  ASSERT_TRUE(Finish(Store()->RequestSetEtcDatas(eEtcDataType::FavoriteCraft, pairs, {})));
  // Each type has one entry that lists its keys, joined with "|", and one entry per key that holds
  // the value. Here the list is "1|2".
  EXPECT_EQ(rt::PlayerPrefs::GetString("_PrefKey_QmNetworkEtcData_FavoriteCraft"), "1|2");
  // HasKey and not GetString, because the stored value is empty and reading it would not prove
  // that the entry exists.
  EXPECT_TRUE(rt::PlayerPrefs::HasKey("_PrefKey_QmNetworkEtcData_FavoriteCraft_2"));
  ASSERT_TRUE(Finish(Store()->RequestRemoveEtcDataList(eEtcDataType::FavoriteCraft, {"1"}, {})));
  // A removal has to change both places: key 1 leaves the list, and its own entry is deleted.
  EXPECT_EQ(rt::PlayerPrefs::GetString("_PrefKey_QmNetworkEtcData_FavoriteCraft"), "2");
  EXPECT_FALSE(rt::PlayerPrefs::HasKey("_PrefKey_QmNetworkEtcData_FavoriteCraft_1"));

  // A new store (as after a login) reads them back from the preferences.
  rt::Object::DestroyImmediate(Store()->GetGameObject());
  // The new store begins with an empty cache although the preferences still hold key 2; the
  // request below is what loads it.
  EXPECT_FALSE(Store()->HasLoadedValue(eEtcDataType::FavoriteCraft, "2"));
  std::vector<std::string> keys;
  ASSERT_TRUE(Finish(Store()->RequestGetEtcData(eEtcDataType::FavoriteCraft,
                                                [&](const QmEtcDataResultGroup* group) {
                                                  for (const auto& d : group->m_datas)
                                                    keys.push_back(d.m_key);
                                                })));
  EXPECT_EQ(keys, std::vector<std::string>{"2"});
  EXPECT_TRUE(Store()->HasLoadedValue(eEtcDataType::FavoriteCraft, "2"));
  int done = 0;
  // An empty list of keys leaves nothing to remove, but the routine still ends and the callback
  // still runs once.
  ASSERT_TRUE(Finish(Store()->RequestRemoveEtcDataList(eEtcDataType::FavoriteCraft, {}, [&] { ++done; })));
  EXPECT_EQ(done, 1);
  for (const char* uri : {"dovrel_game://v1/user/setEtcData", "dovrel_game://v1/user/removeEtcData",
                          "dovrel_game://v1/user/getEtcData", kDatum})
    EXPECT_TRUE(Bodies(uri).empty()) << uri;
}

}  // namespace
