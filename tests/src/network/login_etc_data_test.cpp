// The login's etc-data routine against the loopback server.

#include <string>
#include <vector>

#include "network/qm_request_etc_data.h"
#include "network/qm_server_constants.h"
#include "../network_loopback_fixture.h"
#include "runtime/engine/game_object.h"

namespace {

constexpr const char* kMap = "dovrel_game://v1/user/getEtcDataMap";
constexpr const char* kSetDatum = "dovrel_game://v1/user/setEtcDatum";

// Has no behaviour of its own; it only gives the login routine a component to run on.
struct LoginHost : rt::Component {};

// Runs the login routine with the feature side replaced by StagedFeatures. What the routine hands
// over lands in invites_, market_ and steps_, where steps_ also keeps the order of the calls.
class LoginEtcDataTest : public NetworkLoopbackTest {
 protected:
  // The features' answers as this fixture's fields (the request keywords are not taken).
  struct StagedFeatures final : QmNoEtcDataLogin {
    explicit StagedFeatures(LoginEtcDataTest& t) : t(t) {}
    LoginEtcDataTest& t;
    void SetTodayInviteCount(int count) override { t.invites_ = count; }
    void SetMarketKeywordList(std::vector<std::string> k) override { t.market_ = k; }
    // Notes the size of the first map, or "none" for a null pointer, so a test can tell a missing
    // map from an empty one.
    void ShopNewTag(const Map* newTag, const Map*, const Map*, const Map*) override {
      t.steps_.push_back(newTag ? "shop " + std::to_string(newTag->size()) : "shop none");
    }
    void ShopNpcNewTag(const Map* npc) override { t.steps_.push_back(npc ? "npc" : "npc none"); }
    void ClearGuideBookNewBadge() override { t.steps_.push_back("guide book"); }
    // This text is what the options save must send as its val, unchanged.
    std::string GameOptionJson() override { return R"({"sound":1})"; }
  };
  void SetUp() override {
    NetworkLoopbackTest::SetUp();
    QmServerConstants::ResetForTests();
    // The MarketKeyword row in the first test carries this same id as its key2.
    QmNetwork::Get()->SetUserID("P1");
    // The server's clock: 2026-05-02 10:00 UTC.
    QmNetwork::SettingPacketRecvServerTime(
        "test", rt::DateTime(2026, 5, 2, 10, 0, 0, rt::DateTimeKind::Utc));
    // The staged object keeps a reference to this fixture, so TearDown has to reset the seam
    // before the fixture goes away.
    EtcDataLoginSeam().Install(std::make_shared<StagedFeatures>(*this));
    host_ = rt::GameObject::Create("Login");
  }
  void TearDown() override {
    rt::Object::DestroyImmediate(host_);
    // The etc-data object is destroyed as well, so that rows loaded by one test do not reach the
    // next.
    if (QmNetworkEtcData::IsInstancing())
      rt::Object::DestroyImmediate(QmNetworkEtcData::Get()->GetGameObject());
    EtcDataLoginSeam().Reset();
    QmServerConstants::ResetForTests();
    NetworkLoopbackTest::TearDown();
  }
  rt::RoutineHandle Run() {
    // Each call adds a new component and returns the routine's handle, which the tests poll to
    // learn when the whole login step has ended.
    return host_->AddComponent<LoginHost>()->StartRoutine(QmRequestEtcData::_RequestEtcData_Login());
  }

  rt::GameObject* host_ = nullptr;
  // Start values that show whether a setter ran: -1 is not a possible count, and "old" survives if
  // no keyword list is handed over.
  int invites_ = -1;
  std::vector<std::string> market_{"old"};
  std::vector<std::string> steps_;
};

TEST_F(LoginEtcDataTest, LoadsTheTwelveTypesHandsThemOverThenSavesTheOptionsAfterTheFlag) {
  // The utcNow of the reply, 1777716000000 ms, is the same instant as the clock set in SetUp, so
  // the reply does not move the server's day.
  Replies(R"({"replies": {
    "dovrel_game://v1/user/getEtcDataMap": {"utcNow": 1777716000000,
                                            "data": {"userEtcDataMap": {"a": [
      {"key1": "FriendInvite", "key2": "f1", "val": "2026-05-02 08:00:00"},
      {"key1": "FriendInvite", "key2": "f2", "val": "2026-05-01 23:00:00"},
      {"key1": "FriendInvite", "key2": "f3", "val": "not a date"},
      {"key1": "FriendWakeUp", "key2": "f4", "val": "2026-05-02 01:00:00"},
      {"key1": "MarketKeyword", "key2": "P1", "val": "rose|tulip"},
      {"key1": "ShopNewTag", "key2": "101", "val": "0"}]}}}}})");
  loopback::Answer held;
  held.content = R"({"utcNow": 1777716000000, "data": {}})";
  // Holding the answer to the save keeps the routine open, which gives the test a moment where the
  // flag is up but the routine is not done.
  held.hold = true;
  server_.SetAnswer(kSetDatum, held);
  rt::RoutineHandle login = Run();
  EXPECT_FALSE(QmRequestEtcData::IsRequestEtcData_Login);
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::_Etc_All));
  ASSERT_TRUE(PumpUntil([&] { return QmRequestEtcData::IsRequestEtcData_Login; }));

  ASSERT_EQ(Bodies(kMap).size(), 1u);
  // One request asks for the twelve types, and their order is part of the check.
  EXPECT_EQ(OVJson::Write(*Bodies(kMap)[0]->Find("key1s")),
            R"(["FriendInvite","FriendWakeUp","MarketKeyword","RequestKeyword","ShopNewTag",)"
            R"("ShopNormalNewTagItems","ShopCashNewTagItems","ShopSetNewTagItems","ShopNpcItems",)"
            R"("NPCBookTagInfo","FavoriteItem","FavoriteCraft"])");
  // f2 belongs to the day before and f3 does not parse as a date; neither counts, and neither
  // stops the others from being counted.
  EXPECT_EQ(invites_, 2);  // f1 and the wake-up f4 are of the server's day
  EXPECT_EQ(market_, (std::vector<std::string>{"rose", "tulip"}));
  // The reply has one ShopNewTag row, hence a map of size 1, and no ShopNpcItems row, hence a null
  // map.
  EXPECT_EQ(steps_, (std::vector<std::string>{"shop 1", "npc none", "guide book"}));
  EXPECT_FALSE(QmUiServices::IsInputLocked());
  // The flag is up while the options save is still unanswered.
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.HeldCount() == 1; }, std::chrono::seconds(5)));
  EXPECT_FALSE(login.IsDone());
  server_.ReleaseHeld();
  ASSERT_TRUE(PumpUntil([&] { return login.IsDone(); }));
  OVDictionaryPtr save = Bodies(kSetDatum).at(0);
  EXPECT_EQ(*save->Find("key1")->AsString(), "GameOption");
  EXPECT_EQ(*save->Find("val")->AsString(), R"({"sound":1})");
}

TEST_F(LoginEtcDataTest, FailedLoadStillHandsOverAnEmptyCacheAndRaisesTheFlag) {
  Replies(R"({"replies": {"dovrel_game://v1/user/getEtcDataMap": {"result": 302004},
                          "dovrel_game://v1/user/setEtcDatum": {"data": {}}}})");
  // A start value other than zero proves that the failed load really hands over a count of 0.
  invites_ = 7;
  rt::RoutineHandle login = Run();
  ASSERT_TRUE(PumpUntil([&] { return login.IsDone(); }));
  EXPECT_TRUE(QmRequestEtcData::IsRequestEtcData_Login);
  EXPECT_EQ(invites_, 0);
  // Without a keyword row the list is left as it was and is not replaced by an empty one.
  EXPECT_EQ(market_, std::vector<std::string>{"old"});
  EXPECT_EQ(steps_, (std::vector<std::string>{"shop none", "npc none", "guide book"}));
}

TEST(LoginInviteCount, WakeUpsShareTheDailyCapWithInvitations) {
  const rt::DateTime now(2026, 5, 2, 10, 0, 0, rt::DateTimeKind::Utc);
  QmNetworkEtcData::InnerMap invites, wakeUps;
  invites["a"] = "2026-05-02 01:00:00";
  invites["b"] = "2026-05-02 02:00:00";
  wakeUps["c"] = "2026-05-02 03:00:00";
  // Two invitations and one wake-up make three, which the cap of 2 cuts to 2; a cap of 30 leaves
  // the 3. A null map counts as no entries.
  EXPECT_EQ(QmRequestEtcData::CountTodayInvites(&invites, &wakeUps, now, 2), 2);
  EXPECT_EQ(QmRequestEtcData::CountTodayInvites(&invites, &wakeUps, now, 30), 3);
  EXPECT_EQ(QmRequestEtcData::CountTodayInvites(nullptr, &wakeUps, now, 30), 1);
  EXPECT_EQ(QmRequestEtcData::CountTodayInvites(nullptr, nullptr, now, 30), 0);
}

}  // namespace
